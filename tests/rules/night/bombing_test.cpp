// Bombing: the bomb load over a route, the tonnage chain and its report lines, the acres and
// airfield tables with their dice, firestorms, morale, and what the campaign and the peer learn.
#include "rules/night/bombing.h"

#include <algorithm>

#include "ports/numbers/numeric.h"
#include "rules/protocol/send.h"

#include "ports/numbers/random_sources.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/rules/night/night_fixture.h"
#include "tests/support/scripted_dice.h"

namespace kav::testing {
namespace {

// The raid, city and airfield slots that every test bombs. The two type numbers are chosen here
// and set up by the fixture's own Type calls.
constexpr int kBombingRaid = 31;
constexpr int kBombedCity = 7;
constexpr int kBombedAirfield = 60;
constexpr int kHeavy = 10;   // one ton an aircraft at any range
constexpr int kMarker = 11;  // a Pathfinder type that carries no bombs
// This row of 46 plus signs opens each diary report and closes every one that reaches its end.
const std::string kPlusLine(46, '+');

// The value of Rnd that makes a d6 come up `face`.
double D6(int face)
{
    // The scripted dice hand out raw Rnd values rather than faces, so tests pass D6(n) to make the
    // bombing roll read n.
    return Face(face, 6);
}

class Bombing : public NightFixture {
protected:
    // These defaults make every multiplier in the tonnage chain neutral. Weather 100 and accuracy
    // level 4 each give 1.0. Victory level 3 keeps the firestorm threshold at 500 acres. The route
    // of 30 equals RANGEMIN, so each type carries its full BOMB.
    Bombing()
    {
        // Accelerated play shows no clips, so every scripted value is one the bombing draws.
        g->TickInterval = 200;
        g->ClockText = "1600";
        g->Week = 10;
        g->BombingWeather = 100;
        g->BombingAccuracy = 4;  // factor 1.0
        g->VictoryLevel = 3;

        // This heavy type carries one ton at every range. The marker type's zero BOMB lets
        // Pathfinder squadrons count for the Pathfinder factor without adding tonnage.
        Type(kHeavy, 60, 30, 1.0f, 1.0f);
        Type(kMarker, 60, 30, 0.0f, 0.0f);

        Target& city = g->Targets[kBombedCity];
        city.Name = "Essen";
        city.Kind = KindCode::City;
        city.InitialSize = 2000;
        city.CurrentSize = 2000;
        city.X = 400;
        city.Y = 220;
        Target& field = g->Targets[kBombedAirfield];
        field.Name = "Venlo";
        field.Kind = KindCode::Airfield;
        field.Condition = 100;

        Mission& m = g->Missions[kBombingRaid];
        m.Side = SideCode::British;
        m.Name = "A";
        m.MissionType = TypeCode::MainForce;
        m.Target = kBombedCity;
        m.Endurance = 30;
    }

    Mission& Raid() { return g->Missions[kBombingRaid]; }

    // The dice hand out exactly these values; DiceLeft tells how many were not drawn.
    void Script(std::vector<double> values) { script_ = ScriptDice(*g, std::move(values)); }
    // script_ is set only by Script (or Bomb), so call this after one of them.
    std::size_t DiceLeft() const { return script_->Remaining(); }

    AircraftType& Type(int id, int16_t range, int16_t rangeMin, float bomb, float bombMin)
    {
        // Writable() is used because the aircraft table is edited in place, and the bombing reads
        // the edited entry.
        AircraftType& t = g->AircraftTypes.Writable()[id];
        t.RANGE = range;
        t.RANGEMIN = rangeMin;
        t.BOMB = bomb;
        t.BOMBMIN = bombMin;
        return t;
    }

    // A squadron of `ready` aircraft flying with the raid, at full morale and experience.
    Unit& Squadron(int u, int ready, int type = kHeavy)
    {
        // Reusing a unit number replaces that squadron entirely, so a loop that calls this each
        // case flies only one squadron per slot.
        Unit& s = g->Units[u];
        s.Active = 1;
        s.Side = SideCode::British;
        s.SlotType1 = static_cast<int16_t>(type);
        s.Ready1 = static_cast<int16_t>(ready);
        s.Morale = 100;
        s.Experience = 100;
        s.ArrivalTurn = 1;
        s.DepartureTurn = 44;
        s.Mission = kBombingRaid;
        // Every call adds `ready` to the raid's Aircraft, even when it replaces an existing unit.
        // Tests that rebuild squadrons reset Aircraft to 0 first, keeping the creep divisor equal
        // to the aircraft actually sent.
        Raid().Aircraft = static_cast<int16_t>(Raid().Aircraft + ready);
        return s;
    }

    void Bomb(std::vector<double> values)
    {
        Script(std::move(values));
        // The dice are replaced before each call, so a test can bomb again with a fresh script.
        // All other state carries over.
        Bombing_Results(*g, kBombingRaid);
    }

    // The night's message lines, oldest first.
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> lines;
        // Slots 1 to 50 are read in index order, and unused slots are skipped.
        for (int i = 1; i <= 50; ++i) {
            if (g->MessageLines[i].InUse != 0) lines.push_back(g->MessageLines[i].Text);
        }
        return lines;
    }
    // The last message line that begins with `start` after the clock.
    std::string LastListed(const std::string& start) const
    {
        std::string found;
        for (const std::string& line : Listed()) {
            // The first seven characters are the clock prefix "1600:  ". A line shorter than that
            // is compared from its end, so it never matches. The returned line keeps its clock,
            // and the result is empty when nothing matches.
            if (line.substr(std::min<std::size_t>(7, line.size())).starts_with(start)) found = line;
        }
        return found;
    }

private:
    ScriptedSource* script_ = nullptr;
};

// ---- Bomb load ----

TEST_F(Bombing, BombLoadFollowsTheRouteLength)
{
    // Type 5 is given a two-to-four ton table, yet the cases expect one ton per aircraft at any
    // route.
    Type(20, 60, 30, 4.0f, 2.0f);
    Type(5, 60, 30, 4.0f, 2.0f);  // the one-ton type, whatever its table says
    Type(21, 30, 30, 3.0f, 1.0f);  // RANGE not above RANGEMIN

    struct Case {
        int type;
        int endurance;
        int expected;  // ten aircraft ready
    };
    // With RANGEMIN 30, RANGE 60, BOMB 4 and BOMBMIN 2, the load falls linearly past RANGEMIN. A
    // route of 45 gives 4 - 2 x 15/30 = 3 tons, so ten aircraft carry 30. A route of 150 gives 4 -
    // 2 x 120/30 = -4 tons, so ten carry -40, with no floor.
    const Case cases[] = {
        {20, 30, 40},   // exactly RANGEMIN: BOMB
        {20, 20, 40},   // shorter: still BOMB
        {20, 60, 20},   // RANGE: BOMBMIN
        {20, 45, 30},   // half way
        {20, 75, 10},   // beyond RANGE: below BOMBMIN (h = -0.5)
        {20, 150, -40}, // far beyond: a negative load
        {5, 200, 10},   // one ton an aircraft at any range
        {21, 50, 30},   // no range scale: the full BOMB
    };
    for (const Case& c : cases) {
        // The same unit 40 is rebuilt each case, so only the current type flies.
        Squadron(40, 10, c.type);
        Raid().Endurance = static_cast<int16_t>(c.endurance);
        EXPECT_EQ(Raid_Bomb_Load(*g, kBombingRaid, kLoadReady), c.expected) << "type " << c.type << ", route " << c.endurance;
    }
}

TEST_F(Bombing, BombLoadRoundsPerSquadronWeighsTheFlyingAndKnowsTwoModes)
{
    Type(22, 60, 30, 0.5f, 0.5f);
    // 0.5 ton times 5 aircraft is 2.5, rounded to 2 for each squadron. Two squadrons therefore
    // give 4, where rounding the 5-ton total would give 5.
    Squadron(40, 5, 22);  // 2.5 tons rounds to 2
    Squadron(41, 5, 22);  // and again
    EXPECT_EQ(Raid_Bomb_Load(*g, kBombingRaid, kLoadReady), 4) << "2 + 2, not the rounded 5";

    // Setting Mission to 0 takes unit 41 out of the raid, leaving unit 40 as the only carrier of
    // raid 31.
    Squadron(41, 0).Mission = 0;
    Unit& flying = Squadron(40, 10, kHeavy);
    flying.Damaged1 = 2;
    flying.Experience = 80;
    flying.Morale = 50;
    // Unit 42 belongs to mission 32, so neither load mode counts it.
    Squadron(42, 3).Mission = 32;  // another raid's squadron
    EXPECT_EQ(Raid_Bomb_Load(*g, kBombingRaid, kLoadReady), 10);
    // The flying load counts ready plus damaged aircraft (10 + 2) and scales by experience and
    // morale. 12 x 0.8 x 0.5 = 4.8 rounds to 5, while the ready load counts only the 10 ready.
    EXPECT_EQ(Raid_Bomb_Load(*g, kBombingRaid, kLoadFlying), 5) << "12 aircraft x 0.8 x 0.5 = 4.8";
    // Only the two named load modes give a load; any other mode value, here 3 and 0, yields 0.
    EXPECT_EQ(Raid_Bomb_Load(*g, kBombingRaid, 3), 0);
    EXPECT_EQ(Raid_Bomb_Load(*g, kBombingRaid, 0), 0);
}

// ---- The whole report ----

TEST_F(Bombing, AMainForceBombingReportsEveryStepInOrder)
{
    OpenDiary();
    g->GameType = 2;  // a host, so the peer's messages can be read
    g->MainForceBombModifier = 10;
    g->BombingHandicap = -10;
    // Each setting moves one step of the chain: modifier +10%, handicap -10%, weather 0.8, and
    // accuracy level 2 for a 0.9 factor.
    g->BombingWeather = 80;
    g->BombingAccuracy = 2;
    g->Targets[kBombedCity].InitialSize = 1000;
    g->Targets[kBombedCity].CurrentSize = 800;
    Type(20, 60, 30, 4.0f, 2.0f);
    Type(21, 80, 40, 2.0f, 1.0f);
    Raid().Endurance = 40;  // 3.33 tons a Lancaster, 2 a Mosquito
    // On a route of 40, type 20 carries 4 - 2 x 10/30 = 3.33 tons, so 60 ready aircraft give 200.
    // Type 21's RANGEMIN is 40, so its 13 aircraft carry the full 2 tons, giving 26.
    Unit& main = Squadron(31, 60, 20);
    main.Damaged1 = 2;
    main.Experience = 90;
    main.Morale = 80;
    Squadron(94, 13, 21);
    // This overrides the 73 summed by Squadron. With 2 + 1 lost and 1 damaged, creep scales by 1 -
    // 4/75. The losses also give the report's 3 destroyed and 1 damaged.
    Raid().Aircraft = 75;
    Raid().LostFlak = 2;
    Raid().LostNf = 1;
    Raid().DamFlak = 1;

    // 122 tons with a roll of 6 gives 50 acres. That takes the city from 800 to 750 standing, or
    // 25% of its 1000.
    Bomb({D6(6)});

    // ready 200 + 26 = 226; flying 149 + 26 = 175; x 1.1 = 192; creep 192 x (1 - 4/75) = 181.76;
    // x 0.9 = 163; weather 0.8: 130; accuracy 0.9: 117; 13 Pathfinder aircraft 1.05: 122.
    const std::vector<std::string> diary{
        kPlusLine,
        "Bombers attack Essen!",
        "Destroyed Bombers:  3",
        "Damaged Bombers:  1",
        "Bombs Dropped: ",
        "   Total: 226 tons",
        "   Adjusted for Squadron Effectiveness:  192 tons",
        "   Adjusted for Creep:  182 tons",
        "   Adjusted for Game Difficulty Level:  163 tons",
        "   Adjusted for Weather:  130 tons",
        "   Adjusted for Accuracy:  117 tons",
        "   Adjusted for Pathfinders:  122 tons ",
        "   Final Adjusted Number of Bombs:  122",
        "   Die Roll:  6",
        "   Bomb Damage to City:  50 acres destroyed!",
        "   Total Damage to City:  25%",
        "   Accurate bombing raises RAF aircrew morale by 5%!",
        kPlusLine,
    };
    EXPECT_EQ(DiaryLines(), diary);

    // The message list holds the same lines but those for the diary alone.
    std::vector<std::string> listed;
    // The plus borders, the final-bombs line and the total-damage line appear in the diary but not
    // among the listed messages. Every listed line carries the clock prefix.
    for (const std::string& line : diary) {
        if (line == kPlusLine || line.starts_with("   Final") || line.starts_with("   Total Damage")) continue;
        listed.push_back("1600:  " + line);
    }
    EXPECT_EQ(Listed(), listed);

    // Index 12 is the recorded message expected right after the Pathfinder line, and it matches
    // the text the clip test finds sent before the bomb-run clip.
    EXPECT_EQ(fakes.network.Texts(kRecordedMessage)[12], "242\xA6 7\xA6") << "after the Pathfinder line";
    EXPECT_EQ(fakes.network.Texts(kLiveMessage), std::vector<std::string>{"130\xA6 7\xA6 750\xA6 25\xA6 31\xA6 50\xA6"});
    EXPECT_TRUE(fakes.notifications.calls.Contains("TargetBombed 7"));

    const Target& city = g->Targets[kBombedCity];
    // CurrentSize drops by the 50 acres, and Condition stores the destroyed share of InitialSize:
    // 250 of 1000 is 25.
    EXPECT_EQ(city.CurrentSize, 750);
    EXPECT_EQ(city.Condition, 25);
    EXPECT_EQ(city.TimesBombed, 1);
    EXPECT_EQ(g->AreaDestroyed, 50);
    EXPECT_EQ(g->AcresKeyTargets, 50);
    EXPECT_EQ(g->MainForceDieSum, 6);
    EXPECT_EQ(g->MainForceDieCount, 1);
    // A roll of 6 counts as accurate bombing. Unit 31 rises from 80 to 85, while unit 94 stays at
    // its cap of 100.
    EXPECT_EQ(g->Units[31].Morale, 85);
    EXPECT_EQ(g->Units[94].Morale, 100);
    EXPECT_GT(fakes.notifications.calls.IndexOf("CityDamaged 7"), fakes.notifications.calls.IndexOf("TargetBombed 7"));

    // After bombing, the raid's perceived target, type and confidence match the real ones.
    const Mission& m = Raid();
    EXPECT_EQ(m.BombResult, 50);
    EXPECT_EQ(m.HasBombed, 1);
    EXPECT_EQ(m.Identified, 1);
    EXPECT_EQ(m.PerceivedTarget, kBombedCity);
    EXPECT_EQ(m.TargetConfidence, 100);
    EXPECT_EQ(m.PerceivedType, TypeCode::MainForce);
}

TEST_F(Bombing, TheBombsAreSentThenTheBombRunClipAndTheBurstShown)
{
    g->GameType = 2;
    // Here the clip and the burst are shown. The tick interval is raised above the constructor's
    // 200, and videos and the player side are set.
    g->TickInterval = 1000;
    g->VideosOn = -1;
    g->PlayerSide = 1;
    Squadron(40, 100);
    Bomb({D6(3)});
    // The lambda returns the index of the first logged call starting with `prefix`, or -1. A
    // missing clip or burst therefore fails the ordering checks below.
    auto first = [&](std::string_view prefix) {
        const auto& entries = fakes.calls.Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].starts_with(prefix)) return static_cast<int>(i);
        }
        return -1;
    };
    const int sent = first("Send 6 \"242\xA6 7\xA6\"");
    const int clip = first("OpenClip \"\\video\\BombRun.avi\"");
    const int burst = first("Show_Bomb_Burst 400 220");
    EXPECT_GE(sent, 0);
    EXPECT_LT(sent, clip);
    EXPECT_LT(clip, burst);
    // The die-roll report line is sent only after the burst is drawn at the city's X and Y.
    EXPECT_LT(burst, first("Send 6 \"250\xA6" "0\xA6   Die Roll:  3\xA6\""));
}

// ---- The acres table and the firestorm ----

TEST_F(Bombing, AcresByTonnageAndRoll)
{
    struct Case {
        int tons;
        int roll;
        int acres;
    };
    // Each row is tons, roll and acres. The city is far larger than any result, so BombResult is
    // the table value and never the standing area.
    const Case cases[] = {
        {1, 1, 1},     {50, 6, 12},    {51, 1, 3},     {100, 4, 15},   {249, 6, 50},
        {250, 1, 55},  {499, 3, 112},  {600, 6, 420},  {750, 6, 490},  {999, 5, 310},
        {1000, 2, 235}, {2999, 6, 1050}, {3000, 1, 400}, {9999, 6, 1120}, {10000, 6, 0},
    };
    g->Targets[kBombedCity].InitialSize = 30000;
    for (const Case& c : cases) {
        g->Targets[kBombedCity].CurrentSize = 30000;
        // Victory level 5 raises the firestorm threshold to 650, so rows under 650 acres draw a
        // single die.
        g->VictoryLevel = 5;  // threshold 650: below it no second die
        Raid().Aircraft = 0;
        Squadron(40, c.tons);
        std::vector<double> dice{D6(c.roll)};
        // Rows of 650 acres or more also throw the firestorm die. A 1 starts no fire, so the acres
        // stay as the table gives them.
        if (c.acres >= 650) dice.push_back(D6(1));  // the firestorm die, no fire
        Bomb(dice);
        EXPECT_EQ(Raid().BombResult, c.acres) << c.tons << " tons, roll " << c.roll;
        // No dice left shows that the bombing drew exactly one or two values, matching the
        // threshold rule.
        EXPECT_EQ(DiceLeft(), 0u) << c.tons << " tons, roll " << c.roll;
    }
}

TEST_F(Bombing, TheFirestormDieIsThrownOnlyOverItsThreshold)
{
    struct Case {
        int tons;  // before the difficulty adjustment
        int16_t handicap;
        int16_t victoryLevel;
        int16_t standing;
        int acres;
        bool firestormDie;
    };
    // By these rows, the threshold is 500 acres. It becomes 650 when the victory level is 5 or the
    // handicap is below 0. The city must have more than 500 acres standing, and 500 exactly is not
    // enough.
    const Case cases[] = {
        {750, 0, 3, 1000, 490, false},   // 490 acres: below 500
        {1250, 0, 3, 1000, 630, true},   // 630 acres on a city of 1000
        {1250, 0, 5, 1000, 630, false},  // the British are winning: 650
        {1263, -1, 3, 1000, 630, false}, // a handicap below 0: 650 (0.99 x 1263 = 1250)
        {1250, 0, 3, 500, 500, false},   // the city must have more than 500 standing
        {1250, 0, 3, 501, 501, true},
    };
    for (const Case& c : cases) {
        g->Targets[kBombedCity].CurrentSize = c.standing;
        g->BombingHandicap = c.handicap;
        g->VictoryLevel = c.victoryLevel;
        // The die tallies are cleared each case, so the sum and count show whether this raid threw
        // a second die.
        g->MainForceDieSum = 0;
        g->MainForceDieCount = 0;
        Raid().Aircraft = 0;
        Squadron(40, c.tons);
        std::vector<double> dice{D6(6)};
        // A 5 on the firestorm die lights no fire here, since the acres stay at the first die's
        // value.
        if (c.firestormDie) dice.push_back(D6(5));
        Bomb(dice);
        EXPECT_EQ(Raid().BombResult, c.acres) << c.tons << " tons";
        EXPECT_EQ(g->MainForceDieCount, c.firestormDie ? 2 : 1) << c.tons << " tons";
        EXPECT_EQ(g->MainForceDieSum, c.firestormDie ? 11 : 6) << c.tons << " tons";
        EXPECT_EQ(DiceLeft(), 0u);
    }
}

TEST_F(Bombing, AFirestormDoublesTheAcresAndRaisesTheMoraleOfTheRaidAndTheLuftwaffe)
{
    OpenDiary();
    // Phase 20 is the night, when the firestorm's sound is also echoed into the record.
    g->GamePhase = 20;  // the night: sounds are echoed into the record
    g->Targets[kBombedCity].InitialSize = 1000;
    g->Targets[kBombedCity].CurrentSize = 1000;
    // 1250 tons rolling 6 gives 630 acres on a 1000-acre city, which is over the 500 threshold. A
    // 6 on the second die doubles the result to 1260.
    Squadron(40, 1250).Morale = 80;
    // This British unit is available but on no mission, so neither morale rise reaches it.
    Unit& idle = Squadron(41, 0);  // available but at home
    idle.Mission = 0;
    idle.Morale = 70;
    // The Luftwaffe units are copies of the idle unit with its 70 morale. Only those still present
    // in week 10 gain the 10.
    Unit& gruppe = g->Units[1];
    gruppe = idle;
    gruppe.Side = SideCode::German;
    Unit& gone = g->Units[2];
    gone = gruppe;
    gone.DepartureTurn = 9;  // left before this week
    Unit& veteran = g->Units[3];
    veteran = gruppe;
    veteran.Morale = 95;

    Bomb({D6(6), D6(6)});

    // Doubling applies before the cap, so the city loses all 1000 standing acres and its condition
    // reads 100.
    EXPECT_EQ(Raid().BombResult, 1000) << "1260 acres, but only 1000 stand";
    EXPECT_EQ(g->AreaDestroyed, 1000);
    EXPECT_EQ(g->Targets[kBombedCity].CurrentSize, 0);
    EXPECT_EQ(g->Targets[kBombedCity].Condition, 100);
    // The two +5 rises add up, one for a roll of 6 and one for the firestorm, taking 80 to 90.
    EXPECT_EQ(g->Units[40].Morale, 90) << "+5 for the accurate bombing, +5 for the fire";
    EXPECT_EQ(idle.Morale, 70);
    EXPECT_EQ(gruppe.Morale, 80);
    EXPECT_EQ(gone.Morale, 70);
    // 95 + 10 is capped at 100.
    EXPECT_EQ(veteran.Morale, 100);
    const auto recorded = Transcript();
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "240\xA6 13\xA6"), 1) << "the firestorm's sound";
    EXPECT_EQ(g->MainForceDieSum, 12);
    EXPECT_EQ(g->MainForceDieCount, 2);

    const auto lines = DiaryLines();
    // After the die roll, the firestorm line comes before the damage line, and the RAF and
    // Luftwaffe morale lines follow.
    const std::vector<std::string> tail(lines.end() - 8, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "   Die Roll:  6",
                        "   Bombing creates a Firestorm in Essen",
                        "   Bomb Damage to City:  1000 acres destroyed!",
                        "   Total Damage to City:  100%",
                        "   Accurate bombing raises RAF aircrew morale by 5%!",
                        "   Firestorm raises RAF aircrew morale by 5%!",
                        "   Firestorm raises Luftwaffe aircrew morale by 10%!",
                        kPlusLine,
                    }));
}

TEST_F(Bombing, ACityLosesNoMoreThanStands)
{
    g->Targets[kBombedCity].CurrentSize = 300;
    // AreaDestroyed accumulates across raids: 1000 earlier plus the 300 this raid can still take.
    g->AreaDestroyed = 1000;
    Squadron(40, 750);
    Bomb({D6(6)});
    // 750 tons rolling 6 gives 490 acres, but only 300 stand, so the result, the city and the
    // tally all use 300.
    EXPECT_EQ(Raid().BombResult, 300);
    EXPECT_EQ(g->Targets[kBombedCity].CurrentSize, 0);
    EXPECT_EQ(g->AreaDestroyed, 1300);
}

// ---- Morale ----

TEST_F(Bombing, PoorBombingLowersMoraleButNotBelow65AndAccurateBombingRaisesItTo100)
{
    OpenDiary();
    // A roll of 1 counts as poor bombing. Each raid unit loses 5 but ends no lower than 65, and a
    // unit already below 65 is raised to it.
    Squadron(40, 60).Morale = 60;
    Squadron(41, 30).Morale = 80;
    Squadron(42, 10).Morale = 67;
    // Squadron added this unit's 10 aircraft to the raid's count before Mission was changed. Its
    // morale is still left alone, because it no longer flies with raid 31.
    Unit& other = Squadron(43, 10);
    other.Mission = 32;
    other.Morale = 90;
    // The second-to-last diary line is the morale line, since the closing plus row comes last.
    Bomb({D6(1)});
    EXPECT_EQ(g->Units[40].Morale, 65) << "already below 65: lifted to it";
    EXPECT_EQ(g->Units[41].Morale, 75);
    EXPECT_EQ(g->Units[42].Morale, 65);
    EXPECT_EQ(other.Morale, 90);
    EXPECT_EQ(DiaryLines().end()[-2], "   Poor bombing reduces RAF aircrew morale by 5%!");

    // Bombing again carries on from the first raid's state. Only unit 41's morale is reset, and 98
    // + 5 is capped at 100.
    g->Units[41].Morale = 98;
    Bomb({D6(6)});
    EXPECT_EQ(g->Units[41].Morale, 100);
}

// ---- Which raid gets which adjustment ----

TEST_F(Bombing, ASpoofRaidSkipsTheMainForceStepsAndCountsAsAnotherRaid)
{
    OpenDiary();
    Raid().MissionType = TypeCode::Spoof;
    Raid().Target = 3;
    // Target 3 becomes a copy of the city, so the spoof bombs a city that is not the Main Force's.
    g->Targets[3] = g->Targets[kBombedCity];
    g->MainForceBombModifier = 50;
    g->BombingHandicap = 20;
    g->BombingAccuracy = 0;
    g->BombingWeather = 90;
    // A 50% modifier, a handicap of 20, accuracy 0, five losses and 30 marker aircraft would all
    // move a Main Force total. The chain below shows none of them, leaving only weather.
    Squadron(40, 300);
    Raid().LostFlak = 5;
    Squadron(94, 30, kMarker);

    Bomb({D6(3)});

    const auto lines = DiaryLines();
    const std::vector<std::string> chain(lines.begin() + 6, lines.begin() + 10);
    EXPECT_EQ(chain, (std::vector<std::string>{
                         "   Adjusted for Squadron Effectiveness:  300 tons",
                         "   Adjusted for Weather:  270 tons",
                         "   Final Adjusted Number of Bombs:  270",
                         "   Die Roll:  3",
                     }));
    // 270 tons rolling 3 lands in the 250 to 499 band, which gives 112 acres.
    EXPECT_EQ(Raid().BombResult, 112);
    EXPECT_EQ(g->OtherRaidDieSum, 3);
    EXPECT_EQ(g->OtherRaidDieCount, 1);
    EXPECT_EQ(g->MainForceDieCount, 0);
    EXPECT_EQ(g->AreaDestroyed, 112);
    // The spoof's acres join AreaDestroyed and its die joins the other-raid tallies, but the
    // target tallies stay at 0.
    EXPECT_EQ(g->AcresTarget3, 0) << "only the Main Force counts towards the target tallies";
}

TEST_F(Bombing, PathfindersInTheRaidSharpenTheAim)
{
    struct Case {
        int ready;
        int damaged;
        int tons;
    };
    // Unit 40 gives 100 tons and the markers add none, so each row reads the Pathfinder factor
    // directly. Ready plus damaged Pathfinder aircraft are counted: 12 gives no factor, 13 gives
    // 1.05, 25 gives 1.10 and 49 gives 1.20.
    const Case cases[] = {{0, 0, 100}, {12, 0, 100}, {12, 1, 105}, {24, 0, 105}, {25, 0, 110}, {48, 0, 114}, {49, 0, 120}};
    // 48 aircraft: Int(100 x 1.15), and 1.15 is a shade under itself in binary: 114.
    for (const Case& c : cases) {
        Raid().Aircraft = 0;
        Squadron(40, 100);
        // Unit 95 is rebuilt each case, and Aircraft was reset, so only this row's Pathfinders
        // count.
        Squadron(95, c.ready, kMarker).Damaged1 = static_cast<int16_t>(c.damaged);
        Bomb({D6(2)});
        EXPECT_EQ(LastListed("   Adjusted for Pathfinders"), "1600:     Adjusted for Pathfinders: " + Str(c.tons) + " tons ")
            << c.ready << " ready, " << c.damaged << " damaged";
    }
}

TEST_F(Bombing, CreepWithoutAircraftLeavesTheTonnageAndEveryStepKeepsAtLeastOneTon)
{
    Squadron(40, 100);
    Raid().Aircraft = 0;
    Raid().LostFlak = 10;
    // With no aircraft in the raid, creep cannot be scaled by a loss share, and the 100 tons pass
    // through unchanged.
    Bomb({D6(2)});
    EXPECT_EQ(LastListed("   Adjusted for Creep"), "1600:     Adjusted for Creep:  100 tons");

    // Losses beyond the raid's strength, a poor crew and a great handicap: never below one ton.
    Raid().Aircraft = 10;
    // 30 lost out of 10 would make the creep factor negative. The handicap, weather and accuracy
    // factors would then push the total to 0 or below, yet each step reports at least one ton.
    Raid().LostFlak = 30;
    g->BombingHandicap = -99;
    g->BombingWeather = 1;
    g->BombingAccuracy = 99;  // no such level: factor 0
    Bomb({D6(2)});
    const auto list = Listed();
    // Listed holds both raids' lines, oldest first. Counting from the end skips the die-roll and
    // damage lines, since a roll of 2 adds no morale line.
    const std::vector<std::string> chain(list.end() - 7, list.end() - 2);
    EXPECT_EQ(chain, (std::vector<std::string>{
                         "1600:     Adjusted for Creep:  1 tons",
                         "1600:     Adjusted for Game Difficulty Level:  1 tons",
                         "1600:     Adjusted for Weather:  1 tons",
                         "1600:     Adjusted for Accuracy:  1 tons",
                         "1600:     Adjusted for Pathfinders:  1 tons ",
                     }));
    // One ton with a roll of 2 still takes 3 acres.
    EXPECT_EQ(Raid().BombResult, 3) << "1 ton, roll 2";
}

// ---- The campaign's tallies ----

TEST_F(Bombing, AcresCountTowardsTheTargetTallies)
{
    // Each row gives the target, mission type, demanded target and expected tallies for target 3,
    // the key targets and target 31.
    struct Case {
        int target;
        int16_t type;
        int16_t demanded;
        int32_t target3, key, target31;
    };
    // 100 tons rolling 4: 15 acres.
    const Case cases[] = {
        {3, TypeCode::MainForce, 0, 15, 0, 0},   {7, TypeCode::MainForce, 0, 0, 15, 0},
        {33, TypeCode::MainForce, 0, 0, 15, 0},  {31, TypeCode::MainForce, 31, 0, 0, 15},
        {31, TypeCode::MainForce, 3, 0, 0, 0},   {3, TypeCode::Pathfinder, 0, 0, 0, 0},
        {12, TypeCode::MainForce, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        g->AreaDestroyed = g->AcresTarget3 = g->AcresKeyTargets = g->AcresTarget31 = 0;
        g->DemandedTarget = c.demanded;
        // Each target slot gets a copy of the city, so every row bombs a city and makes 15 acres.
        // Only the tallies differ.
        g->Targets[c.target] = g->Targets[kBombedCity];
        Raid().Target = static_cast<int16_t>(c.target);
        Raid().MissionType = c.type;
        Raid().Aircraft = 0;
        Squadron(40, 100);
        Bomb({D6(4)});
        // The acres always reach AreaDestroyed. Target 3 goes to its own tally, 7 and 33 count as
        // key targets, and 31 counts only while it is the demanded target. A non-Main Force raid
        // reaches none of the three tallies.
        EXPECT_EQ(g->AreaDestroyed, 15) << "target " << c.target;
        EXPECT_EQ(g->AcresTarget3, c.target3) << "target " << c.target;
        EXPECT_EQ(g->AcresKeyTargets, c.key) << "target " << c.target;
        EXPECT_EQ(g->AcresTarget31, c.target31) << "target " << c.target;
    }
}

// ---- An airfield ----

TEST_F(Bombing, AnIntruderWrecksAPercentageOfTheAirfieldWorseUnderLowCloud)
{
    struct Case {
        int tons;
        int16_t lowCloud;
        int roll;
        int percent;
        int16_t worsened;
    };
    // Each row is tons, low cloud, thrown roll, percent and the roll after cloud. By these rows,
    // cloud 3 lowers a 4 to 3 and cloud 4 lowers a 2 to 1, a 1 stays 1, and cloud 1 or 2 leaves
    // the roll alone.
    const Case cases[] = {
        {70, 3, 4, 15, 3}, {40, 4, 2, 5, 1}, {40, 4, 1, 5, 1}, {32, 1, 6, 15, 6},
        {33, 2, 1, 5, 1},  {96, 1, 6, 30, 6}, {97, 1, 6, 40, 6}, {1, 3, 2, 3, 1},
    };
    Raid().MissionType = TypeCode::Intruder;
    Raid().Target = kBombedAirfield;
    for (const Case& c : cases) {
        // Condition is restored each case, so the loss equals the percent.
        g->Targets[kBombedAirfield].Condition = 100;
        g->LowCloud = c.lowCloud;
        g->OtherRaidDieSum = 0;
        Raid().Aircraft = 0;
        Squadron(40, c.tons);
        Bomb({D6(c.roll)});
        EXPECT_EQ(Raid().BombResult, c.percent) << c.tons << " tons, cloud " << c.lowCloud << ", roll " << c.roll;
        EXPECT_EQ(g->Targets[kBombedAirfield].Condition, 100 - c.percent);
        // The roll worsened by cloud is left in the shared dice state, while the other-raid tally
        // records the roll as thrown.
        EXPECT_EQ(g->dice.DieRoll, c.worsened);
        EXPECT_EQ(g->OtherRaidDieSum, c.roll) << "the tallies keep the roll as thrown";
    }
    // Every one of the eight cases counts as one more bombing of the airfield.
    EXPECT_EQ(g->Targets[kBombedAirfield].TimesBombed, 8);
}

TEST_F(Bombing, AnAirfieldReportsItsStateAndGoesNoLowerThanNothing)
{
    OpenDiary();
    g->GameType = 2;
    Raid().MissionType = TypeCode::Intruder;
    Raid().Target = kBombedAirfield;
    g->Targets[kBombedAirfield].Condition = 10;
    Squadron(40, 100);
    Bomb({D6(6)});
    // 100 tons rolling 6 wrecks 40%, but the condition stops at 0 from 10.
    EXPECT_EQ(g->Targets[kBombedAirfield].Condition, 0);
    const auto lines = DiaryLines();
    const std::vector<std::string> tail(lines.end() - 5, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "   Final Adjusted Number of Bombs:  100",
                        "   Die Roll:  6",
                        "   Bomb Damage:  40% destroyed!",
                        "   Current Airfield Status:  0%",
                        kPlusLine,
                    }));
    // The live message is sent for an airfield too, since GameType 2 is a host.
    EXPECT_EQ(fakes.network.Texts(kLiveMessage), std::vector<std::string>{"130\xA6 60\xA6" "0\xA6 0\xA6 31\xA6 40\xA6"});
    EXPECT_TRUE(fakes.notifications.calls.Contains("AirfieldDamaged " + std::to_string(kBombedAirfield)));
    EXPECT_EQ(Raid().PerceivedType, TypeCode::Intruder);
    EXPECT_EQ(Raid().PerceivedTarget, kBombedAirfield);
}

// ---- Nothing to bomb, nothing dropped, nothing sent ----

TEST_F(Bombing, ARaidWhoseAircraftCarryUnderATonOnlyReportsIt)
{
    OpenDiary();
    // Zero ready and three damaged gives a ready total of 0 tons, so the report stops at "No bombs
    // were dropped!" and closes with no border.
    Squadron(40, 0).Damaged1 = 3;
    GameState before = *g;
    Bomb({});
    const auto lines = DiaryLines();
    EXPECT_EQ(lines, (std::vector<std::string>{kPlusLine, "Bombers attack Essen!", "Destroyed Bombers:  0",
                                               "Damaged Bombers:  0", "Bombs Dropped: ", "   Total: 0 tons",
                                               "No bombs were dropped!"}));
    // The message and transcript fields are copied from the result, so the comparison checks every
    // other field.
    before.MessageLines = g->MessageLines;
    before.LastMessageLine = g->LastMessageLine;
    before.TurnTranscript = g->TurnTranscript;
    before.TranscriptCount = g->TranscriptCount;
    EXPECT_TRUE(SameState(*g, before)) << "nothing but the report changes";
    // The message sent before the bomb-run clip is never recorded when nothing drops.
    for (const std::string& text : Transcript()) EXPECT_FALSE(text.starts_with("242")) << text;
}

TEST_F(Bombing, ARaidWithoutATargetDoesNothing)
{
    OpenDiary();
    Squadron(40, 100);
    // Target 0, a negative target and 101 each return before any report, dice draw or state
    // change.
    for (int16_t target : {0, -1, 101}) {
        Raid().Target = target;
        GameState before = *g;
        Bomb({});
        EXPECT_TRUE(SameState(*g, before)) << "target " << target;
    }
    EXPECT_TRUE(DiaryLines().empty());
}

TEST_F(Bombing, ANetworkClientTellsNoTargetDamage)
{
    // GameType 3 is a network client. It changes its own city and records the bomb message, but
    // sends no live damage message.
    g->GameType = 3;
    Squadron(40, 100);
    Bomb({D6(4)});
    EXPECT_TRUE(fakes.network.Texts(kLiveMessage).empty());
    // 100 tons rolling 4 takes 15 acres, just as on a host.
    EXPECT_EQ(g->Targets[kBombedCity].CurrentSize, 2000 - 15);
    std::vector<std::string> recorded = fakes.network.Texts(kRecordedMessage);
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), "242\xA6 7\xA6"), recorded.end());
}

}  // namespace
}  // namespace kav::testing
