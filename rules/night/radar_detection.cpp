// German ground radar's look at every raid slot in a pulse, and the announcement of a raid the
// first time it is found.
#include "rules/night/radar_detection.h"

#include <algorithm>
#include <array>
#include <optional>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "rules/night/geometry.h"
#include "rules/night/mission_movement.h"
#include "rules/reports/sounds_and_clips.h"

namespace kav {

namespace {

constexpr int kLowestBalance = -2;
constexpr std::array<RadarPerformance, 5> kRadarTable{{
    {550, 80},  // -2
    {600, 85},  // -1
    {650, 90},  //  0
    {700, 95},  //  1
    {750, 99},  //  2
}};
constexpr int kHighestBalance = kLowestBalance + static_cast<int>(kRadarTable.size()) - 1;

// An intruder is harder to pick out, a small one much harder; an RAF night fighter hardly shows.
constexpr int kLargeIntruder = 25;  // aircraft
constexpr int kLargeIntruderCut = 20;
constexpr int kSmallIntruderCut = 60;
constexpr int kNightfighterQuality = 5;

constexpr int kRadarClipA = 26;
constexpr int kRadarClipB = 25;

// The first radar site, in target order, whose range reaches the raid; only it judges the raid.
std::optional<int> JudgingSite(const Game& g, const Mission& m, int range)
{
    for (int t = FirstTarget; t <= LastTarget; ++t) {
        const Target& site = g.Targets[t];
        if (site.Kind != KindCode::RadarSite) continue;
        if (RoundHalfEven(Get_Distance(m.X, m.Y, site.X, site.Y)) <= range) return t;
    }
    return std::nullopt;
}

// The site's d100 against the raid; the quality of the track is kept whether or not it is found.
bool SiteDetects(Game& g, Mission& m)
{
    const int roll = g.dice.Roll(100);
    int needed;
    switch (m.MissionType) {
        case TypeCode::Intruder:
            needed = g.RadarDetectChance - (m.Aircraft >= kLargeIntruder ? kLargeIntruderCut : kSmallIntruderCut);
            break;
        case TypeCode::RafNightfighter:
            needed = kNightfighterQuality;
            break;
        default:
            // The bomber streams (and whatever else a slot holds) cannot be missed.
            m.RadarQuality = g.RadarDetectChance;
            return true;
    }
    m.RadarQuality = static_cast<int16_t>(needed);
    return roll < needed;
}

// The first detection of a raid tonight: the German side hears and sees it, and the computer's
// standing patrols are no longer needed.
void Announce(Game& g, int slot)
{
    if (g.ComputerSide != ComputerSideCode::German) Play_Sound(g, Sound::RadarPickUp);
    g.services.notifications->RaidDetected(g, slot);
    const int clip = g.dice.Roll(10) <= 5 ? kRadarClipA : kRadarClipB;
    Play_Video(g, clip, SideCode::German, 0, 0);
    g.Missions[slot].DetectionAnnounced = 1;
    if (g.PatrolStartPulse > 0) g.PatrolStartPulse = 0;
}

void LookAt(Game& g, int slot, int range)
{
    Mission& m = g.Missions[slot];
    if (m.Detected > 0) {
        // Seen last pulse: the plot carries forward at a middling quality unless radar refreshes it.
        m.RadarQuality = 50;
        m.PulsesTracked = Saturate16(int64_t{m.PulsesTracked} + 1);
    } else {
        m.PulsesTracked = 0;
    }
    m.Detected = 0;

    if (JudgingSite(g, m, range) && SiteDetects(g, m)) {
        m.Detected = 1;
        if (m.DetectionAnnounced == 0) Announce(g, slot);
    }
    if (m.HasBombed == 1) m.Identified = 1;
    Update_Mission(g, slot);
}

}  // namespace

RadarPerformance RadarFor(int balance)
{
    const int row = std::clamp(balance, kLowestBalance, kHighestBalance) - kLowestBalance;
    return kRadarTable[static_cast<std::size_t>(row)];
}

void Radar_Detection(Game& g)
{
    const RadarPerformance radar = RadarFor(g.GroundRadarBalance);
    g.RadarDetectChance = static_cast<int16_t>(radar.detectChance);
    // Free slots and raids still on the ground are looked at too; the map keeps every radar
    // site out of reach of the base point and of the map's corner.
    for (int slot = FirstRaidSlot; slot <= LastRaidSlot; ++slot) LookAt(g, slot, radar.range);
}

}  // namespace kav
