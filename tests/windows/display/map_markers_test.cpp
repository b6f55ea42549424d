// The maps' campaign pictures: city damage, the world map's mission markers and the range ring.
#include "windows/display/map_markers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/fakes/recording_services.h"

namespace kav {
namespace {

using namespace frmKAV;

class MapMarkers : public ::testing::Test {
protected:
    MapMarkers()
    {
        g.services = fakes.AsServices();
        // The large map is 1783 wide and the world map 100, so world-map markers sit at a map
        // position divided by 17.83. WorldMapMarkersShowWhatThePlayerMaySee uses the same ratio
        // for k.
        WindowControls(w).SetSize(picMap, 1783, 1588);
        WindowControls(w).SetSize(picWorld, 100, 89);
    }

    // A city `percent` destroyed in target slot n.
    void City(int n, int percent)
    {
        g.Targets[n].Kind = KindCode::City;
        g.Targets[n].InitialSize = 100;
        // For example, 40 percent gives a current size of 60 of 100. A negative percent gives more
        // than the initial size: -5 gives 105.
        g.Targets[n].CurrentSize = static_cast<int16_t>(100 - percent);
    }

    // Filters the control's recorded drawing list down to one figure type, keeping the drawn
    // order. This lets boxes, circles and arcs on the same picture be counted apart.
    template <class F>
    std::vector<F> Drawn(ControlId box) const
    {
        std::vector<F> out;
        for (const Figure& f : w.State(box).drawing)
            if (const F* figure = std::get_if<F>(&f)) out.push_back(*figure);
        return out;
    }

    fakes::FakeServices fakes;
    // The member order matters here: `fakes` is built before `w` binds to its window, and `game`
    // before `g` refers to it.
    fakes::FakeMainWindow& w = fakes.mainWindow;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
};

TEST_F(MapMarkers, CityPicturesByDamageBandInBothModes)
{
    struct Case {
        int percent;
        const char* normal;  // mode 0
        const char* damage;  // mode 1
    };
    // Damage bands in mode 1: 0–10 percent gives city1, 11–40 city2, 41–90 city3 and 91–100 city4.
    // Mode 0 keeps plain "city" below 91 and also shows city4 from 91. The -5 case (a city larger
    // than at the start) falls in the lowest band.
    const Case cases[] = {
        {0, "city", "city1"},   {10, "city", "city1"},  {11, "city", "city2"},  {40, "city", "city2"},
        {41, "city", "city3"},  {90, "city", "city3"},  {91, "city4", "city4"}, {100, "city4", "city4"},
        {-5, "city", "city1"},
    };
    g.PlayerSide = SideCode::German;
    for (int mode : {0, 1}) {
        // Cases fill target slots 1 to 9, leaving slot 0 untouched. Writing them again for each
        // mode keeps both passes on the same data.
        for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) City(i + 1, cases[i].percent);
        Show_Cities(g, mode);
        for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
            const std::string name = mode == 0 ? cases[i].normal : cases[i].damage;
            // Overview icons use the same picture name with "small" in front, such as smallcity2.
            const std::string small = "small" + name;
            EXPECT_EQ(w.Picture(imgTarget[i + 1]), "\\icons\\" + name + ".bmp") << cases[i].percent << "% mode " << mode;
            EXPECT_EQ(w.Picture(imgTarget2[i + 1]), "\\icons\\" + small + ".bmp") << cases[i].percent << "% mode " << mode;
        }
    }
    // Only cities are touched; another mode touches nothing.
    g.Targets[20].Kind = KindCode::Airfield;
    // Slot 20 is an airfield, and it gets no picture even though Show_Cities ran over it.
    Show_Cities(g, 0);
    EXPECT_FALSE(w.Picture(imgTarget[20]).has_value());
    const size_t calls = fakes.calls.Entries().size();
    Show_Cities(g, 2);
    // Mode 2 makes no service calls at all, counted through the recorder's entries.
    EXPECT_EQ(fakes.calls.Entries().size(), calls);
}

TEST_F(MapMarkers, TheDemandedCityIsMarkedForTheBritishPlayerOnly)
{
    // City 7 is in the top damage band, which would be city4. The demand marker city6 replaces
    // that in both modes.
    City(7, 95);
    City(8, 20);
    g.DemandedTarget = 7;
    g.PlayerSide = SideCode::British;
    for (int mode : {0, 1}) {
        Show_Cities(g, mode);
        EXPECT_EQ(w.Picture(imgTarget[7]), "\\icons\\city6.bmp") << mode;
        EXPECT_EQ(w.Picture(imgTarget2[7]), "\\icons\\smallcity6.bmp") << mode;
    }
    // The marker needs both a British player and a demanded slot. A German player with slot 7
    // demanded, or a British player with none demanded (0), gets the plain damage pictures.
    for (auto [side, demanded] : {std::pair{SideCode::German, int16_t{7}}, std::pair{SideCode::British, int16_t{0}}}) {
        g.PlayerSide = side;
        g.DemandedTarget = demanded;
        Show_Cities(g, 1);
        EXPECT_EQ(w.Picture(imgTarget[7]), "\\icons\\city4.bmp");
        EXPECT_EQ(w.Picture(imgTarget[8]), "\\icons\\city2.bmp");
    }
}

TEST_F(MapMarkers, WorldMapMarkersShowWhatThePlayerMaySee)
{
    struct Case {
        const char* what;
        int slot, side, activity, detected;
        float x, y;
        int playerSide;
        bool drawn;
    };
    // The cases show these rules: a landed flight (activity 20) is hidden but a landing one (19)
    // is drawn. A mission at x or y 0 is hidden. A German player sees a British raid only once it
    // is detected, while a British player sees it either way. A free slot (side 0) draws nothing.
    const Case cases[] = {
        {"raid planned, not yet airborne", 31, SideCode::British, 1, 0, 891.5f, 445.75f, SideCode::British, true},
        {"German flight in the air", 3, SideCode::German, 6, 0, 1783.0f, 89.0f, SideCode::British, true},
        {"German flight landed", 4, SideCode::German, 20, 0, 500.0f, 500.0f, SideCode::German, false},
        {"German flight landing", 5, SideCode::German, 19, 0, 500.0f, 500.0f, SideCode::German, true},
        {"mission at x = 0", 32, SideCode::British, 6, 1, 0.0f, 500.0f, SideCode::British, false},
        {"mission at y = 0", 33, SideCode::British, 6, 1, 500.0f, 0.0f, SideCode::British, false},
        {"undetected raid, German player", 34, SideCode::British, 6, 0, 500.0f, 500.0f, SideCode::German, false},
        {"detected raid, German player", 35, SideCode::British, 6, 1, 500.0f, 500.0f, SideCode::German, true},
        {"undetected raid, British player", 36, SideCode::British, 6, 0, 500.0f, 500.0f, SideCode::British, true},
        {"free slot", 37, 0, 0, 0, 500.0f, 500.0f, SideCode::British, false},
    };
    for (const Case& c : cases) {
        // Clearing every mission leaves only this case's slot able to produce a marker.
        g.Missions = {};
        Mission& m = g.Missions[c.slot];
        m.Side = static_cast<int16_t>(c.side);
        m.Activity = static_cast<int16_t>(c.activity);
        m.Detected = static_cast<int16_t>(c.detected);
        m.X = c.x;
        m.Y = c.y;
        g.PlayerSide = static_cast<int16_t>(c.playerSide);
        // A stale box is put on the world map first. Requiring exactly zero or one box then shows
        // that Draw_SUnits clears the old marker before drawing.
        WindowControls(w).Draw(picWorld, Box{1, 1, 2, 2, 0, 1, std::nullopt});  // last pulse's marker
        Draw_SUnits(g);
        const std::vector<Box> boxes = Drawn<Box>(picWorld);
        // ASSERT stops here, so boxes[0] is never read when nothing was drawn.
        ASSERT_EQ(boxes.size(), c.drawn ? 1u : 0u) << c.what;
        if (!c.drawn) continue;
        const float k = 1783.0f / 100.0f;
        const uint32_t fill = c.side == SideCode::British ? Rgb(255, 0, 0) : Rgb(0, 255, 0);
        // The marker is a 4-pixel box centred on the scaled position. For example, 891.5, 445.75
        // scales to 50, 25, giving the box 48, 23 to 52, 27; it is red for British and green for
        // German.
        EXPECT_EQ(boxes[0], (Box{c.x / k - 2, c.y / k - 2, c.x / k + 2, c.y / k + 2, 0, 1, fill})) << c.what;
    }
}

class RangeRing : public MapMarkers {
protected:
    RangeRing() { Arm(); }

    // An available Gruppe on alert at airfield 12 with range 7, the rings preference on.
    void Arm()
    {
        g.PlayerSide = SideCode::German;
        // -1 turns the rings preference on, and the "preference off" case sets 0.
        g.ShowRanges = -1;
        g.Week = 10;
        Unit& u = g.Units[kGruppe];
        u.Side = SideCode::German;
        u.Active = 1;
        // Week 10 lies between arrival turn 1 and departure turn 44. The "not in play" case moves
        // arrival to 11, after the week.
        u.ArrivalTurn = 1;
        u.DepartureTurn = 44;
        u.BaseAirfield = 12;
        u.SlotType1 = 2;
        g.AircraftTypes.Writable()[2].RANGE = 7;
        g.Targets[12].Kind = KindCode::Airfield;
        g.Targets[12].X = 900.0f;
        g.Targets[12].Y = 600.0f;
        // Alert is the state these tests start from. Committed gives the airborne ring, and Rest
        // or ReadyingAircraft give none.
        u.Status = StatusCode::Alert;
    }

    static constexpr int kGruppe = 9;
    // After Draw_RangeRing, each map still holds five arcs besides any ring, even though this
    // fixture never calls Draw_Range_Circles.
    static constexpr size_t kFixedArcs = 5;
};

TEST_F(RangeRing, OnAlertAboutTheAirfieldByTheShortestRange)
{
    struct Case {
        int range;
        float radius;  // 0: no ring
    };
    // The table fits radius = (range − 3) × 50, with no ring at 3 or below. For example, range 7
    // gives 200 and range 4 gives 50.
    for (const Case& c : {Case{7, 200.0f}, Case{10, 350.0f}, Case{4, 50.0f}, Case{3, 0.0f}, Case{2, 0.0f}}) {
        g.AircraftTypes.Writable()[2].RANGE = static_cast<int16_t>(c.range);
        // The stale circle must be gone afterwards, since each map then holds one ring or none.
        WindowControls(w).Draw(picMap, Circle{1, 1, 1, 0, 7, std::nullopt});  // the ring of before
        Draw_RangeRing(g, kGruppe);
        const std::vector<Circle> large = Drawn<Circle>(picMap);
        const std::vector<Circle> overview = Drawn<Circle>(picMap2);
        EXPECT_EQ(Drawn<Arc>(picMap).size(), kFixedArcs) << c.range;
        EXPECT_EQ(Drawn<Arc>(picMap2).size(), kFixedArcs) << c.range;
        if (c.radius == 0.0f) {
            EXPECT_TRUE(large.empty() && overview.empty()) << c.range;
            continue;
        }
        ASSERT_EQ(large.size(), 1u) << c.range;
        ASSERT_EQ(overview.size(), 1u) << c.range;
        EXPECT_EQ(large[0], (Circle{900, 600, c.radius, Rgb(0, 255, 0), 7, std::nullopt})) << c.range;
        // The overview ring is centred at half the airfield's position, with half the radius, and
        // drawn 3 wide instead of 7.
        EXPECT_EQ(overview[0], (Circle{450, 300, c.radius / 2, Rgb(0, 255, 0), 3, std::nullopt})) << c.range;
    }
    // A shorter range in a later Staffel slot is the Gruppe's range.
    g.AircraftTypes.Writable()[2].RANGE = 10;
    // Slot 3's range of 7 is below slot 1's 10, so the ring uses 7 and shrinks to 200.
    g.Units[kGruppe].SlotType3 = 4;
    g.AircraftTypes.Writable()[4].RANGE = 7;
    Draw_RangeRing(g, kGruppe);
    ASSERT_EQ(Drawn<Circle>(picMap).size(), 1u);
    EXPECT_EQ(Drawn<Circle>(picMap)[0].radius, 200.0f);
}

TEST_F(RangeRing, AirborneAboutTheFlightByTheEnduranceLeft)
{
    struct Case {
        int endurance, flown, activity;
        float radius;  // 0: no ring
    };
    // The table fits 108 per pulse left (endurance − flown): 10 − 4 = 6 gives 648 and 12 − 5 = 7
    // gives 756. No ring appears when no pulses are left, or for activities 17 to 19, while 6, 11
    // and 16 keep it.
    const Case cases[] = {
        {10, 4, 6, 648.0f}, {12, 5, 11, 756.0f}, {10, 10, 6, 0.0f}, {10, 12, 6, 0.0f},
        {10, 4, 17, 0.0f},  {10, 4, 18, 0.0f},   {10, 4, 19, 0.0f}, {10, 4, 16, 648.0f},
    };
    g.Units[kGruppe].Status = StatusCode::Committed;
    for (const Case& c : cases) {
        // The airborne ring reads the mission in the same slot number as the Gruppe.
        Mission& m = g.Missions[kGruppe];
        m.Endurance = static_cast<int16_t>(c.endurance);
        m.PulsesFlown = static_cast<int16_t>(c.flown);
        m.Activity = static_cast<int16_t>(c.activity);
        m.X = 1200.0f;
        m.Y = 301.0f;
        Draw_RangeRing(g, kGruppe);
        const std::vector<Circle> large = Drawn<Circle>(picMap);
        if (c.radius == 0.0f) {
            EXPECT_TRUE(large.empty()) << c.endurance << " " << c.flown << " " << c.activity;
            continue;
        }
        ASSERT_EQ(large.size(), 1u) << c.endurance << " " << c.flown;
        EXPECT_EQ(large[0], (Circle{1200, 301, c.radius, Rgb(255, 255, 0), 7, std::nullopt}));
        // at(0) throws if the overview has no ring, so the test fails instead of reading past the
        // end.
        EXPECT_EQ(Drawn<Circle>(picMap2).at(0), (Circle{600, 150.5f, c.radius / 2, Rgb(255, 255, 0), 3, std::nullopt}));
    }
}

TEST_F(RangeRing, NoRingButTheOldOneClearedWhenTheGruppeCannotShowOne)
{
    struct Case {
        const char* what;
        void (*set)(Game&);
    };
    const Case cases[] = {
        {"preference off", [](Game& g) { g.ShowRanges = 0; }},
        {"no airfield", [](Game& g) { g.Units[kGruppe].BaseAirfield = 0; }},
        {"not in play this week", [](Game& g) { g.Units[kGruppe].ArrivalTurn = 11; }},
        {"resting", [](Game& g) { g.Units[kGruppe].Status = StatusCode::Rest; }},
        {"readying", [](Game& g) { g.Units[kGruppe].Status = StatusCode::ReadyingAircraft; }},
    };
    for (const Case& c : cases) {
        // Each case re-arms first, because the previous case's change stays in the shared game.
        Arm();
        c.set(g);
        WindowControls(w).Draw(picMap, Circle{1, 1, 1, 0, 7, std::nullopt});
        WindowControls(w).Draw(picMap2, Circle{1, 1, 1, 0, 3, std::nullopt});
        Draw_RangeRing(g, kGruppe);
        EXPECT_TRUE(Drawn<Circle>(picMap).empty()) << c.what;
        EXPECT_TRUE(Drawn<Circle>(picMap2).empty()) << c.what;
        EXPECT_EQ(Drawn<Arc>(picMap).size(), kFixedArcs) << c.what;
    }
}

TEST_F(RangeRing, TheBritishPlayerSeesNothingClearedOrDrawn)
{
    g.PlayerSide = SideCode::British;
    WindowControls(w).Draw(picMap, Circle{1, 1, 1, 0, 7, std::nullopt});
    const size_t calls = fakes.calls.Entries().size();
    Draw_RangeRing(g, kGruppe);
    EXPECT_EQ(fakes.calls.Entries().size(), calls);
    // The stale circle drawn above is still the only figure, so nothing was cleared.
    EXPECT_EQ(w.State(picMap).drawing.size(), 1u);
}

}  // namespace
}  // namespace kav
