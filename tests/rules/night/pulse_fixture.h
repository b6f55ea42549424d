// A night ready to open: week 10 in October, a British single player, the RAF base at
// (100, 300), target 7 at (450, 125), sound and clips on, and dice that hand out the scripted
// rolls first and 0.5 after them. Clips are asked for (their echo is recorded) but never shown,
// so they roll no dice of their own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/protocol/message_codec.h"
#include "rules/week/game_tick.h"
#include "tests/rules/night/night_fixture.h"
#include "tests/support/game_timer.h"
#include "tests/support/scripted_dice.h"

namespace kav::testing {

// A peer message as the game writes it: the code and each field followed by the broken bar.
template <class... Fields>
std::string Net(const std::string& code, const Fields&... fields)
{
    std::string text = code + kBar;
    ((text += std::string(fields) + kBar), ...);
    return text;
}

class PulseFixture : public NightFixture {
protected:
    PulseFixture()
    {
        std::filesystem::create_directories(folder / "Saved Games");
        g->PlayerSide = SideCode::British;
        g->Week = 10;
        g->DayOfMonth = 5;
        g->MonthName = "Oct";
        g->SunriseText = "0700";
        g->SunsetText = "1700";
        g->LandingWeather = "Good";
        g->SoundOn = -1;
        g->VideosOn = -1;
        g->Running = kRunning;
        g->RafBaseX = 100;
        g->RafBaseY = 300;
        g->Targets[7].X = 450;
        g->Targets[7].Y = 125;
        fakes.media.clipPlaying = true;
        dice = &ScriptDiceThen(*g, {}, 0.5);
    }

    // A raid of `type` in `slot` taking off at `takeoff` with squadron `unit`, whose `ready`
    // aircraft fly it; the route runs out to target 7 and back, about a dozen pulses.
    Mission& AddRaid(int slot, int16_t takeoff, int unit, int16_t ready, int16_t type = TypeCode::MainForce)
    {
        Mission& m = g->Missions[slot];
        m.Side = SideCode::British;
        m.MissionType = type;
        m.Activity = ActivityCode::Ordered;
        m.TakeoffPulse = takeoff;
        m.Name = "A";
        m.Speed = 170;
        m.Target = 7;
        m.TargetX = 450;
        m.TargetY = 125;
        m.Aircraft = ready;
        const Waypoint route[] = {{200, 280}, {300, 220}, {400, 160}, {400, 250}, {300, 300}, {200, 310}};
        for (int w = 1; w <= 6; ++w) m.Waypoints[w] = route[w - 1];
        Unit& u = g->Units[unit];
        u.Name = "No. 12 Sqn";
        u.Side = SideCode::British;
        u.Active = 1;
        u.ArrivalTurn = 1;
        u.DepartureTurn = 44;
        u.Mission = static_cast<int16_t>(slot);
        u.Ready1 = ready;
        u.Experience = 50;
        u.Morale = 50;
        return m;
    }

    // How many lines of the night's record are `text`.
    int Recorded(const std::string& text) const
    {
        int n = 0;
        for (const std::string& line : Transcript()) n += line == text ? 1 : 0;
        return n;
    }

    // The night's messages as the list shows them, clock first.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> lines;
        for (int i : g->MessageLines.Indices())
            if (g->MessageLines[i].InUse != 0) lines.push_back(g->MessageLines[i].Text);
        return lines;
    }

    // Lets the game timer tick until the night stops it (at most 100 pulses); returns the ticks.
    int TickThroughTheNight()
    {
        int ticks = 0;
        while (g->GameTimerRuns && ticks < 8 * 100) {
            FireGameTimer(*g);
            ++ticks;
        }
        return ticks;
    }

    // One pulse, and the weekly turn when it ends the night, as the game tick's caller runs them;
    // what the pulse did.
    TickOutcome RunPulse()
    {
        const TickOutcome outcome = Run_Pulse(*g);
        if (outcome == TickOutcome::NightOver) Turn_After_Night(*g);
        return outcome;
    }

    // Keeps a copy of the game as it stands when New_Turn begins (it stops the night's
    // background sound first), before the weekly turn clears the night's missions.
    void WatchForNewTurn()
    {
        fakes.media.onCall = [this](const std::string& line) {
            if (line == "StopBuffer 25" && !atNewTurn) atNewTurn = static_cast<const GameState&>(*g);
        };
    }

    ScriptThenTail* dice = nullptr;
    std::optional<GameState> atNewTurn;
};

}  // namespace kav::testing
