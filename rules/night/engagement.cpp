// The pulse's detection and engagement: who looks for whom, who fights whom, and what happens
// over the targets, in the order the night resolves them.
#include "rules/night/engagement.h"

#include <string>

#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/night/air_combat.h"
#include "rules/night/bombing.h"
#include "rules/night/flak.h"
#include "rules/night/german_sorties.h"
#include "rules/night/interception_contact.h"
#include "rules/night/mission_movement.h"
#include "rules/night/raf_fighters.h"
#include "rules/night/raid_route.h"
#include "rules/reports/messages.h"

namespace kav {

namespace {

constexpr int16_t kIntercepting = 10;
constexpr int16_t kAssembled = 5;

bool IsBusy(const Mission& m) { return m.Activity >= 1 && m.Activity <= 19; }

bool ComputerPlaysGermans(const Game& g)
{
    return g.ComputerSide == ComputerSideCode::German || g.ComputerSide == ComputerSideCode::Both;
}

std::string UnitName(const Game& g, int slot) { return g.Units[slot].Name.Trimmed(); }

// A flying or patrolling sortie looks through the formations for the first raid it can find.
// The computer's controllers ignore raids they take for diversions (perceived types 2..5),
// however clearly their fighters see them.
void Search(Game& g, int slot)
{
    for (int j = FirstGermanSlot; j <= LastRaidSlot; ++j) {
        const Mission& raid = g.Missions[j];
        if (raid.MissionType < 1 || raid.MissionType > 9) continue;
        bool contact = IsBusy(raid) && Check_Contact(g, slot, j);
        if (contact && ComputerPlaysGermans(g) && raid.PerceivedType >= 2 && raid.PerceivedType <= 5) contact = false;
        if (!contact) continue;
        Mission& m = g.Missions[slot];
        m.TargetRaid = static_cast<int16_t>(j);
        m.Activity = kIntercepting;
        m.Order = OrderCode::Hunt;
        Post_Message(g, "Fighter controllers direct " + UnitName(g, slot) + " to Raid " + raid.Name);
        return;
    }
}

// A sortie sent after a raid closes with it and fights it; a Wilde Sau Gruppe goes back to
// free hunting after each fight. A TargetRaid that names no raid slot is no raid.
void Hunt(Game& g, int slot)
{
    const int T = g.Missions[slot].TargetRaid;
    if (!IsRaidSlot(T)) return;
    Mission& raid = g.Missions[T];
    const bool contact = IsBusy(raid) && Check_Contact(g, slot, T);
    if (!contact) {
        Post_Message(g, UnitName(g, slot) + " cannot make contact with Raid " + raid.Name);
        return;
    }
    g.Missions[slot].Detected = 1;
    raid.Detected = 1;
    raid.ContactCount = Saturate16(int64_t{raid.ContactCount} + 1);
    if (g.GroundRadarBalance == 2) raid.Identified = 1;
    g.services.notifications->MissionIconChanged(g, T);
    Air_Combat(g, T, slot, slot);
    Mission& m = g.Missions[slot];
    // A Wilde Sau sortie the fight left without aircraft stays wound up, landed.
    if (m.MissionType == TypeCode::WildeSau && m.Aircraft > 0) {
        m.Activity = ActivityCode::Patrolling;
        m.Order = OrderCode::Patrol;
    }
}

void GermanSortieEngages(Game& g, int slot)
{
    const int activity = g.Missions[slot].Activity;
    if (activity == ActivityCode::Flying || activity == ActivityCode::Patrolling) {
        Search(g, slot);
    } else if (activity == kIntercepting || activity == ActivityCode::Attacking) {
        Hunt(g, slot);
    } else if (activity >= ActivityCode::Landed && activity <= 45) {
        Refuel(g, slot);
    }
}

// Over the target: the target's guns, an airfield's light guns at an intruder too, and then the
// bombs, unless the guns destroyed the raid.
void OverTarget(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    const int site = m.Target;
    if (g.Targets.IsValid(site)) {
        const std::string target = g.Targets[site].Name.Trimmed();
        if (g.Targets[site].Flak > 0) {
            Post_Message(g, "Raid " + Trim(m.Name) + " encounters flak over " + target);
            Flak_Results(g, slot, site);
        }
        if (m.MissionType == TypeCode::Intruder && g.Targets[site].Kind == KindCode::Airfield) {
            Post_Message(g, "Raid " + Trim(m.Name) + " encounters light flak over " + target);
            Flak_Results(g, slot, site);
        }
    }
    // The loss rules wind a destroyed raid up as landed: it neither bombs nor flies on.
    if (m.Activity != ActivityCode::Bombing || m.MissionType == TypeCode::None) return;
    Bombing_Results(g, slot);
    Update_Mission(g, slot);
    m.Activity = ActivityCode::Flying;
}

bool InDaylightReach(int activity)
{
    return activity == kAssembled || activity == ActivityCode::Flying || activity == ActivityCode::Bombing ||
           activity == ActivityCode::Patrolling || activity == ActivityCode::Returning;
}

}  // namespace

void ComputerFighterControl(Game& g)
{
    if (!ComputerPlaysGermans(g)) return;
    g.services.notifications->WaitBegan(g);
    g.services.opponent->AI_Control_Fighters(g);
    g.services.notifications->WaitEnded(g);
}

void ResetRaidContacts(Game& g)
{
    for (int slot = FirstGermanSlot; slot <= LastRaidSlot; ++slot) {
        Mission& m = g.Missions[slot];
        if (m.Side == SideCode::British) m.ContactCount = 0;
    }
    g.services.notifications->RaidContactsReset(g);
}

void FireFlakZones(Game& g)
{
    for (int slot = FirstGermanSlot; slot <= LastRaidSlot; ++slot) {
        const Mission& m = g.Missions[slot];
        if (m.Side == SideCode::British && m.MissionType != TypeCode::RafNightfighter) Check_Flak_Zones(g, slot);
    }
}

void EngageFormations(Game& g)
{
    for (int slot = FirstGermanSlot; slot <= LastRaidSlot; ++slot) {
        const Mission& m = g.Missions[slot];
        if (m.Side == SideCode::German) {
            GermanSortieEngages(g, slot);
        } else if (m.Activity == ActivityCode::Flying || m.Activity == ActivityCode::Patrolling) {
            RAF_Escort_Defence(g, slot);
        }
    }
}

void DaylightFlakAndBombing(Game& g)
{
    for (int slot = FirstRaidSlot; slot <= LastRaidSlot; ++slot) {
        if (g.Missions[slot].Side != SideCode::British) continue;
        if (InDaylightReach(g.Missions[slot].Activity) && g.DayNightText == "Day") Day_Fighter_Attacks(g, slot);
        if (g.Missions[slot].Activity == ActivityCode::Bombing) OverTarget(g, slot);
    }
}

void KeepAttackedRaidsDetected(Game& g)
{
    for (int raid = FirstRaidSlot; raid <= LastRaidSlot; ++raid) {
        for (int f = FirstGermanSlot; f <= LastGermanSlot; ++f) {
            const Mission& flight = g.Missions[f];
            if (flight.TargetRaid == raid && flight.Activity == ActivityCode::Attacking) g.Missions[raid].Detected = 1;
        }
    }
}

}  // namespace kav
