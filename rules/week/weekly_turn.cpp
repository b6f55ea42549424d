// The weekly turn (see weekly_turn.h).
#include "rules/week/weekly_turn.h"

#include <cstdint>
#include <optional>
#include <string>

#include "ports/controls/answer_box.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/war_diary_file.h"
#include "rules/campaign/calendar_weather.h"
#include "rules/campaign/command_points.h"
#include "rules/campaign/email_week.h"
#include "rules/campaign/force_recovery.h"
#include "rules/campaign/reinforcements.h"
#include "rules/campaign/replacements.h"
#include "rules/campaign/research.h"
#include "rules/campaign/victory_status.h"
#include "rules/campaign/weekly_war_diary.h"
#include "rules/night/clock.h"
#include "rules/night/raid_planning.h"
#include "rules/night/raid_route_display.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/send.h"
#include "rules/reports/messages.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/reports/war_diary.h"
#include "rules/savegame/campaign_digest.h"
#include "rules/week/email_dice.h"
#include "rules/week/new_game.h"
#include "rules/week/test_series.h"

namespace kav {

namespace {

// A morale check failed this week (1); the night's d3 turns it into 1, 2 or 3.
constexpr int16_t kMoraleCheckFailed = 1;
// RAF losses of a night above this give the Germans a point each.

bool IsNetworkHost(const Game& g) { return g.GameType == GameTypeCode::NetworkHost; }
bool IsNetworkClient(const Game& g) { return g.GameType == GameTypeCode::NetworkClient; }
bool IsEmailPlayer(const Game& g, int side) { return g.GameType == GameTypeCode::PlayByEmail && g.PlayerSide == side; }

// --- What the peer is told (all live only: the night's record is already closed) ---

void SendMissionResult(Game& g, int index, const MissionResult& r)
{
    SendToPeer(g, kLiveMessage,
               Outgoing<MessageCode::MissionResultRecord>()
                   .Entry(index).Mission(r.Mission).Dispatched(r.Dispatched).MissionType(r.MissionType).Target(r.Target)
                   .Damage(r.Damage).GermanDamaged(r.GermanDamaged).GermanLost(r.GermanLost).RafDamaged(r.RafDamaged)
                   .RafLost(r.RafLost));
}

void SendWeekResults(Game& g, int64_t dispatched, int64_t lossesBeforeRecovery)
{
    SendToPeer(g, kLiveMessage,
               Outgoing<MessageCode::WeekResults>()
                   .BritishSorties(g.BritishSorties).BritishLosses(g.BritishLosses).AreaDestroyed(g.AreaDestroyed)
                   .GermanLosses(g.GermanLosses).Week(g.Week).Dispatched(dispatched).VictoryPoints(g.VictoryPoints)
                   .AcresTarget3(g.AcresTarget3).AcresTarget31(g.AcresTarget31)
                   .GermanLossesToday(g.GermanLossesToday).RafLossesToday(g.RafLossesToday).LostTonight(lossesBeforeRecovery)
                   .T1("T1").T2("T2").AcresKeyTargets(g.AcresKeyTargets).PenaltyPoints(g.PenaltyPoints));
}

void SendWeekRaidTargets(Game& g, const WeekSummary& week)
{
    SendToPeer(g, kLiveMessage,
               Outgoing<MessageCode::WeekRaidTargets>()
                   .Week(g.Week).Raid31Target(week.Raid31Target).Raid32Target(week.Raid32Target)
                   .Raid33Target(week.Raid33Target));
}

void SendBombingDieTallies(Game& g)
{
    SendToPeer(g, kLiveMessage,
               Outgoing<MessageCode::BombingDieTallies>()
                   .MainForceCount(g.MainForceDieCount).MainForceSum(g.MainForceDieSum).OtherCount(g.OtherRaidDieCount)
                   .OtherSum(g.OtherRaidDieSum));
}

void SendNextPlanning(Game& g)
{
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::PhaseChange>().Phase(Bare(GamePhaseCode::Planning)));
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::EndOfNight>());
}

// --- What the windows are told ---

void StopNight(Game& g)
{
    g.GameTimerRuns = false;
    g.services.notifications->NightStopped(g);
    g.services.media->StopBuffer(kNightBackgroundBuffer);
    g.services.media->Stop_All_Sounds();
}

// The German player's turn file goes through the save window. Closing the window unsaved
// would lose the night he has just played, so he is asked first; "No" opens it again.
void SaveGermanTurnFile(Game& g)
{
    for (;;) {
        const int32_t savedBefore = g.gameFilesSaved;
        g.services.notifications->TurnFileReady(g);
        if (g.gameFilesSaved != savedBefore) return;
        if (ShowAnswerBox(g, "  Kavrolund", "The turn file has not been saved. Discard this turn?", "Yes/No", 0) ==
            "Yes")
            return;
    }
}

void ShowGameSetup(Game& g) { g.services.dialogs->ShowPlayerSide(); }

void ShowClosedWarDiary(Game& g)
{
    g.warDiary->Close();
    g.services.notifications->NightDiaryClosed(g);
}

// --- The night's bookkeeping ---

// The week's summary, for weeks 1..44 only: a file may carry any week.
WeekSummary* ThisWeeksSummary(Game& g)
{
    return decltype(g.WeekSummaries)::IsValid(g.Week) ? &g.WeekSummaries[g.Week] : nullptr;
}

float Percent(double part, double whole)
{
    return whole > 0 ? static_cast<float>(part / whole * 100.0) : 0.0f;
}

// The d3 is rolled here alone; its outcome is held by the step that holds it on the peer.
void MoraleCheckOutcome(Game& g)
{
    int16_t state = g.LowActivityState;
    if (state == kMoraleCheckFailed) state = g.dice.Roll(3);
    Carry_Local_Change(g, Outgoing<MessageCode::MoraleCheck>().LowActivity(state), kLiveMessage);
}

// A week of little RAF activity lets the Luftwaffe catch up on its maintenance first.
void Recovery(Game& g)
{
    if (g.LowActivityState > 1) Luftwaffe_Maint_Benefit(g);
    Force_Recovery_Phase(g);
}

// Completes each raid's result from its mission and notes the raid targets of slots 31..33 for
// the chart. Returns the aircraft dispatched tonight.
int64_t CompleteMissionResults(Game& g)
{
    int64_t dispatched = 0;
    WeekSummary* week = ThisWeeksSummary(g);
    for (int i = 1; i <= g.MissionResultCount && IsMissionResultInUse(g, i); ++i) {
        MissionResult& r = g.MissionResults[static_cast<std::size_t>(i)];
        const int m = r.Mission;
        // The mission named by a result from a turn file or a peer is checked before it is read.
        if (decltype(g.Missions)::IsValid(m)) {
            const Mission& mission = g.Missions[m];
            r.Damage = mission.BombResult;
            r.RafLost = mission.RafLost;
            r.RafDamaged = mission.RafDamaged;
            r.GermanLost = Saturate16(int64_t{mission.GerLostNf} + mission.GerLostGuns + mission.GerLost3);
            r.GermanDamaged = Saturate16(int64_t{mission.GerDamNf} + mission.GerDamGuns + mission.GerDam3);
            if (week && m == 31) week->Raid31Target = mission.Target;
            if (week && m == 32) week->Raid32Target = mission.Target;
            if (week && m == 33) week->Raid33Target = mission.Target;
        }
        dispatched += r.Dispatched;
        if (IsNetworkHost(g)) SendMissionResult(g, i, r);
    }
    return dispatched;
}

void RaidNightBookkeeping(Game& g)
{
    const int64_t dispatched = CompleteMissionResults(g);
    if (g.DemandedTarget > 0 && g.DemandFailed == 1) {
        g.PenaltyPoints = Saturate16(g.PenaltyPoints + Int(g.DemandedBombers * 0.5));
    }
    MoraleCheckOutcome(g);
    const int16_t lossesBeforeRecovery = g.RafLossesToday;
    Recovery(g);
    if (g.RafLossesToday > kBonusLossThreshold) {
        g.GermanBonusPoints = Saturate16(int64_t{g.GermanBonusPoints} + g.RafLossesToday - kBonusLossThreshold);
    }
    g.BritishLossRate = CampaignLossRate(g);
    Victory_Status(g);
    SendWeekResults(g, dispatched, lossesBeforeRecovery);
    WeekSummary* week = ThisWeeksSummary(g);
    SendWeekRaidTargets(g, week ? *week : WeekSummary{});
    if (!week) return;
    week->LossRate = CampaignLossRate(g);
    week->Acres = g.AreaDestroyed;
    week->Sorties = Saturate16(dispatched);
    week->Illumination = g.Illumination;
    week->VictoryPoints = g.VictoryPoints;
    week->NightLossRate = Percent(lossesBeforeRecovery, static_cast<double>(dispatched));
}

// A network host tells its client what the quiet night's recovery left (its write-offs in the
// loss tallies) with the week's results; the client writes the same summary from them.
void QuietNightBookkeeping(Game& g)
{
    g.BritishLossRate = CampaignLossRate(g);
    // By e-mail the German computer rolled the morale check's die and the recovery of this night
    // before it saved its turn file; they come with it and are not rolled a second time.
    if (!IsEmailPlayer(g, SideCode::British)) {
        MoraleCheckOutcome(g);
        Recovery(g);
    }
    Victory_Status(g);
    if (IsNetworkHost(g)) SendWeekResults(g, 0, g.RafLossesToday);
    if (WeekSummary* week = ThisWeeksSummary(g)) WriteQuietWeekSummary(g, *week);
}

// --- After the bookkeeping ---

// The German play-by-e-mail player's week is rolled over by the British player's computer
// after it has replayed the night; here the turn is saved and a fresh campaign awaits.
void HandOverGermanEmailTurn(Game& g)
{
    g.ClockHour = 15;
    g.ClockMinute = 50;
    g.ClockText = "1600";
    SaveGermanTurnFile(g);
    ShowGameSetup(g);
    ShowClosedWarDiary(g);
    Initialize_Game_Data(g);
    New_Game(g);
}

void ResetForNewWeek(Game& g)
{
    g.KnownGermanGroundRadar = g.GermanGroundRadar;
    g.KnownGermanAirborneRadar = g.GermanAirborneRadar;
    g.KnownGermanDoctrine = g.GermanDoctrine;
    g.KnownBritishGroundRadarCM = g.BritishGroundRadarCM;
    g.KnownBritishAirborneRadarCM = g.BritishAirborneRadarCM;
    g.KnownBritishDoctrine = g.BritishDoctrine;
    g.NachtjagdInterceptions = 0;
    g.NachtjagdAttacks = 0;
    // Research points left unspent do not carry over, and the weekly research limit opens again.
    g.ResearchPointsUsed = 0;
    g.BritishResearchPoints = 0;
    g.GermanResearchPoints = 0;
    g.Pulse = 0;
    ResetToMorning(g);
    // Every event clip may play again, and the night's damage tallies start afresh.
    static_cast<NightTallies&>(g) = NightTallies{};
}

void RollOver(Game& g)
{
    ResetForNewWeek(g);
    Next_Week_Date(g);
    for (int slot = 1; slot <= LastRaidSlot; ++slot) Clear_Mission(g, slot);
    g.services.notifications->RaidSlotsCleared(g);
    // A client's diary entry arrives line by line from the host.
    if (IsNetworkClient(g)) g.warDiary->Close();
    else Record_Victory_Status(g);
    g.services.notifications->PhaseChanged(g);
    // The client's clouds and moon come from the host; its calendar is its own.
    if (!IsNetworkClient(g)) Weekly_Weather(g);
    else WeeklySunTimes(g);
    g.services.notifications->WeekWeatherSet(g);
    Update_Clock(g);
    Victory_Status(g);
    Update_Tech_Balance(g);
    Reinforcements(g, ReinforcementMode::Arrivals);
    Reinforcements(g, ReinforcementMode::Withdrawals);
    if (g.Week < kFirstWeekAfterCampaign) {
        // The host draws the week's event (and carries it out) before it tells its client to
        // roll over, so that the client's roll-over has every draw already.
        Calculate_Command_Points(g);
        // By e-mail the week's event reaches the German player in the turn file.
        if (IsEmailPlayer(g, SideCode::British)) Record_Week_Event(g);
        if (!IsNetworkClient(g)) SendNextPlanning(g);
        Weekly_Replacements(g);
    } else {
        // The client rolls over into the campaign's end too, and shows it to its player.
        if (!IsNetworkClient(g)) SendNextPlanning(g);
        g.services.notifications->CampaignEnded(g);
    }
    Test_Series_Roll_Over(g);
}

}  // namespace

void WriteQuietWeekSummary(const Game& g, WeekSummary& week)
{
    week = WeekSummary{};
    week.Acres = g.AreaDestroyed;
    week.Illumination = g.Illumination;
    week.VictoryPoints = g.VictoryPoints;
    if (g.BritishLosses > 0 && g.BritishSorties > 0) week.LossRate = CampaignLossRate(g);
}

void New_Turn(Game& g)
{
    std::optional<DiceOfTheReply> replyDice;
    if (IsEmailPlayer(g, SideCode::British)) replyDice.emplace(g);
    StopNight(g);
    Reset_Messages_And_Speed(g);

    if (g.MissionResultCount >= 1) {
        // Where raids flew, the night was resolved by the host or the German player's computer.
        if (!IsNetworkClient(g) && !IsEmailPlayer(g, SideCode::British)) RaidNightBookkeeping(g);
    } else if (!IsNetworkClient(g)) {
        // A network client's quiet night came from its host, morale check and recovery with it.
        QuietNightBookkeeping(g);
    }
    if (IsNetworkHost(g)) {
        // The night's German sorties end with it on both computers, as the roll-over ends them:
        // the client follows where they fly, not every step of their flight and refuelling.
        Carry_Local_Change(g, Outgoing<MessageCode::SortiesGrounded>(), kLiveMessage);
        // The night's bombing dice are part of the campaign the night's digest compares.
        SendBombingDieTallies(g);
    }
    Send_Campaign_Digest(g, DigestPoint::EndOfNight);

    // One route display serves every raid: hiding it for the first raid slot hides it. The raid
    // panel lets the night's raids go too: the next night shows only what is detected in it.
    Draw_Raid_Route(g, FirstRaidSlot, 0);
    g.services.notifications->RaidChoiceCleared(g);
    g.GamePhase = GamePhaseCode::Planning;
    g.UnitFilter = 0;
    g.services.notifications->UnitFilterCleared(g);

    if (IsEmailPlayer(g, SideCode::German)) {
        HandOverGermanEmailTurn(g);
        return;
    }
    RollOver(g);
    Send_Campaign_Digest(g, DigestPoint::AfterRollOver);
}

void Turn_After_Night(Game& g)
{
    New_Turn(g);
    g.services.notifications->WaitEnded(g);
}

}  // namespace kav
