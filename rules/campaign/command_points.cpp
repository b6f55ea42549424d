// The week's command points and special event, and spending points (see command_points.h).
#include "rules/campaign/command_points.h"

#include <cstdint>
#include <string>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/special_event.h"
#include "ports/records/unit.h"
#include "rules/campaign/target_destroyed.h"
#include "rules/campaign/unit_rules.h"
#include "rules/campaign/victory_status.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "rules/reports/sounds_and_clips.h"

namespace kav {

namespace {

// --- What the week's calculation shows and tells the peer, each in one place ---

void ShowCommandPoints(Game& g, int16_t points) { g.services.notifications->CommandPointsChanged(g, points); }

void FlashCommandPoints(Game& g)
{
    g.services.notifications->CommandPointsSpent(g);
    Play_Sound(g, Sound::Teleprinter);
}

void ShowSpecialEvents(Game& g) { g.services.notifications->WeekEventDrawn(g); }

// The one-time event has come: held from the draw on, by the step that holds it on the peer (and
// in the recorded night, for the e-mail player's computer), not only once its card is shown.
void NoteResearchEventDrawn(Game& g)
{
    Carry_Local_Change(g, Outgoing<MessageCode::ResearchEventDone>(), kRecordedMessage);
}

// The host's draw of the week: the event and the demand it made, for the client's roll-over.
void SendWeekDraw(Game& g)
{
    SendToPeer(g, kLiveMessage,
               Outgoing<MessageCode::WeekDraw>().Event(g.CurrentEvent).Target(g.DemandedTarget).Bombers(g.DemandedBombers));
}

// --- The steps of the weekly calculation ---

bool IsNetworkClient(const Game& g) { return g.GameType == GameTypeCode::NetworkClient; }
bool IsNetworkHost(const Game& g) { return g.GameType == GameTypeCode::NetworkHost; }

bool PlaysBritishSide(const Game& g)
{
    return g.PlayerSide == SideCode::British || g.ComputerSide == ComputerSideCode::British || g.ComputerSide == ComputerSideCode::Both;
}

// The player's own points; a computer with no side chosen shows none.
void ShowPlayerCommandPoints(Game& g)
{
    if (g.PlayerSide == SideCode::British) ShowCommandPoints(g, g.BritishCP);
    else if (g.PlayerSide == SideCode::German) ShowCommandPoints(g, g.GermanCP);
}

void SetBasePoints(Game& g)
{
    g.GermanCP = g.GermanBaseCP;
    g.DemandedTarget = 0;
    g.DemandedBombers = 0;
    // The British budget grows as Bomber Command does: +2 from week 15, +4 from week 28.
    int bonus = g.Week >= 28 ? 4 : g.Week >= 15 ? 2 : 0;
    g.BritishCP = Saturate16(int64_t{g.BritishBaseCP} + bonus);
}

// The draw, then on the computer that plays the British: a failed morale check forces the
// demand, and the one-time research event cannot come twice. The demand comes only while the
// British are winning.
// In a network game the host draws for both sides (the British rules included, whichever side
// its player has) and sends the draw before the client rolls over; the client takes it.
void DrawEvent(Game& g)
{
    if (IsNetworkClient(g)) {
        g.CurrentEvent = g.weekDraw.event;
        return;
    }
    g.CurrentEvent = g.dice.Roll(LastSpecialEvent);
    if (PlaysBritishSide(g) || IsNetworkHost(g)) {
        if (g.LowActivityState > 1) g.CurrentEvent = EventCode::CityDemand;
        if (g.ResearchEventUsed == 1 && g.CurrentEvent == EventCode::ResearchBreakthrough) {
            g.CurrentEvent = EventCode::First;
        } else if (g.CurrentEvent == EventCode::ResearchBreakthrough) {
            NoteResearchEventDrawn(g);
        }
    }
    if (g.CurrentEvent == EventCode::CityDemand && g.VictoryLevel < VictoryLevelCode::MinorBritish) {
        g.CurrentEvent = EventCode::First;
    }
}

int16_t DrawDemandedCity(Game& g)
{
    static constexpr int16_t byRoll[21] = {0,  7,  11, 19, 24, 32, 33, 28, 28, 29, 29,
                                          31, 31, 31, 31, 31, 31, 31, 31, 31, 31};
    int16_t city = byRoll[g.dice.Roll(20)];
    if (Target_Percent_Destroyed(g, city) > 80) city = FallbackDemandTarget;
    if (g.Week >= 39) city = FallbackDemandTarget;
    return city;
}

// Half the bombers ready in the RAF squadrons that are in play this week.
int16_t DemandedBomberCount(const Game& g)
{
    int64_t ready = 0;
    for (int unit = FirstBritishUnit; unit <= LastBritishUnit; ++unit) {
        if (Unit_Is_Available(g, unit, SideCode::British)) ready += g.Units[unit].Ready1;
    }
    return Saturate16(Int(static_cast<double>(ready) * 0.5));
}

void MakeDemand(Game& g)
{
    if (IsNetworkClient(g)) {
        g.DemandedTarget = g.weekDraw.demandedTarget;
        g.DemandedBombers = g.weekDraw.demandedBombers;
        return;
    }
    g.DemandedTarget = DrawDemandedCity(g);
    g.DemandedBombers = DemandedBomberCount(g);
}

void ApplyEventPoints(Game& g, const SpecialEvent& event)
{
    if (event.SIDE == SideCode::British) g.BritishCP = Saturate16(int64_t{g.BritishCP} + event.VALUE);
    else if (event.SIDE == SideCode::German) g.GermanCP = Saturate16(int64_t{g.GermanCP} + event.VALUE);
}

}  // namespace

const SpecialEvent* Current_Special_Event(const GameState& g)
{
    if (!SpecialEventTable::IsValid(g.CurrentEvent)) return nullptr;
    return &g.SpecialEvents[g.CurrentEvent];
}

void Calculate_Command_Points(Game& g)
{
    SetBasePoints(g);
    if (g.Week == 1) {
        ShowPlayerCommandPoints(g);
        return;
    }
    DrawEvent(g);
    if (const SpecialEvent* event = Current_Special_Event(g)) {
        // Both computers of a network game hold the demand; elsewhere only a British one.
        if (event->TYPE == DemandEventType && (g.IsNetworkGame() || g.PlayerSide != SideCode::German)) MakeDemand(g);
        ApplyEventPoints(g, *event);
    }
    if (IsNetworkHost(g)) SendWeekDraw(g);
    ShowPlayerCommandPoints(g);
    ShowSpecialEvents(g);
    g.LowActivityState = 0;
}

void Show_Week_Points_And_Event(Game& g)
{
    ShowPlayerCommandPoints(g);
    if (g.Week > 1) ShowSpecialEvents(g);
}

namespace {

// The side's points after spending `amount`: never below 0. nullptr for any other side.
int16_t* SpendPoints(Game& g, int side, int amount)
{
    int16_t* points = side == SideCode::British  ? &g.BritishCP
                      : side == SideCode::German ? &g.GermanCP
                                                 : nullptr;
    if (points == nullptr) return nullptr;
    const int64_t left = int64_t{*points} - amount;
    *points = Saturate16(left < 0 ? 0 : left);
    return points;
}

}  // namespace

void Adjust_CommandPoints(Game& g, int side, int amount)
{
    int16_t* points = SpendPoints(g, side, amount);
    if (points == nullptr) return;
    if (*points == 0) g.services.notifications->CommandPointsRanOut(g);
    if (amount > 0) FlashCommandPoints(g);
    ShowCommandPoints(g, *points);
}

void Adjust_Other_Sides_CommandPoints(Game& g, int side, int amount) { SpendPoints(g, side, amount); }

void Adjust_Side_CommandPoints(Game& g, int side, int amount)
{
    if (side == g.PlayerSide) Adjust_CommandPoints(g, side, amount);
    else Adjust_Other_Sides_CommandPoints(g, side, amount);
}

void Close_Points_Of_Ended_Campaign(GameState& g)
{
    if (g.Week <= CampaignWeeks) return;
    g.EventCP = 0;
    g.BritishCP = 0;
    g.GermanCP = 0;
}

}  // namespace kav
