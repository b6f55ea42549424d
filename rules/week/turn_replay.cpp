// Playing back a recorded night and rebuilding its war diary (see turn_replay.h).
#include "rules/week/turn_replay.h"

#include <algorithm>
#include <array>
#include <exception>
#include <set>
#include <string_view>
#include <vector>

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/handler_gate.h"
#include "ports/records/war_diary_file.h"
#include "rules/campaign/calendar_weather.h"
#include "rules/campaign/weekly_war_diary.h"
#include "rules/night/clock.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/message_parse.h"
#include "rules/protocol/receive.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/reports/war_diary.h"
#include "rules/week/game_tick.h"
#include "rules/week/pulse.h"
#include "rules/week/weekly_turn.h"

namespace kav {

namespace {

// What a recorded night holds: the night start, the research notice, mission positions and
// icons, airfield repairs, weather, ticks, clock advances and speeds, sounds, bomb bursts, clips,
// the night's messages and diary lines, and the speed button.
constexpr std::array<int, 15> kRecordedNightCodes = {5, 48, 110, 111, 140, 220, 230, 231,
                                                     232, 240, 242, 245, 250, 260, 270};

// How often a paused replay looks whether the player has resumed.
constexpr double kPausePollMs = 50;

std::string CarryOut(Game& g, const RecordedMessageHandler& handler, const std::string& entry)
{
    const NetParseResult parsed = ParseNetMessage(entry);
    if (!parsed.message) return parsed.error.empty() ? "unreadable entry" : parsed.error;
    if (!IsRecordedNightCode(parsed.message->code))
        return "code " + std::to_string(parsed.message->code) + " is not part of a recorded night";
    try {
        return handler(g, entry);
    } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
    } catch (...) {
        return "error";
    }
}

// The turn file holds the clock and the date as the night left them (the hand-off puts the
// clock at 1550, and a night past midnight has moved the date on). The replay starts where the
// night started, at 1600 on the week's date, so that its clock and diary read as the German
// player's did.
void SetNightStartClock(Game& g)
{
    if (const CalendarWeek* row = CalendarRow(g.Week)) {
        g.DayOfMonth = row->Day;
        g.MonthName = std::string(row->Month);
    }
    Set_Night_Start_Clock(g);
}

// The command bar's buttons a replay lets through its waits: pause and speed.
constexpr int kPauseButton = 16;
constexpr int kSpeedButton = 18;

// For as long as the replay runs, its waits let the player's pause and speed buttons through.
class ReplayButtons {
public:
    explicit ReplayButtons(HandlerGate& gate) : gate_(gate), before_(gate.commandsThroughWaits)
    {
        gate_.commandsThroughWaits.insert({kPauseButton, kSpeedButton});
    }
    ~ReplayButtons() { gate_.commandsThroughWaits = before_; }
    ReplayButtons(const ReplayButtons&) = delete;
    ReplayButtons& operator=(const ReplayButtons&) = delete;

private:
    HandlerGate& gate_;
    std::set<int> before_;
};

bool IsClockAdvance(const std::string& entry)
{
    const NetParseResult parsed = ParseNetMessage(entry);
    return parsed.message && parsed.message->code == static_cast<int16_t>(MessageCode::ClockAdvance);
}

// The player left the replay while it waited (he quit the game, which puts a fresh campaign in
// memory): nothing more of it is played.
bool ReplayLeft(const Game& g) { return g.ReplayActive != -1; }

void WaitWhilePaused(Game& g)
{
    // The platform's own wait: the game's Wait_Ms would hold back the pause button's click
    // that ends this wait.
    while (g.Running == kPaused) g.services.platform->Wait_Ms(kPausePollMs);
}

// The fields of a recorded entry as the broken bars cut it; the piece after the last bar is
// kept, so a field without its closing bar still reads.
std::vector<std::string_view> SplitEntry(std::string_view entry)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = entry.find(kFieldSeparator, start);
        if (bar == std::string_view::npos) {
            fields.push_back(entry.substr(start));
            return fields;
        }
        fields.push_back(entry.substr(start, bar - start));
        start = bar + 1;
    }
}

int FieldNumber(const std::vector<std::string_view>& fields, std::size_t i)
{
    if (i >= fields.size()) return 0;
    return ReadNetNumber(fields[i]).value_or(0);
}

}  // namespace

bool IsRecordedNightCode(int code)
{
    return std::any_of(kRecordedNightCodes.begin(), kRecordedNightCodes.end(),
                       [code](int c) { return c == code; });
}

void Replay_Recorded_Turn(Game& g) { Replay_Recorded_Turn(g, Process_Net_Message); }

void Replay_Recorded_Turn(Game& g, const RecordedMessageHandler& handler)
{
    Game_Analysis_Log(g, 0);
    if (g.TranscriptCount <= 0) return;

    g.GamePhase = GamePhaseCode::Replay;
    g.services.notifications->PhaseChanged(g);
    g.ReplayActive = -1;
    StartNightBackground(g);
    SetNightStartClock(g);

    // The entries of the night as loaded; whatever the replay might add is not played back.
    const int32_t count = std::min<int64_t>(g.TranscriptCount, static_cast<int64_t>(g.TurnTranscript.size()) - 1);
    ReplayButtons buttons(*g.gate);
    for (int32_t i = 1; i <= count; ++i) {
        WaitWhilePaused(g);
        if (ReplayLeft(g) || static_cast<std::size_t>(i) >= g.TurnTranscript.size()) return;
        // A copy: the handler may change the transcript it came from.
        const std::string entry = g.TurnTranscript[static_cast<std::size_t>(i)];
        if (!CarryOut(g, handler, entry).empty()) {
            // The player is told; the windows take him back to the game setup with a fresh campaign.
            g.services.notifications->ReplayGivenUp(g);
            return;
        }
        if (ReplayLeft(g)) return;
        // Each recorded pulse shows the selected raid afresh, as the player's own night does.
        if (IsClockAdvance(entry)) RefreshSelection(g);
    }
    g.ReplayActive = 0;
    New_Turn(g);
}

void Write_Radio_Log(Game& g)
{
    WarDiary& diary = *g.warDiary;
    diary.Open(WarDiaryPath(g));
    const std::string stars(26, '*');
    diary.WriteLine(stars + "Operational Summary for " + Str(g.DayOfMonth) + " " + g.MonthName + stars);
    diary.WriteLine("");
    const int64_t count = std::min<int64_t>(g.TranscriptCount, static_cast<int64_t>(g.TurnTranscript.size()) - 1);
    for (int64_t i = 1; i <= count; ++i) {
        const std::vector<std::string_view> fields = SplitEntry(g.TurnTranscript[static_cast<std::size_t>(i)]);
        const int code = FieldNumber(fields, 0);
        const int side = FieldNumber(fields, 1);
        const bool nightText = code == static_cast<int>(MessageCode::NightMessage) ||
                               code == static_cast<int>(MessageCode::DiaryLine);
        if (nightText && (side == SideCode::Both || side == g.PlayerSide))
            diary.WriteLine(fields.size() > 2 ? fields[2] : "");
    }
    diary.Close();
}

}  // namespace kav
