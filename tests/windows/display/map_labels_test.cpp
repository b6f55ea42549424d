// Placing the names on a map: a name with room keeps its place beside its icon; crowded names
// find clear places around their icons, apart with a leader line where the sides are taken; a
// name without any room is left off the map; and on the window, the labels and leader lines of
// both maps follow.
#include "windows/display/map_labels.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/target.h"
#include "tests/fakes/recording_services.h"

namespace kav {
namespace {

const MapRoom kRoom{{0, 0, 400, 300}, 4, {22, 30, 40, 52, 66}};

// A target's 16-pixel icon centred on (x, y) with a name of the given size where the large map
// puts it, 12 right of the target and 6 above.
MapName At(int x, int y, int width = 50, int height = 14, int group = 1)
{
    return {group, {x - 8, y - 8, 16, 16}, width, height, x + 12, y - 6};
}

MapBox NameBox(const MapName& n, const NamePlace& p) { return {p.left, p.top, n.width, n.height}; }

bool Overlap(const MapBox& a, const MapBox& b)
{
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

// Whether the segment comes inside the box, looked at every quarter pixel.
bool Touches(const LeaderLine& l, const MapBox& b)
{
    for (int k = 0; k <= 400; ++k) {
        const double x = l.x1 + (l.x2 - l.x1) * k / 400.0, y = l.y1 + (l.y2 - l.y1) * k / 400.0;
        if (x > b.left && x < b.Right() && y > b.top && y < b.Bottom()) return true;
    }
    return false;
}

// Everything wrong with the places, as a player would see it on the map.
std::string Faults(const std::vector<MapName>& names, const std::vector<NamePlace>& places, const MapRoom& room)
{
    std::ostringstream s;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (!places[k].shown) continue;
        const MapBox box = NameBox(names[k], places[k]);
        if (box.left < room.seen.left || box.top < room.seen.top || box.Right() > room.seen.Right() ||
            box.Bottom() > room.seen.Bottom())
            s << "name " << k << " leaves the map\n";
        for (std::size_t j = 0; j < names.size(); ++j) {
            if (Overlap(box, names[j].icon)) s << "name " << k << " covers icon " << j << "\n";
            const LeaderLine* line = places[k].leader ? &*places[k].leader : nullptr;
            if (line && j != k && Touches(*line, names[j].icon)) s << "line " << k << " crosses icon " << j << "\n";
            if (j == k || !places[j].shown || names[j].group != names[k].group) continue;
            if (j > k && Overlap(box, NameBox(names[j], places[j]))) s << "names " << k << " and " << j << " overlap\n";
            if (line && Touches(*line, NameBox(names[j], places[j]))) s << "line " << k << " crosses name " << j << "\n";
        }
        if (const auto& line = places[k].leader) {
            const MapBox& icon = names[k].icon;
            const bool fromIcon = line->x1 >= icon.left - 2 && line->x1 <= icon.Right() + 2 && line->y1 >= icon.top - 2 &&
                                  line->y1 <= icon.Bottom() + 2;
            const bool toName = line->x2 >= box.left - 1 && line->x2 <= box.Right() + 1 && line->y2 >= box.top - 1 &&
                                line->y2 <= box.Bottom() + 1;
            if (!fromIcon || !toName) s << "line " << k << " does not join its icon and its name\n";
        }
    }
    return s.str();
}

TEST(PlaceNames, ANameWithRoomKeepsItsPlaceBesideItsIcon)
{
    struct Case {
        const char* what;
        std::vector<MapName> names;
    };
    const Case cases[] = {
        {"alone", {At(100, 100)}},
        {"beside another", {At(100, 100), At(100, 140)}},
        // The other group's names are never shown with these; only its icons are.
        {"over another group's name", {At(100, 100), At(100, 104, 50, 14, 2)}},
        {"at the room's edge", {At(338, 100)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<NamePlace> places = Place_Names(c.names, kRoom);
        for (std::size_t k = 0; k < c.names.size(); ++k) {
            EXPECT_EQ(places[k], (NamePlace{true, c.names[k].left, c.names[k].top, std::nullopt})) << k;
        }
    }
}

TEST(PlaceNames, CrowdedNamesFindClearPlacesAroundTheirIcons)
{
    struct Case {
        const char* what;
        std::vector<MapName> names;
    };
    const Case cases[] = {
        {"an icon on the name's place", {At(100, 100), At(130, 100, 40, 14, 2)}},
        {"the map's right edge", {At(370, 100)}},
        {"the map's bottom right corner", {At(385, 293)}},
        {"a town's ring of suburbs",
         {At(200, 150), At(240, 150), At(160, 150), At(200, 110), At(200, 190), At(228, 122), At(172, 178),
          At(228, 178), At(172, 122)}},
        {"a row along one road", {At(100, 200), At(118, 200), At(136, 200), At(154, 200), At(172, 200)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<NamePlace> places = Place_Names(c.names, kRoom);
        for (std::size_t k = 0; k < places.size(); ++k) EXPECT_TRUE(places[k].shown) << k;
        EXPECT_EQ(Faults(c.names, places, kRoom), "");
    }
}

TEST(PlaceNames, OfTwoNamesOnEachOtherTheFirstKeepsItsPlace)
{
    const std::vector<MapName> names = {At(100, 100), At(104, 102)};
    const std::vector<NamePlace> places = Place_Names(names, kRoom);
    EXPECT_EQ(places[0], (NamePlace{true, 112, 94, std::nullopt}));
    ASSERT_TRUE(places[1].shown);
    EXPECT_NE(places[1].left, names[1].left);
    EXPECT_EQ(Faults(names, places, kRoom), "");
}

TEST(PlaceNames, ANameWithNoRoomIsLeftOff)
{
    // The room is smaller than the name; then a second name has only taken places around it.
    const MapRoom narrow{{0, 0, 40, 40}, 3, {13}};
    EXPECT_FALSE(Place_Names({At(20, 20, 60, 11)}, narrow)[0].shown);

    std::vector<MapName> crowd;
    for (int x = 40; x <= 360; x += 20)
        for (int y = 40; y <= 260; y += 20) crowd.push_back(At(x, y, 30, 11));
    const std::vector<NamePlace> places = Place_Names(crowd, kRoom);
    int shown = 0;
    for (const NamePlace& p : places) shown += p.shown ? 1 : 0;
    EXPECT_LT(shown, static_cast<int>(crowd.size()));
    EXPECT_EQ(Faults(crowd, places, kRoom), "");
}

// On the window: the labels' sizes are the window's (its lettering); the large map keeps a name
// where it always stood when nothing clear is left, the overview moves it off the map.
class TargetLabels : public ::testing::Test {
protected:
    TargetLabels() { g.services = fakes.AsServices(); }

    void Place(int t, int16_t kind, float x, float y)
    {
        g.Targets[t].Kind = kind;
        g.Targets[t].X = x;
        g.Targets[t].Y = y;
        auto& w = fakes.mainWindow;
        w.Move(frmKAV::imgTarget[t].name, t, int(x) - 8, int(y) - 8);
        w.Move(frmKAV::imgTarget2[t].name, t, int(x) / 2 - 7, int(y) / 2 - 6);
        w.SetSize(frmKAV::imgTarget[t].name, t, 16, 16);
        w.SetSize(frmKAV::imgTarget2[t].name, t, 14, 12);
        w.SetSize(frmKAV::lblTarget[t].name, t, 60, 14);
        w.SetSize(frmKAV::lblTarget2[t].name, t, 40, 11);
    }

    fakes::FakeServices fakes;
    Game g;
};

TEST_F(TargetLabels, BothMapsLabelsAndLeaderLinesFollowThePlaces)
{
    Place(1, KindCode::City, 600, 400);
    Place(2, KindCode::City, 600, 406);      // its name's own place lies on city 1's
    Place(3, KindCode::Airfield, 598, 402);  // so does this one's, but it is shown apart from the cities'
    Place(4, KindCode::City, 20, 600);       // beyond the overview's view
    Place(5, KindCode::RadarSite, 900, 900); // not on the maps
    Place_Target_Labels(g);
    const auto& w = fakes.mainWindow;

    EXPECT_EQ(w.PositionOf(frmKAV::lblTarget[1]), (fakes::Position{612, 394}));
    EXPECT_EQ(w.PositionOf(frmKAV::lblTarget2[1]), (fakes::Position{310, 197}));
    EXPECT_EQ(w.State(frmKAV::linTarget[1]).line, (fakes::LineEnds{kParked, kParked, kParked, kParked}));
    EXPECT_NE(w.PositionOf(frmKAV::lblTarget[2]), (fakes::Position{612, 400}));
    EXPECT_EQ(w.PositionOf(frmKAV::lblTarget[3]), (fakes::Position{610, 396}));

    EXPECT_EQ(w.PositionOf(frmKAV::lblTarget[4]), (fakes::Position{32, 594}));
    EXPECT_EQ(w.PositionOf(frmKAV::lblTarget2[4]), (fakes::Position{kParked, kParked}));
    EXPECT_EQ(w.State(frmKAV::linTarget2[4]).line, (fakes::LineEnds{kParked, kParked, kParked, kParked}));
    EXPECT_FALSE(w.PositionOf(frmKAV::lblTarget[5]).has_value());

    // Whatever was moved or joined by a line, on each map, reads clear.
    for (bool overview : {false, true}) {
        SCOPED_TRACE(overview ? "overview" : "large map");
        std::vector<MapName> names;
        std::vector<NamePlace> places;
        for (int t : {1, 2, 3}) {
            const auto label = overview ? frmKAV::lblTarget2[t] : frmKAV::lblTarget[t];
            const auto line = overview ? frmKAV::linTarget2[t] : frmKAV::linTarget[t];
            const float x = g.Targets[t].X, y = g.Targets[t].Y;
            const MapBox iconBox = overview ? MapBox{int(x) / 2 - 7, int(y) / 2 - 6, 14, 12} : MapBox{int(x) - 8, int(y) - 8, 16, 16};
            names.push_back({g.Targets[t].Kind, iconBox, w.State(label).size->first, w.State(label).size->second, 0, 0});
            const auto at = w.PositionOf(label).value();
            std::optional<LeaderLine> leader;
            if (const auto ends = w.State(line).line; ends && ends->x1 != kParked)
                leader = LeaderLine{ends->x1, ends->y1, ends->x2, ends->y2};
            places.push_back({true, at.left, at.top, leader});
        }
        EXPECT_EQ(Faults(names, places, overview ? MapRoom{{80, 40, 805, 690}, 3, {}} : MapRoom{{18, 18, 1747, 1552}, 4, {}}), "");
    }
}

}  // namespace
}  // namespace kav
