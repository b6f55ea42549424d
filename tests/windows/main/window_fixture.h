// A main window on the recording fakes, with the real situation display drawing into it: a
// week-10 campaign with thirty German Gruppen in play, each based on its own airfield.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/protocol/message_codec.h"
#include "tests/fakes/recording_services.h"
#include "windows/main/situation_display.h"

namespace kav::testing {

// A peer message as the game writes it: the code and each field followed by the broken bar.
template <class... Fields>
std::string Message(const std::string& code, const Fields&... fields)
{
    std::string text = code + kFieldSeparator;
    ((text += std::string(fields) + kFieldSeparator), ...);
    return text;
}

class WindowFixture : public ::testing::Test {
protected:
    static constexpr int kAirfieldBase = 40;  // Gruppe u is based on airfield 40 + u

    WindowFixture()
    {
        g.services = fakes.AsServices();
        g.services.display = &display;
        g.Week = 10;
        g.GameType = GameTypeCode::SinglePlayer;
        g.GamePhase = GamePhaseCode::Planning;
        g.PlayerSide = SideCode::German;
        g.TickInterval = 1000;
        for (int u = 1; u <= 30; ++u) {
            Unit& unit = g.Units[u];
            unit.Side = SideCode::German;
            unit.Active = 1;
            unit.ArrivalTurn = 1;
            unit.DepartureTurn = 44;
            unit.Status = StatusCode::Alert;
            unit.Name = "Gruppe " + std::to_string(u);
            unit.BaseAirfield = static_cast<int16_t>(kAirfieldBase + u);
            g.Missions[u].Side = SideCode::German;
            g.Missions[u].MissionType = TypeCode::GermanNightfighter;
            Target& field = g.Targets[kAirfieldBase + u];
            field.Kind = KindCode::Airfield;
            field.X = static_cast<float>(500 + 10 * u);
            field.Y = static_cast<float>(200 + 5 * u);
        }
        for (int u = 31; u <= 200; ++u) g.Units[u].Side = SideCode::British;
    }

    // The sounds played, by the buffer each went to, in order.
    std::vector<std::string> Played() const
    {
        std::vector<std::string> played;
        for (const std::string& e : fakes.media.calls.Entries())
            if (e.starts_with("Play_SoundBuffer ")) played.push_back(e.substr(17, e.find(' ', 17) - 17));
        return played;
    }
    int Sent(const std::string& text) const
    {
        const auto all = fakes.network.Texts();
        return static_cast<int>(std::count(all.begin(), all.end(), text));
    }
    std::optional<std::string> Picture(ControlId c) const { return fakes.mainWindow.Picture(c); }

    fakes::FakeServices fakes;
    SituationDisplay display;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
};

// Sound buffers of the sounds these tests hear.
inline constexpr const char* kClick = "18";        // 35
inline constexpr const char* kNoPoints = "33";     // 101
inline constexpr const char* kReturnOrder = "14";  // 36
inline constexpr const char* kNightfighterBack = "26";  // 22
inline constexpr const char* kGruppeBack = "16";   // 10
inline constexpr const char* kExplosion = "9";     // 4

}  // namespace kav::testing
