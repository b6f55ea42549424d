// The opening of a night (see night_opening.h).
#include "rules/week/night_opening.h"

#include <exception>
#include <functional>

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/war_diary_file.h"
#include "rules/night/clock.h"
#include "rules/protocol/message_codec.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/reports/war_diary.h"
#include "rules/savegame/campaign_digest.h"
#include "rules/week/pulse.h"
#include "rules/week/weekly_turn.h"

namespace kav {

namespace {

// Runs one step of the opening; a failure leaves the step out and the night opens all the same.
void Step(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

// The campaign's digest at the end of planning goes with the client's preparation of the night,
// before the night changes anything on either computer.
void TellClientNightStarts(Game& g)
{
    if (g.GameType != GameTypeCode::NetworkHost) return;
    // The host's session messages that bring the client into the night.
    for (int code :
         {SessionControlCode::NightReset, SessionControlCode::NightEnter, SessionControlCode::HideNotice}) {
        SendToPeer(g, kLiveMessage, Outgoing<MessageCode::SessionControl>().SubCode(Bare(code)));
        if (code == SessionControlCode::NightReset) Send_Campaign_Digest(g, DigestPoint::EndOfPlanning);
    }
}

}  // namespace

void StartWarDiary(Game& g)
{
    // A diary that cannot be created drops its lines; the night goes on without it.
    g.warDiary->Open(WarDiaryPath(g));
    const std::string stars(12, '*');
    g.warDiary->WriteLine(stars + "Operational Summary for " + Str(g.DayOfMonth) + " " + g.MonthName + stars);
    g.warDiary->WriteLine("");
}

void OpenNight(Game& g) { OpenNight(g, NightOpeningSteps{}); }

void OpenNight(Game& g, const NightOpeningSteps& steps)
{
    ResizeTurnTranscript(g, 0);
    ResizeMissionResults(g, 0);

    Step([&] { StartWarDiary(g); });
    Step([&] { TellClientNightStarts(g); });
    if (steps.beforeNightStart) Step([&] { steps.beforeNightStart(g); });
    // The first line of the night's record.
    Step([&] { SendToPeer(g, kRecordedMessage, Outgoing<MessageCode::NightStart>()); });
    Step([&] {
        g.NightSeconds = 0;
        g.services.notifications->NightClockStarted(g);
    });
    if (steps.afterTimers) Step([&] { steps.afterTimers(g); });
    for (const auto& step : steps.beforeNightPhase)
        if (step) Step([&] { step(g); });
    Step([&] {
        g.PlanningHandover = PlanningHandoverCode::None;
        g.GamePhase = GamePhaseCode::PulseResolving;
    });
    Step([&] { g.services.notifications->PhaseChanged(g); });
    if (steps.afterNightLayout) Step([&] { steps.afterNightLayout(g); });
    Step([&] { StartNightBackground(g); });
    Step([&] { Set_Night_Start_Clock(g); });
    g.Pulse = 0;
    // A night without raids is over at its first pulse.
    if (Run_Pulse(g) == TickOutcome::NightOver) Turn_After_Night(g);
}

}  // namespace kav
