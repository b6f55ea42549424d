// The loss night made ready for the interception chain: types with speeds and guns, the
// Gruppe's airfield, and readers for the sounds, clips, messages and diary lines the chain
// records. Raid F (slot 31, squadron 40 with Lancasters) is hunted by II./NJG 1 (Gruppe and
// slot 3, Bf 110s); an RAF night-fighter raid "NF" (slot 32, squadron 110) flies Mosquito NFs.
#pragma once

#include <string>
#include <vector>

#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/rules/night/loss_fixture.h"

namespace kav::testing {

inline constexpr int kRafNightfighter = 8;
inline constexpr int kJammer = 9;
inline constexpr int kFw190 = 20;
inline constexpr int kNightfighterRaid = 32;
inline constexpr int kNightfighterSquadron = 110;
inline constexpr int kGruppeAirfield = 60;

// The value of Rnd that rolls r on a dN, for constants outside a fixture.
inline double RndFor(int r, int n)
{
    return (r - 0.5) / n;
}

class InterceptFixture : public LossFixture {
protected:
    InterceptFixture()
    {
        AircraftType& lancaster = g->AircraftTypes.Writable()[kLancaster];
        lancaster.SPEED = 240;
        lancaster.GUN3 = 8;
        g->AircraftTypes.Writable()[kMosquito].SPEED = 380;
        AircraftType& bf110 = g->AircraftTypes.Writable()[kBf110];
        bf110.NAME = "Bf 110G-4";
        bf110.SPEED = 300;
        bf110.GUN1 = 8;
        bf110.EW1 = 2;
        AircraftType& nf = g->AircraftTypes.Writable()[kRafNightfighter];
        nf.NAME = "Mosquito NF";
        nf.SPEED = 370;
        nf.GUN1 = 6;
        nf.EW1 = 3;
        AircraftType& jammer = g->AircraftTypes.Writable()[kJammer];
        jammer.NAME = "Halifax (RCM)";
        jammer.TYPE = 9;
        jammer.SPEED = 230;
        AircraftType& fw190 = g->AircraftTypes.Writable()[kFw190];
        fw190.NAME = "Fw 190A-5";
        fw190.TYPE = 1;
        fw190.SPEED = 380;
        fw190.GUN1 = 10;

        Target& airfield = g->Targets[kGruppeAirfield];
        airfield.Kind = 1;
        airfield.Condition = 100;
        g->Units[kGruppe].BaseAirfield = kGruppeAirfield;

        Mission& raid = g->Missions[kRaid];
        raid.X = 200;
        raid.Y = 150;
        raid.Aircraft = 30;
        raid.Identified = 1;
        raid.RadarQuality = 99;

        Unit& nfSquadron = g->Units[kNightfighterSquadron];
        nfSquadron.Name = "No. 25 Sqn";
        nfSquadron.Side = 1;
        nfSquadron.Active = 1;
        nfSquadron.SlotType1 = kRafNightfighter;
        nfSquadron.Ready1 = 1;
        nfSquadron.Mission = kNightfighterRaid;
        nfSquadron.Morale = 100;
        nfSquadron.Experience = 100;
        Mission& nfRaid = g->Missions[kNightfighterRaid];
        nfRaid.Side = 1;
        nfRaid.Name = "NF";
        nfRaid.Activity = 5;
        nfRaid.Aircraft = 1;
    }

    // The lines the night recorded that begin with `code` ("240" sounds, "245" clips).
    std::vector<std::string> Recorded(const std::string& code) const
    {
        std::vector<std::string> out;
        for (const auto& line : Transcript())
            if (line.rfind(code + kBar, 0) == 0) out.push_back(line);
        return out;
    }

    // Only the diary-only lines.
    std::vector<std::string> DiaryOnly() const
    {
        std::vector<std::string> out;
        for (const auto& line : Night())
            if (line.rfind("diary: ", 0) == 0) out.push_back(line.substr(7));
        return out;
    }
};

}  // namespace kav::testing
