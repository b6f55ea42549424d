// Starting a new campaign (see new_game.h).
#include "rules/week/new_game.h"

#include <optional>

#include "ports/game.h"
#include "ports/records/opponent_state.h"
#include "ports/records/target.h"
#include "rules/campaign/calendar_weather.h"
#include "rules/campaign/command_points.h"
#include "rules/campaign/replacements.h"
#include "rules/campaign/victory_status.h"
#include "rules/night/clock.h"
#include "rules/savegame/game_file.h"

namespace kav {

namespace {

// --- The steps ---

bool LoadStartFile(Game& g)
{
    // Load_Game_File reads from the game-file path, so the start file's path is set just before
    // it.
    SetGameFilePath(g, g.services.platform->InstallationFolder() + "/start.kav");
    const std::optional<LoadedGame> loaded = Load_Game_File(g);
    // A failed load returns false, and New_Game stops before it restores, zeroes or resets
    // anything.
    if (!loaded) return false;
    g.services.notifications->GameLoaded(g, loaded->dayOrNightTurned);
    Tell_Peer_Loaded_Game(g, *loaded);
    // The starting handicaps are taken after the load, from the handicap values the start file has
    // just set.
    g.StartHandicaps = ScenarioHandicaps{g.InterceptionHandicap, g.BombingHandicap};
    return true;
}

// Only targets of the airfield kind go back to 100 size and condition; every other target keeps
// what the start file gave it.
void RestoreAirfields(Game& g)
{
    for (int t : g.Targets.Indices()) {
        Target& target = g.Targets[t];
        if (target.Kind != KindCode::Airfield) continue;
        target.InitialSize = 100;
        target.CurrentSize = 100;
        target.Condition = 100;
    }
}

void ZeroTallies(Game& g)
{
    g.RafLossesToday = 0;
    g.LwLossesNightfighters = g.LwLossesBomberFire = g.LwLossesLanding = 0;
    g.LwDamagedNightfighters = g.LwDamagedBomberFire = g.LwDamagedLanding = 0;
    g.NachtjagdInterceptions = g.NachtjagdAttacks = 0;
    g.BritishSorties = g.BritishLosses = 0;
    g.BritishLossRate = 0.0f;
    g.GermanLosses = g.GermanLossesToday = 0;
    g.AreaDestroyed = g.AcresTarget3 = g.AcresTarget31 = g.AcresKeyTargets = 0;
    g.PenaltyPoints = g.VictoryPoints = g.GermanBonusPoints = 0;
    // The Main Force and other-raid die counts and sums start from zero with the rest of the
    // tallies.
    g.MainForceDieCount = g.MainForceDieSum = g.OtherRaidDieCount = g.OtherRaidDieSum = 0;
}

void ZeroResearch(Game& g)
{
    g.GermanGroundRadar = g.GermanAirborneRadar = g.He219Production = g.GermanDoctrine = 0;
    g.BritishGroundRadarCM = g.BritishAirborneRadarCM = g.BombingAccuracy = g.BritishDoctrine = 0;
    g.GroundRadarBalance = g.AirborneRadarBalance = g.DoctrineBalance = 0;
    g.ResearchPointsUsed = 0;
    g.KnownGermanGroundRadar = g.KnownGermanAirborneRadar = g.KnownGermanDoctrine = 0;
    g.KnownBritishGroundRadarCM = g.KnownBritishAirborneRadarCM = g.KnownBritishDoctrine = 0;
    g.ResearchProgress.Fill(0);
}

void ZeroNightCounters(Game& g)
{
    g.RadarDetectChance = 0;
    g.Pulse = 0;
    g.FirstTakeoffPulse = 0;
    g.PatrolStartPulse = 0;
    g.LowActivityState = 0;
    g.UnitFilter = 0;
    g.CentreMargins = 0;
    // Every event clip may play again, and the night's damage tallies start afresh.
    static_cast<NightTallies&>(g) = NightTallies{};
}

// 0900 on 1 August, the planning of week 1, a drawn campaign.
void SetFirstWeek(Game& g)
{
    g.VictoryLevel = VictoryLevelCode::Draw;
    g.Week = 1;
    g.GamePhase = GamePhaseCode::Planning;
    g.BritishPassword.clear();
    g.GermanPassword.clear();
    // Sunrise and sunset are kept as four-digit clock texts.
    g.SunriseText = "0420";
    g.SunsetText = "1951";
    ResetToMorning(g);
    g.DayOfMonth = 1;
    g.MonthName = "Aug";
    // The first week's weather moves the moon on, so week 1 plays at phase 2.
    g.MoonPhase = 1;
    g.EventCP = 10;
    // The week's command points start from the base values the start file loaded.
    g.BritishCP = g.BritishBaseCP;
    g.GermanCP = g.GermanBaseCP;
}

}  // namespace

void New_Game(Game& g)
{
    // A German week by e-mail ends with its campaign: the program's own dice come back before
    // the new campaign draws its weather.
    g.dice.LeaveCourse();
    // These flags are set before the start file is loaded, so they hold even when the load fails.
    g.NewGameFlag = -1;
    g.EmailCampaign = 0;
    g.Running = kRunning;
    g.ReplayActive = 0;
    g.services.notifications->NewGameBegan(g);

    if (!LoadStartFile(g)) return;
    RestoreAirfields(g);
    // The target routes are set after the airfields are made whole again.
    g.services.opponent->Set_Target_Routes(g);
    ResizeTurnTranscript(g, 0);
    ResizeMissionResults(g, 0);
    g.ComputerStrategy = StrategyCode::Aggressive;
    g.GruppeStrategy = 0;

    ZeroTallies(g);
    ZeroResearch(g);
    ZeroNightCounters(g);
    // The first week's date and phase are set after the zeroing, so nothing below undoes them.
    SetFirstWeek(g);
    g.services.notifications->UnitFilterCleared(g);

    g.WeekSummaries.Fill(WeekSummary{});
    g.services.notifications->WeekSummariesCleared(g);
    // The clock is brought up after SetFirstWeek has set the morning and the date.
    Update_Clock(g);
    // A network client skips the weather draw here.
    if (g.GameType != GameTypeCode::NetworkClient) Weekly_Weather(g);

    g.services.notifications->NewGameReady(g);
    // The score, the command points and the replacements run last, once the date, week and weather
    // stand.
    Victory_Status(g);
    Calculate_Command_Points(g);
    Weekly_Replacements(g);
}

}  // namespace kav
