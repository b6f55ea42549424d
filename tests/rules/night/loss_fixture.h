// A night with one RAF raid and one German flight hunting it, on recording fakes: raid F
// (slot 31) flies squadron 40 "No. 97 Sqn" with Lancasters, Gruppe 3 "II./NJG 1" hunts it with
// Bf 110s from slot 3. What the night said is read back from the recorded transcript.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ports/numbers/dice.h"
#include "ports/numbers/random_sources.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "rules/night/loss_assessment.h"
#include "tests/rules/night/night_fixture.h"

namespace kav::testing {

inline constexpr int kRaid = 31;
inline constexpr int kSquadron = 40;
inline constexpr int kGruppe = 3;  // flies as mission slot 3
inline constexpr int kLancaster = 5;
inline constexpr int kMosquito = 7;
inline constexpr int kBf110 = 12;

class LossFixture : public NightFixture {
protected:
    LossFixture()
    {
        g->PlayerSide = 1;
        g->GamePhase = 20;
        g->Week = 5;
        g->VideosOn = -1;
        g->AircraftTypes.Writable()[kLancaster].NAME = "Lancaster";
        g->AircraftTypes.Writable()[kMosquito].NAME = "Mosquito";
        g->AircraftTypes.Writable()[kBf110].NAME = "Bf 110G-4";

        Unit& sq = g->Units[kSquadron];
        sq.Name = "No. 97 Sqn";
        sq.Side = 1;
        sq.Active = 1;
        sq.ArrivalTurn = 1;
        sq.DepartureTurn = 44;
        sq.SlotType1 = kLancaster;
        sq.Ready1 = 10;
        sq.Mission = kRaid;
        sq.Morale = 80;
        sq.Experience = 70;

        Mission& raid = g->Missions[kRaid];
        raid.Side = 1;
        raid.Name = "F";
        raid.Activity = 5;
        raid.Aircraft = 10;

        Unit& gr = g->Units[kGruppe];
        gr.Name = "II./NJG 1";
        gr.Side = 2;
        gr.Active = 1;
        gr.ArrivalTurn = 1;
        gr.DepartureTurn = 44;
        gr.SlotType1 = kBf110;
        gr.SlotType2 = kBf110;
        gr.Ready1 = 4;
        gr.Ready2 = 4;
        gr.Aces = 3;
        gr.Mission = kGruppe;
        gr.Morale = 80;
        gr.Experience = 80;

        Mission& flight = g->Missions[kGruppe];
        flight.Side = 2;
        flight.Name = "II./NJG 1";
        flight.Activity = 1;
        flight.Aircraft = 8;
        flight.TargetRaid = kRaid;
        flight.Order = 1;
        flight.X = 200;
        flight.Y = 150;
    }

    // The dice hand out these values; Remaining() tells how many were not rolled.
    ScriptedSource& Dice(std::vector<double> values = {})
    {
        auto source = std::make_unique<ScriptedSource>(std::move(values));
        ScriptedSource& s = *source;
        g->dice.Use(std::move(source));
        return s;
    }

    // The two hits of an engagement between the Gruppe's Staffel 1 and the squadron.
    void ReturnFire(int pool, int number)
    {
        Assess_Loss(*g, kGruppe, kGruppe, 1, kCauseReturnFire, pool, number, kRaid, kSquadron, 1, 0, false);
    }
    void FighterHitsBomber(int pool, int weapon = 1, bool ace = false)
    {
        Assess_Loss(*g, kRaid, kSquadron, 1, kCauseNightFighter, pool, 3, kGruppe, kGruppe, 1, weapon, ace);
    }

    // The value of Rnd that rolls r on a dN.
    static double Rolls(int r, int n) { return (r - 0.5) / n; }

    // The night's posted messages ("msg: ...") and diary-only lines ("diary: ..."), in order.
    std::vector<std::string> Night() const
    {
        std::vector<std::string> out;
        for (const auto& line : Transcript()) {
            const std::string body = line.size() > 6 ? line.substr(6, line.size() - 7) : line;
            if (line.rfind("250\xA6" "0\xA6", 0) == 0) out.push_back("msg: " + body);
            else if (line.rfind("260\xA6" "0\xA6", 0) == 0) out.push_back("diary: " + body);
        }
        return out;
    }

    // Only the posted messages.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> out;
        for (const auto& line : Night())
            if (line.rfind("msg: ", 0) == 0) out.push_back(line.substr(5));
        return out;
    }

    void Forget()
    {
        ResizeTurnTranscript(*g, 0);
        fakes.calls.Clear();
        fakes.network.sent.clear();
        fakes.media.clipsShown.clear();
        fakes.notifications.calls.Clear();
        g->VideoPlaying = 0;  // as if the video timer had fired
    }
};

}  // namespace kav::testing
