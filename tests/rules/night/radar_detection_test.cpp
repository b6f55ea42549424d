// German ground radar: the range and chance by research balance, which site judges a raid, the
// rules for intruders and night fighters, the track carried from the last pulse, and the
// announcement of a raid found for the first time.
#include "rules/night/radar_detection.h"

#include "ports/numbers/random_sources.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "tests/rules/night/night_fixture.h"
#include "tests/support/scripted_dice.h"

namespace kav::testing {
namespace {

constexpr int kRaid = 31;
constexpr int kNearSite = 5;
constexpr int kFarSite = 9;
// Radar sites stand far from the map's corner, where the free raid slots sit at (0, 0).
constexpr float kSiteX = 1500;
constexpr float kSiteY = 1500;

double D100(int roll) { return Face(roll, 100); }

class RadarDetection : public NightFixture {
protected:
    RadarDetection()
    {
        g->GamePhase = 20;
        g->TickInterval = 200;  // accelerated play shows no clips, so only the radar's own dice roll
        g->PlayerSide = SideCode::British;
        g->ComputerSide = ComputerSideCode::German;
        Site(kNearSite, kSiteX, kSiteY);
        Mission& m = g->Missions[kRaid];
        m.Side = SideCode::British;
        m.Name = "F";
        m.Activity = 6;
        m.MissionType = TypeCode::MainForce;
        m.Aircraft = 100;
        m.DetectionAnnounced = 1;  // announcements have their own test
    }

    void Site(int t, float x, float y)
    {
        Target& site = g->Targets[t];
        site.Name = "Freya";
        site.Kind = KindCode::RadarSite;
        site.X = x;
        site.Y = y;
    }

    // The raid `distance` map units west of the near site.
    Mission& RaidAt(double distance)
    {
        Mission& m = g->Missions[kRaid];
        m.X = static_cast<float>(kSiteX - distance);
        m.Y = kSiteY;
        return m;
    }

    // The effects echoed to the peer during the pulse.
    std::vector<std::string> RecordedSounds() const
    {
        std::vector<std::string> out;
        for (const auto& line : Transcript())
            if (line.rfind(std::string("240") + kBar, 0) == 0) out.push_back(line);
        return out;
    }
};

TEST_F(RadarDetection, RangeAndChanceFollowTheBalanceAndTheNearestRowBeyondIt)
{
    struct Case {
        int balance;
        double distance;
        bool detected;
        int chance;
    };
    const Case cases[] = {
        {-2, 550, true, 80},    {-2, 551, false, 80},  {-2, 550.5, true, 80},  // 550.5 rounds to 550
        {2, 750, true, 99},     {2, 751, false, 99},   {2, 751.5, false, 99},  // 751.5 rounds to 752
        {3, 750, true, 99},     {3, 751, false, 99},   {-7, 551, false, 80},
        {-7, 550, true, 80},    {0, 650, true, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("balance " + std::to_string(c.balance) + ", distance " + std::to_string(c.distance));
        g->GroundRadarBalance = static_cast<int16_t>(c.balance);
        Mission& m = RaidAt(c.distance);
        m.Detected = 0;
        m.RadarQuality = 0;
        // A main-force raid in range rolls its d100 and is found whatever it shows.
        ScriptedSource* dice = ScriptDice(*g, c.detected ? std::vector<double>{D100(100)} : std::vector<double>{});

        Radar_Detection(*g);

        EXPECT_EQ(m.Detected, c.detected ? 1 : 0);
        EXPECT_EQ(m.RadarQuality, c.detected ? c.chance : 0);
        EXPECT_EQ(g->RadarDetectChance, c.chance);
        EXPECT_EQ(dice->Remaining(), 0u);
    }
}

TEST_F(RadarDetection, IntrudersAndNightFightersAreHardToSeeAndKeepTheirTrackQuality)
{
    struct Case {
        int16_t type;
        int16_t aircraft;
        int roll;
        bool detected;
        int quality;
    };
    const Case cases[] = {
        {TypeCode::Intruder, 24, 29, true, 30},  {TypeCode::Intruder, 24, 30, false, 30},
        {TypeCode::Intruder, 25, 69, true, 70},  {TypeCode::Intruder, 25, 70, false, 70},
        {TypeCode::RafNightfighter, 4, 4, true, 5}, {TypeCode::RafNightfighter, 4, 5, false, 5},
        {TypeCode::Spoof, 10, 100, true, 90},
    };
    g->GroundRadarBalance = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ", aircraft " + std::to_string(c.aircraft) + ", roll " +
                     std::to_string(c.roll));
        Mission& m = RaidAt(100);
        m.MissionType = c.type;
        m.Aircraft = c.aircraft;
        m.Detected = 0;
        ScriptDice(*g, {D100(c.roll)});

        Radar_Detection(*g);

        EXPECT_EQ(m.Detected, c.detected ? 1 : 0);
        EXPECT_EQ(m.RadarQuality, c.quality);
    }
}

TEST_F(RadarDetection, OnlyTheFirstSiteInRangeJudgesTheRaid)
{
    g->GroundRadarBalance = 0;
    Mission& m = RaidAt(100);
    m.MissionType = TypeCode::RafNightfighter;

    // Both sites reach the raid: the lower-numbered one rolls once and its failure stands.
    Site(kFarSite, kSiteX - 150, kSiteY);
    ScriptedSource* dice = ScriptDice(*g, {D100(50)});
    Radar_Detection(*g);
    EXPECT_EQ(m.Detected, 0);
    EXPECT_EQ(dice->Remaining(), 0u);

    // The lower-numbered site is out of range: the next one in range judges.
    g->Targets[kNearSite].X = 5000;
    ScriptDice(*g, {D100(1)});
    Radar_Detection(*g);
    EXPECT_EQ(m.Detected, 1);
}

TEST_F(RadarDetection, TheLastPulsesTrackCarriesForwardAtQuality50)
{
    g->GroundRadarBalance = 1;
    Mission& m = RaidAt(2000);  // beyond every site
    m.Detected = 1;
    m.RadarQuality = 95;
    m.PulsesTracked = 3;
    Radar_Detection(*g);
    EXPECT_EQ(m.Detected, 0);
    EXPECT_EQ(m.RadarQuality, 50);
    EXPECT_EQ(m.PulsesTracked, 4);

    // Not seen last pulse: the count of tracked pulses starts again.
    Radar_Detection(*g);
    EXPECT_EQ(m.RadarQuality, 50);
    EXPECT_EQ(m.PulsesTracked, 0);

    // Back in range: the radar sets the quality afresh.
    RaidAt(10);
    ScriptDice(*g, {D100(99)});
    Radar_Detection(*g);
    EXPECT_EQ(m.Detected, 1);
    EXPECT_EQ(m.RadarQuality, 95);
    EXPECT_EQ(m.PulsesTracked, 0);
}

TEST_F(RadarDetection, ARaidThatHasBombedIsIdentifiedWhereverItIs)
{
    Mission& m = RaidAt(5000);
    m.HasBombed = 1;
    Radar_Detection(*g);
    EXPECT_EQ(m.Identified, 1);
    EXPECT_EQ(m.Detected, 0);
}

TEST_F(RadarDetection, AFirstDetectionIsAnnouncedOnceToTheGermanSide)
{
    struct Case {
        int16_t computerSide;
        int16_t playerSide;
        bool sound;
    };
    const Case cases[] = {
        {ComputerSideCode::British, SideCode::German, true},
        {ComputerSideCode::German, SideCode::British, false},
        {ComputerSideCode::Both, SideCode::British, true},
        {ComputerSideCode::None, SideCode::German, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("computer side " + std::to_string(c.computerSide));
        g->ComputerSide = c.computerSide;
        g->PlayerSide = c.playerSide;
        g->PatrolStartPulse = 14;
        ResizeTurnTranscript(*g, 0);
        fakes.notifications.showOnWindows = false;
        fakes.notifications.calls.Clear();
        Mission& m = RaidAt(10);
        m.Detected = 0;
        m.DetectionAnnounced = 0;
        // The d100 of the site, then the d10 that picks the clip.
        ScriptedSource* dice = ScriptDice(*g, {D100(50), Face(6, 10)});

        Radar_Detection(*g);

        EXPECT_EQ(m.DetectionAnnounced, 1);
        EXPECT_EQ(g->PatrolStartPulse, 0);
        EXPECT_EQ(RecordedSounds(), c.sound ? std::vector<std::string>{std::string("240") + kBar + " 18" + kBar}
                                            : std::vector<std::string>{});
        // The windows are told; the German player's raid panel shows it (tested with the windows).
        EXPECT_TRUE(fakes.notifications.calls.Contains("RaidDetected 31"));
        EXPECT_EQ(dice->Remaining(), 0u);

        // The next pulse finds it again in silence: no sound, no clip draw.
        ResizeTurnTranscript(*g, 0);
        ScriptDice(*g, {D100(50)});
        Radar_Detection(*g);
        EXPECT_EQ(m.Detected, 1);
        EXPECT_TRUE(RecordedSounds().empty());
        EXPECT_EQ(fakes.notifications.calls.CountStartingWith("RaidDetected"), 1);
    }
}

}  // namespace
}  // namespace kav::testing
