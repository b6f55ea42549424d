// Mission icons, the raid panel and the unit panel: what each side sees of raids and sorties,
// the panels' lines, badges and order buttons, and the stepping through the Gruppen.
#include "windows/display/mission_panels.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/protocol/message_codec.h"
#include "tests/fakes/recording_services.h"
#include "windows/display/window_state.h"

namespace kav {
namespace {

using namespace frmKAV;

// Indices into the aircraft type table for the two kinds of German fighter that the fixture fills
// in.
constexpr int kNightfighterType = 23;
constexpr int kWildeSauType = 47;
// A target index that the fixture makes an airfield named Venlo.
constexpr int kAirfield = 42;
// The recorded media call that a refused unit produces; tests look for it among the recorded
// calls.
constexpr const char* kRefusal = "Play_SoundBuffer 33 restart once";

class MissionPanels : public ::testing::Test {
protected:
    // Every test starts as a German host between pulses. Units 1 to 30 are active German Gruppen
    // flying the night fighter type from turn 1 to 44, each with a night fighter mission in its
    // own slot. Units 31 to 200 are British.
    MissionPanels()
    {
        g.services = fakes.AsServices();
        g.Week = 10;
        g.GameType = GameTypeCode::NetworkHost;  // so that the peer messages show
        g.GamePhase = GamePhaseCode::BetweenPulses;
        g.PlayerSide = SideCode::German;
        // Only the night fighter type is fitted to the Gruppen here. The Wilde Sau type is put
        // into a second slot only by the tests that need it.
        g.AircraftTypes.Writable()[kNightfighterType].TYPE = 2;
        g.AircraftTypes.Writable()[kNightfighterType].NAME = "Bf 110G";
        g.AircraftTypes.Writable()[kNightfighterType].IMAGE = "212";
        g.AircraftTypes.Writable()[kWildeSauType].TYPE = 1;
        g.AircraftTypes.Writable()[kWildeSauType].NAME = "Fw 190A";
        g.AircraftTypes.Writable()[kWildeSauType].IMAGE = "230";
        for (int u = 1; u <= 30; ++u) {
            Unit& unit = g.Units[u];
            unit.Side = SideCode::German;
            unit.Active = 1;
            unit.ArrivalTurn = 1;
            unit.DepartureTurn = 44;
            unit.SlotType1 = kNightfighterType;
            unit.Name = "I./NJG " + std::to_string(u);
            g.Missions[u].Side = SideCode::German;
            g.Missions[u].MissionType = TypeCode::GermanNightfighter;
        }
        // Units 31 to 200 are only marked British. They stay inactive unless a test activates one.
        for (int u = 31; u <= 200; ++u) g.Units[u].Side = SideCode::British;
        g.Targets[kAirfield].Kind = KindCode::Airfield;
        g.Targets[kAirfield].Name = "Venlo";
    }

    // Turns a mission slot into a British raid named by letter, counting from slot 31: slot 31 is
    // "A" and slot 33 is "C".
    Mission& Raid(int slot, int type)
    {
        Mission& m = g.Missions[slot];
        m.Side = SideCode::British;
        m.MissionType = static_cast<int16_t>(type);
        m.Name = std::string(1, static_cast<char>('A' + slot - 31));
        return m;
    }

    std::optional<std::string> Icon(int slot) const { return fakes.mainWindow.Picture(imgMission[slot]); }
    std::optional<std::string> Caption(ControlId c) const { return fakes.mainWindow.Caption(c); }
    std::vector<std::string> IconMessages() const { return fakes.network.Texts(kRecordedMessage); }
    // A range ring can only be seen through the main window's recorded call naming the unit.
    bool RingDrawn(int unit) const { return fakes.mainWindow.calls.Contains("Draw_RangeRing " + std::to_string(unit)); }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    // g is declared after game, so game is built before g binds to it; members are initialised in
    // declaration order.
    Game& g = *game;
};

// ---- Mission icons ----

struct IconCase {
    // One row of the icon table: the computer's side, the slot and the mission put into it,
    // whether it is selected, and the expected picture and range ring.
    const char* what;
    int16_t playerSide;
    int slot;
    int16_t side;
    int16_t type;
    int16_t activity;
    int16_t contacts;
    int16_t identified;
    bool selected;
    const char* icon;  // nullptr: the picture is left as it was
    // Whether drawing the icon also draws the selected Gruppe's range ring.
    bool ring;
};

TEST_F(MissionPanels, IconBySideKindActivitySelectionContactAndIdentification)
{
    const int16_t british = SideCode::British;
    const int16_t german = SideCode::German;
    // Raids take their picture from kind, contact and selection. On the German computer an
    // unidentified raid in contact is rafraid6, or rafraid5 when selected, and once identified it
    // shows as the British see it. German slots take their picture from activity. The ring appears
    // only for a Gruppe selected on the German computer.
    const IconCase cases[] = {
        {"selected spoof, no contact", british, 33, british, TypeCode::Spoof, 6, 0, 0, true, "\\icons\\raf2e2.ico", false},
        {"spoof after the selection moved on", british, 33, british, TypeCode::Spoof, 6, 0, 0, false, "\\icons\\raf2e1.ico", false},
        {"main force in contact, British computer, not identified", british, 32, british, TypeCode::MainForce, 6, 2, 0, false,
         "\\icons\\raf4e3.ico", false},
        {"main force in contact, selected", british, 32, british, TypeCode::MainForce, 6, 1, 0, true, "\\icons\\raf4e4.ico", false},
        {"unidentified raid selected on the German computer", german, 31, british, TypeCode::MainForce, 6, 2, 0, true,
         "\\icons\\rafraid5.ico", false},
        {"unidentified raid in contact, German computer", german, 31, british, TypeCode::MainForce, 6, 2, 0, false,
         "\\icons\\rafraid6.ico", false},
        {"identified raid in contact, German computer", german, 31, british, TypeCode::MainForce, 6, 2, 1, false,
         "\\icons\\raf4e3.ico", false},
        {"raid of no kind", british, 34, british, TypeCode::None, 6, 0, 0, true, nullptr, false},
        {"selected night fighter patrolling", german, 5, german, TypeCode::GermanNightfighter, 11, 0, 0, true,
         "\\icons\\tepatrol2.ico", true},
        {"selected night fighter returning", german, 5, german, TypeCode::GermanNightfighter, 17, 0, 0, true, "\\icons\\te3.ico",
         true},
        {"selected night fighter flying out", german, 5, german, TypeCode::GermanNightfighter, 16, 0, 0, true, "\\icons\\te2.ico",
         true},
        {"unselected night fighter returning", german, 5, german, TypeCode::GermanNightfighter, 17, 0, 0, false, "\\icons\\te1.ico",
         false},
        {"unselected night fighter patrolling", german, 5, german, TypeCode::GermanNightfighter, 11, 0, 0, false,
         "\\icons\\tepatrol1.ico", false},
        {"selected Wilde Sau refuelling", german, 6, german, TypeCode::WildeSau, 30, 0, 0, true, "\\icons\\se3.ico", true},
        {"selected German slot of no type keeps its picture but gets its ring", german, 7, german, TypeCode::None, 0, 0, 0, true,
         nullptr, true},
        {"a fighter seen on the British computer", british, 8, german, TypeCode::WildeSau, 11, 0, 0, false,
         "\\icons\\sepatrol1.ico", false},
        // The week's roll-over leaves SelectedUnit at 1 on both computers; the British player's
        // selection is one of his squadrons all the same, so Gruppe 1 never shows as selected.
        {"the British computer's SelectedUnit naming a flying Gruppe", british, 1, german, TypeCode::GermanNightfighter, 6, 0,
         0, true, "\\icons\\te1.ico", false},
        {"the same Gruppe patrolling", british, 1, german, TypeCode::GermanNightfighter, 11, 0, 0, true,
         "\\icons\\tepatrol1.ico", false},
    };
    // Each case gets fresh recording services, so the pictures, calls and messages it checks are
    // its own.
    for (const IconCase& c : cases) {
        fakes::FakeServices fresh;
        g.services = fresh.AsServices();
        g.PlayerSide = c.playerSide;
        Mission& m = g.Missions[c.slot];
        m.Side = c.side;
        m.MissionType = c.type;
        m.Activity = c.activity;
        m.ContactCount = c.contacts;
        m.Identified = c.identified;
        const bool raid = c.side == SideCode::British;
        // Only a selected row moves the selection onto its slot: a raid through SelectedMission, a
        // German slot through SelectedUnit. Otherwise the selection sits on 45 or 30, slots that
        // no row uses.
        g.SelectedMission = static_cast<int16_t>(raid && c.selected ? c.slot : 45);
        g.SelectedUnit = static_cast<int16_t>(!raid && c.selected ? c.slot : 30);

        Set_Mission_Icon(g, c.slot);

        // A nullptr row means the picture was never set, and the fresh window reports that as
        // nullopt.
        const std::optional<std::string> expected = c.icon ? std::optional<std::string>(c.icon) : std::nullopt;
        EXPECT_EQ(fresh.mainWindow.Picture(imgMission[c.slot]), expected) << c.what;
        EXPECT_EQ(fresh.mainWindow.Picture(imgMission2[c.slot]), expected) << c.what;
        EXPECT_EQ(fresh.mainWindow.calls.Contains("Draw_RangeRing " + std::to_string(c.slot)), c.ring) << c.what;
        // Every call reports its inputs, a picture changed or not.
        const std::string message = NetMessage(MessageCode::MissionIcon)
                                        .Number(c.slot)
                                        .Number(c.side)
                                        .Number(c.contacts)
                                        .Number(c.identified)
                                        .Finish();
        // Exactly one message is sent per call, even for rows whose picture is left unchanged.
        EXPECT_EQ(fresh.network.Texts(kRecordedMessage), std::vector<std::string>{message}) << c.what;
    }
}

TEST_F(MissionPanels, IconCallsOutsideTheSlotsOrOnAClientSendNothing)
{
    // As the fixture's host, an icon call for an identified raid both sets the picture and sends
    // one message.
    Raid(32, TypeCode::MainForce).Identified = 1;
    Set_Mission_Icon(g, 32);
    EXPECT_EQ(IconMessages(), std::vector<std::string>{"111\xA6 32\xA6 1\xA6 0\xA6 1\xA6"});

    fakes::FakeServices fresh;
    g.services = fresh.AsServices();
    // None of these four slots draws anything or sends anything, so a stray index leaves both the
    // window and the network untouched.
    for (int slot : {0, 46, -1, 200}) Set_Mission_Icon(g, slot);
    EXPECT_TRUE(fresh.mainWindow.calls.Entries().empty());
    EXPECT_TRUE(fresh.network.sent.empty());

    // A network client still draws the icon but sends nothing. The identified raid with no contact
    // gets raf4e1, the picture the British see for it.
    g.GameType = GameTypeCode::NetworkClient;
    Set_Mission_Icon(g, 32);
    EXPECT_EQ(fresh.mainWindow.Picture(imgMission[32]), "\\icons\\raf4e1.ico");
    EXPECT_TRUE(fresh.network.sent.empty());
}

// ---- Raid panel ----

TEST_F(MissionPanels, BritishPlayerSeesHisRaidInFull)
{
    g.PlayerSide = SideCode::British;
    Mission& raid = Raid(33, TypeCode::MainForce);
    raid.Name = "C";
    raid.Aircraft = 120;
    raid.Heading = 135;
    raid.Target = kAirfield;
    raid.TargetX = 500.0f;
    raid.TargetY = 400.0f;
    g.Targets[kAirfield].Name = "Essen";
    g.SelectedMission = 33;
    // Here the previous raid is the one being shown. The next test covers a different previous
    // raid.
    g.PreviousMission = 33;

    Get_Raid(g, 33);

    EXPECT_EQ(Caption(lblRaidNumber), "Raid C");
    EXPECT_EQ(Caption(lblMType), "Raid Type: Main Force");
    EXPECT_EQ(Caption(lblMHeading), "Heading:  135");
    EXPECT_EQ(Caption(lblMAircraftN), "Number of Bombers:  120");
    EXPECT_EQ(Caption(lblMTarget), "Target: Essen               ");  // all 20 characters as stored
    EXPECT_EQ(fakes.mainWindow.Visible(picInterceptors), false);
    // The panel picture and the map icon both take the selected main force picture, raf4e2.
    EXPECT_EQ(fakes.mainWindow.Picture(imgRaid), "\\icons\\raf4e2.ico");
    EXPECT_EQ(Icon(33), "\\icons\\raf4e2.ico");
    ASSERT_TRUE(fakes.mainWindow.Line(linRaid[1]).has_value());
    // The first route line only has to leave its parked position; its exact ends are not checked.
    EXPECT_NE(fakes.mainWindow.Line(linRaid[1])->x1, kParked) << "the route is drawn";

    // A raid that has no target yet names none.
    raid.Target = 0;
    Get_Raid(g, 33);
    // A target index of 0 reads as no target, whatever name the airfield record holds.
    EXPECT_EQ(Caption(lblMTarget), "Target: None");
}

TEST_F(MissionPanels, ShowingAnotherRaidRedrawsTheOldIconAndHidesItsRoute)
{
    g.PlayerSide = SideCode::British;
    Mission& first = Raid(31, TypeCode::MainForce);
    first.TargetX = 500.0f;
    first.TargetY = 400.0f;
    Raid(33, TypeCode::Spoof);
    g.PreviousMission = 31;
    g.SelectedMission = 31;
    Get_Raid(g, 31);
    g.SelectedMission = 33;
    // Clearing the recorded calls keeps the later checks to what the second Get_Raid does.
    fakes.mainWindow.calls = {};

    Get_Raid(g, 33);

    // Raid 31 loses its selected picture. Raid 33, a selected spoof, gets raf2e2, as in the icon
    // table.
    EXPECT_EQ(Icon(31), "\\icons\\raf4e1.ico");
    EXPECT_EQ(Icon(33), "\\icons\\raf2e2.ico");
    // Raid 33 has no target point yet, so no route of its own replaces the hidden one.
    EXPECT_EQ(fakes.mainWindow.Line(linRaid[1]), (fakes::LineEnds{kParked, kParked, kParked, kParked}));
}

TEST_F(MissionPanels, GermanPlayerSeesOnlyWhatHisRadarKnows)
{
    Mission& raid = Raid(33, TypeCode::MainForce);
    raid.Name = "C";
    raid.Aircraft = 120;
    raid.Heading = 135;
    g.SelectedMission = 33;
    g.PreviousMission = 33;
    // The type caption is set beforehand to show that an undetected raid leaves it as it was.
    WindowControls(fakes.mainWindow).SetCaption(lblMType, "Raid Type: Pathfinder");

    Get_Raid(g, 33);  // not detected
    EXPECT_EQ(Caption(lblRaidNumber), "Unknown");
    EXPECT_EQ(Caption(lblMAircraftN), "Strength: Unknown");
    EXPECT_EQ(Caption(lblMType), "Raid Type: Pathfinder") << "left from before";
    EXPECT_EQ(Icon(33), std::nullopt) << "an undetected raid's icon is not touched";

    // Once detected, the raid's name and heading show, but its kind and strength stay unknown. It
    // takes the unidentified selected picture on both the panel and the map.
    raid.Detected = 1;
    Get_Raid(g, 33);
    EXPECT_EQ(Caption(lblRaidNumber), "Raid C");
    EXPECT_EQ(Caption(lblMType), "Raid Type: Unknown");
    EXPECT_EQ(Caption(lblMHeading), "Heading:  135");
    EXPECT_EQ(Caption(lblMAircraftN), "Strength: Unknown");
    EXPECT_EQ(fakes.mainWindow.Picture(imgRaid), "\\icons\\rafraid5.ico");
    EXPECT_EQ(Icon(33), "\\icons\\rafraid5.ico");

    raid.Identified = 1;
    // Strength bands, traced: 150 is Small, 151 and 600 are Large, and 601 and 3000 are Very
    // Large. 3001 and 0 fall in no band and leave nothing after the colon.
    for (auto [aircraft, strength] : {std::pair{150, "Strength: Small"}, {151, "Strength: Large"}, {600, "Strength: Large"},
                                      {601, "Strength: Very Large"}, {3000, "Strength: Very Large"}, {3001, "Strength: "},
                                      {0, "Strength: "}}) {
        raid.Aircraft = static_cast<int16_t>(aircraft);
        Get_Raid(g, 33);
        EXPECT_EQ(Caption(lblMAircraftN), strength) << aircraft;
    }
    // Identification also reveals the raid's kind.
    EXPECT_EQ(Caption(lblMType), "Raid Type: Main Force");
    // The German player never has the target caption set, even once the raid is identified.
    EXPECT_EQ(Caption(lblMTarget), std::nullopt) << "never the target";
}

TEST_F(MissionPanels, InterceptorListHoldsTheHuntersInSlotOrder)
{
    Raid(33, TypeCode::MainForce).Detected = 1;
    Get_Raid(g, 33);
    // With no hunter, the caption carries the count 0 and the list is disabled.
    EXPECT_EQ(Caption(lblInterceptors), "Intercepting Units: 0");
    EXPECT_EQ(fakes.mainWindow.Enabled(lstInterceptors), false);

    // Missions 3 and 7 hunt raid 33 and mission 4 hunts another raid. The list names units 3 then
    // 7, in slot order rather than the order they were assigned, and the caption drops its count.
    g.Missions[7].TargetRaid = 33;
    g.Missions[3].TargetRaid = 33;
    g.Missions[4].TargetRaid = 32;
    Get_Raid(g, 33);
    EXPECT_EQ(Caption(lblInterceptors), "Intercepting Units:");
    EXPECT_EQ(fakes.mainWindow.Enabled(lstInterceptors), true);
    EXPECT_EQ(fakes.mainWindow.State(lstInterceptors).listItems,
              (std::vector<std::string>{g.Units[3].Name.Text(), g.Units[7].Name.Text()}));
}

TEST_F(MissionPanels, RaidPanelIgnoresOtherSlots)
{
    // Neither slot 30 nor slot 46 is a raid slot here, so nothing is drawn or sent.
    for (int slot : {30, 46}) Get_Raid(g, slot);
    EXPECT_TRUE(fakes.mainWindow.calls.Entries().empty());
    EXPECT_TRUE(fakes.network.sent.empty());
}

// ---- Unit panel ----

TEST_F(MissionPanels, CommonLinesAndLossRate)
{
    struct Case {
        float losses;
        int16_t sorties;
        const char* line;
    };
    // The loss rate is losses over sorties as a percentage, cut to one decimal rather than
    // rounded. 2 of 3 is 66.666 and shows 66.6. 1 of 200 shows .5 with no leading zero. 0 sorties
    // shows 0% without dividing.
    const Case cases[] = {
        {0.0f, 0, "Total Losses :  0   (0%)"},
        {1.0f, 3, "Total Losses :  1   (33.3%)"},
        {2.0f, 3, "Total Losses :  2   (66.6%)"},
        {1.0f, 200, "Total Losses :  1   (.5%)"},
    };
    for (const Case& c : cases) {
        g.Units[5].TotalLosses = c.losses;
        g.Units[5].TotalSorties = c.sorties;
        Get_Unit(g, 5);
        EXPECT_EQ(Caption(lblNLosses), c.line);
    }
    // These lines are read after the last case, so the sorties line shows its 200. Kills, never
    // set, stay 0, and the status reads Alert although no status is set here.
    EXPECT_EQ(Caption(lblNkills), "Total Kills:  0");
    EXPECT_EQ(Caption(lblNSorties), "Total Sorties:  200");
    EXPECT_EQ(Caption(lblUName), "I./NJG 5");
    EXPECT_EQ(Caption(lblStatus), "Status: Alert");
}

TEST_F(MissionPanels, GermanLinesFollowTheSortie)
{
    Raid(33, TypeCode::MainForce).Name = "C";
    Mission& sortie = g.Missions[5];
    // Activity 3 with a target raid makes the mission line name the raid by its letter.
    sortie.Activity = 3;
    sortie.TargetRaid = 33;
    sortie.DestX = 400.0f;
    sortie.DestY = 300.0f;
    g.Units[5].BaseAirfield = kAirfield;
    g.Units[5].Ready1 = 10;
    g.Units[5].Repair1 = 2;

    Get_Unit(g, 5);
    EXPECT_EQ(Caption(lblAirfield), "Airfield: Venlo");
    EXPECT_EQ(Caption(lblMission), "Raid: C");
    // The destination marker sits 8 up and 8 left of the destination. On the first map 400,300
    // gives 392,292. The second map takes half, 200,150, which gives 192,142.
    EXPECT_EQ(fakes.mainWindow.PositionOf(imgD), (fakes::Position{392, 292}));
    EXPECT_EQ(fakes.mainWindow.PositionOf(ImgD2), (fakes::Position{192, 142}));
    EXPECT_TRUE(RingDrawn(5));
    // Ten ready aircraft of the first slot's type. With no second slot type, the second aircraft
    // line is hidden.
    EXPECT_EQ(Caption(lblAC[1]), " 10 x Bf 110G");
    EXPECT_EQ(fakes.mainWindow.Visible(lblAC[2]), false);
    // Committing this Gruppe sets the unit filter, so stepping later walks the committed Gruppen.
    EXPECT_EQ(g.UnitFilter, 1) << "a committed Gruppe makes committed the filter";
    EXPECT_EQ(g.Missions[5].MissionType, TypeCode::GermanNightfighter);

    // Once it hunts no raid and has no airfield, the lines say so.
    sortie.TargetRaid = 0;
    // With the activity back at 0 and no target, the marker is parked.
    sortie.Activity = 0;
    g.Units[5].BaseAirfield = 0;
    g.GamePhase = GamePhaseCode::Planning;
    // In planning the aircraft line adds the repair count: 10 ready plus 2 in repair gives "out of
    // 12".
    Get_Unit(g, 5);
    EXPECT_EQ(Caption(lblMission), "Raid: None");
    EXPECT_EQ(Caption(lblAirfield), "Airfield: None");
    EXPECT_TRUE(fakes.mainWindow.IsParked(imgD));
    EXPECT_EQ(Caption(lblAC[1]), " 10 x Bf 110G out of 12");
    EXPECT_EQ(g.UnitFilter, 0);
}

// Beside the German unit list the airfield panel shows the Gruppe's airfield. A Gruppe not yet
// placed (the first week of a German set-up the player directs) has no airfield panel, nor a
// frame on the map: the panel does not go on showing the airfield of the Gruppe shown before.
TEST_F(MissionPanels, AGruppeWithoutAnAirfieldHasNoAirfieldPanel)
{
    g.GamePhase = GamePhaseCode::Planning;
    Windows(g).InfoListKind = InfoList::Units;
    g.Units[5].BaseAirfield = kAirfield;
    g.Units[6].BaseAirfield = 0;
    WindowControls(fakes.mainWindow).SetVisible(picTarget, true);  // as the unit list opens it

    struct Step {
        int gruppe;
        bool panel;
    };
    // Stepping 5, then 6, then back to 5 shows that the panel and the frame follow each Gruppe in
    // turn, not the one shown before.
    for (const Step s : {Step{5, true}, Step{6, false}, Step{5, true}}) {
        SCOPED_TRACE(s.gruppe);
        g.SelectedUnit = static_cast<int16_t>(s.gruppe);
        Get_Unit(g, s.gruppe);
        EXPECT_EQ(fakes.mainWindow.Visible(picTarget), s.panel);
        EXPECT_EQ(Caption(lblAirfield), s.panel ? "Airfield: Venlo" : "Airfield: None");
        if (s.panel) {
            EXPECT_EQ(Caption(lblTName), "Venlo");
            // The map frame shpID stays placed for a Gruppe with an airfield and is parked for one
            // without.
            EXPECT_FALSE(fakes.mainWindow.IsParked(shpID));
        } else {
            EXPECT_TRUE(fakes.mainWindow.IsParked(shpID));
        }
    }

    // Without the unit list (at night) the panel stays hidden as the layout left it.
    Windows(g).InfoListKind = InfoList::Weather;
    g.GamePhase = GamePhaseCode::BetweenPulses;
    WindowControls(fakes.mainWindow).SetVisible(picTarget, false);
    Get_Unit(g, 5);
    EXPECT_EQ(fakes.mainWindow.Visible(picTarget), false);
}

TEST_F(MissionPanels, BadgesByGruppe)
{
    // Units 23 and 24 each get their own pair of badge pictures. The badge's top of 45 is checked
    // only for unit 24.
    Get_Unit(g, 23);
    EXPECT_EQ(fakes.mainWindow.Picture(ImgUInsignia2), "114");
    EXPECT_EQ(fakes.mainWindow.Picture(imgUInsignia), "116");
    Get_Unit(g, 24);
    EXPECT_EQ(fakes.mainWindow.Picture(ImgUInsignia2), "115");
    EXPECT_EQ(fakes.mainWindow.Picture(imgUInsignia), "117");
    EXPECT_EQ(fakes.mainWindow.PositionOf(imgUInsignia)->top, 45);
}

TEST_F(MissionPanels, OrderButtonsByActivityAndKind)
{
    struct Case {
        int16_t activity;
        std::vector<std::string> pictures;  // buttons 8, 9, 10, 12
        std::vector<bool> enabled;
    };
    // At activity 0, button 10 alone is greyed, showing picture 548. At 6 all four buttons are
    // enabled. At 18 all four take other pictures and are greyed.
    const Case cases[] = {
        {0, {"474", "476", "548", "480"}, {true, true, false, true}},
        {6, {"474", "476", "478", "480"}, {true, true, true, true}},
        {18, {"546", "545", "548", "547"}, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        g.Missions[5].Activity = c.activity;
        Get_Unit(g, 5);
        int i = 0;
        for (int button : {8, 9, 10, 12}) {
            EXPECT_EQ(fakes.mainWindow.Picture(imgMMenu[button]), c.pictures[i]) << c.activity << " button " << button;
            EXPECT_EQ(fakes.mainWindow.Enabled(imgMMenu[button]), c.enabled[i]) << c.activity << " button " << button;
            ++i;
        }
    }
    // Visibility is checked only after the last case. A night fighter keeps button 8 and does not
    // show button 12.
    EXPECT_EQ(fakes.mainWindow.Visible(imgMMenu[8]), true) << "a night fighter intercepts at night";
    EXPECT_EQ(fakes.mainWindow.Visible(imgMMenu[12]), false);

    // A Wilde Sau type in unit 6's second slot is enough for Get_Unit to make its mission Wilde
    // Sau, which hides both buttons.
    g.Units[6].SlotType2 = kWildeSauType;
    Get_Unit(g, 6);
    EXPECT_EQ(g.Missions[6].MissionType, TypeCode::WildeSau);
    EXPECT_EQ(fakes.mainWindow.Visible(imgMMenu[8]), false);
    EXPECT_EQ(fakes.mainWindow.Visible(imgMMenu[12]), false);
}

TEST_F(MissionPanels, BritishSquadronLines)
{
    g.PlayerSide = SideCode::British;
    g.GamePhase = GamePhaseCode::Planning;
    g.Units[50].Active = 1;
    g.Units[50].SlotType1 = kNightfighterType;
    // An insignia of 0 still gets a badge picture, 187.
    g.Units[50].Insignia = 0;
    Get_Unit(g, 50);
    EXPECT_EQ(Caption(lblMission), "Mission: None");
    EXPECT_EQ(Caption(lblActivity), "Activity: None");
    EXPECT_EQ(Caption(lblFuel), "Fuel: Full");
    EXPECT_EQ(Caption(lblAirfield), "Airfield: England");
    EXPECT_EQ(fakes.mainWindow.Picture(imgUInsignia), "187");
    // A British squadron gets no map frame.
    EXPECT_TRUE(fakes.mainWindow.IsParked(shpID));
}

TEST_F(MissionPanels, UnitsNotOfThisSideAreRefusedWithASound)
{
    // 0 and 201 lie outside the units, and 50 is British while the player is German. Each one only
    // plays the refusal sound and touches no window control.
    for (int unit : {0, 201, 50}) {
        fakes::FakeServices fresh;
        g.services = fresh.AsServices();
        Get_Unit(g, unit);
        EXPECT_TRUE(fresh.media.calls.Contains(kRefusal)) << unit;
        EXPECT_TRUE(fresh.mainWindow.calls.Entries().empty()) << unit;
    }
}

TEST_F(MissionPanels, SteppingFindsTheNextGruppeOfTheFilter)
{
    g.SelectedUnit = 5;
    // Filter 2 matches no Gruppe while every activity is 0, so the selection stays put and no ring
    // is drawn.
    g.UnitFilter = 2;
    for (int u = 1; u <= 30; ++u) g.Missions[u].Activity = 0;
    Select_Next_Unit(g);
    EXPECT_EQ(g.SelectedUnit, 5) << "no Gruppe fits the filter";
    EXPECT_FALSE(fakes.mainWindow.calls.Contains("Draw_RangeRing 5"));

    // Marking 9 and 2 Landing makes them match. From 5 the next one is 9, then stepping on goes
    // past 200 and round to 2. Stepping back from 2 returns to 9. PreviousUnit keeps the unit that
    // was left.
    g.Missions[9].Activity = ActivityCode::Landing;
    g.Missions[2].Activity = ActivityCode::Landing;
    Select_Next_Unit(g);
    EXPECT_EQ(g.SelectedUnit, 9);
    EXPECT_EQ(g.PreviousUnit, 5);
    EXPECT_TRUE(RingDrawn(9));
    Select_Next_Unit(g);
    EXPECT_EQ(g.SelectedUnit, 2) << "wraps past 200 to 1";
    Select_Previous_Unit(g);
    EXPECT_EQ(g.SelectedUnit, 9);

    g.GamePhase = GamePhaseCode::Planning;
    Select_Next_Unit(g);
    EXPECT_EQ(g.SelectedUnit, 9) << "no stepping while planning";

    // A British squadron is never stepped to.
    g.GamePhase = GamePhaseCode::BetweenPulses;
    g.PlayerSide = SideCode::British;
    g.SelectedUnit = 50;
    // Unit 50 is made active so that the only reason it stays selected is that it is British.
    g.Units[50].Active = 1;
    Select_Next_Unit(g);
    EXPECT_EQ(g.SelectedUnit, 50);
}

}  // namespace
}  // namespace kav
