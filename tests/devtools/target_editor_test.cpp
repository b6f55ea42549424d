// The target editor's rules on a recording window: typed numbers, the name written when its box
// loses the focus, the kind's icons and radar circles, Delete, and the stepping through the
// targets in use from the target the editor loaded.
#include "devtools/rules/target_editor.h"

#include <gtest/gtest.h>

#include "devtools/rules/frmTarget_controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/devtools/developer_run.h"
#include "windows/display/map_clicks.h"
#include "windows/display/target_stepping.h"
#include "windows/display/window_state.h"

namespace kav {
namespace {

using namespace frmTarget;

// The developer tools of a game whose target editor is `editor`: the stepping loads into it.
class EditorTools : public DeveloperToolsService {
public:
    TargetEditor* editor = nullptr;
    int loads = 0;
    void ShowTargetEditor(Game&, bool) override {}
    void Get_Target(Game&, int index) override
    {
        ++loads;
        if (editor) editor->Get_Target(index);
    }
    void ShowUnitEditor(Game&) override {}
};

struct TargetEditorTest : ::testing::Test, test::DeveloperRun {
    fakes::FakeMainWindow form{frmTarget::AllControls()};
    TargetEditor editor{g(), form};
    EditorTools tools;

    TargetEditorTest()
    {
        tools.editor = &editor;
        g().services.developerTools = &tools;
    }
    void Use(int t, int16_t kind, float x = 300, float y = 200)
    {
        g().Targets[t].Kind = kind;
        g().Targets[t].X = x;
        g().Targets[t].Y = y;
    }
    void Open(int t)
    {
        g().TargetIndex = static_cast<int16_t>(t);
        editor.Form_Load();
    }
};

TEST_F(TargetEditorTest, LoadShowsTheTarget)
{
    Use(7, KindCode::FlakSite);
    g().Targets[7].Name = "  Flak Berlin";
    g().Targets[7].Flak = 12;
    Open(7);
    EXPECT_EQ(form.Caption(frmTarget::Caption), "Target # 7");
    EXPECT_EQ(form.Caption(txtTName), "Flak Berlin");
    EXPECT_EQ(form.Caption(txtFlakS), " 12");
    EXPECT_EQ(form.Caption(cboTtype), "Flak Site");
    EXPECT_EQ(form.Enabled(fraIndustry), false);
    EXPECT_EQ(form.Enabled(txtIvalue[3]), false);
}

TEST_F(TargetEditorTest, TypedNumbersAreStoredAtOnce)
{
    Use(4, KindCode::City);
    Open(4);
    struct Case {
        const char* typed;
        int16_t stored;
    };
    for (const Case c : {Case{"12.5", 12}, Case{"13.5", 14}, Case{"7abc", 7}, Case{"abc", 0}, Case{"", 0},
                         Case{" -5", -5}, Case{"40000", -5}}) {
        editor.Number_Change(txtFlakS, c.typed);
        EXPECT_EQ(g().Targets[4].Flak, c.stored) << c.typed;
    }
    editor.Number_Change(txtCvalue[8], "33");
    EXPECT_EQ(g().Targets[4].IndustryCurrent[8], 33);

    g().Targets[4].FlakMax = 9;
    EXPECT_TRUE(editor.Number_DblClick(txtFuel));
    EXPECT_EQ(g().Targets[4].FlakMax, 0);
    g().Targets[4].IndustryInitial[1] = 9;
    EXPECT_FALSE(editor.Number_DblClick(txtIvalue[1]));
    EXPECT_EQ(g().Targets[4].IndustryInitial[1], 9);
}

TEST_F(TargetEditorTest, TheNameIsWrittenWhenTheBoxLosesTheFocus)
{
    Use(9, KindCode::Airfield);
    g().Targets[9].Name = "Venlo";
    Open(9);
    // Typing alone changes nothing: the window hands the text over only as the focus leaves.
    EXPECT_FALSE(fakes.mainWindow.Caption(frmKAV::lblTarget[9]).has_value());
    editor.txtTName_LostFocus("  Abcdefghijklmnopqrstuvwxy ");
    EXPECT_EQ(g().Targets[9].Name.Text(), "Abcdefghijklmnopqrst");
    EXPECT_EQ(fakes.mainWindow.Caption(frmKAV::lblTarget[9]), "Abcdefghijklmnopqrst");
    EXPECT_EQ(fakes.mainWindow.Caption(frmKAV::lblTarget2[9]), "Abcdefghijklmnopqrst");
    editor.txtTName_LostFocus("Bonn");
    EXPECT_EQ(fakes.mainWindow.State(frmKAV::imgTarget[9]).toolTip, "Bonn" + std::string(16, ' '));
}

TEST_F(TargetEditorTest, TheKindChangesIconsAndDrawsRadarCircles)
{
    Use(5, KindCode::Airfield, 100, 100);
    g().Targets[5].InitialSize = 400;
    Open(5);
    editor.cboTtype_Click(KindCode::City);
    EXPECT_EQ(fakes.mainWindow.Picture(frmKAV::imgTarget[5]), "\\icons\\city.bmp");
    EXPECT_EQ(fakes.mainWindow.Picture(frmKAV::imgTarget2[5]), "\\icons\\smallcity.bmp");
    EXPECT_EQ(form.Enabled(fraIndustry), true);
    editor.cboTtype_Click(KindCode::None);
    EXPECT_EQ(g().Targets[5].Kind, 0);
    EXPECT_EQ(g().Targets[5].InitialSize, 400);
    EXPECT_EQ(fakes.mainWindow.Picture(frmKAV::imgTarget[5]), "\\icons\\city.bmp");
    editor.cboTtype_Click(KindCode::RadarSite);
    const std::vector<Figure> expectedLarge{Circle{100, 100, 600, Rgb(255, 0, 0), 2, {}}};
    const std::vector<Figure> expectedOverview{Circle{50, 50, 300, Rgb(255, 0, 0), 2, {}}};
    EXPECT_EQ(fakes.mainWindow.State(frmKAV::picMap).drawing, expectedLarge);
    EXPECT_EQ(fakes.mainWindow.State(frmKAV::picMap2).drawing, expectedOverview);
}

TEST_F(TargetEditorTest, DeleteEmptiesTheSlotAndUndoesTheBaseLink)
{
    Use(12, KindCode::Airfield);
    g().Targets[12].Name = "Venlo";
    g().Targets[12].StationedUnit = 4;
    g().Targets[12].PulsesToTarget = 6;
    g().Units[4].Active = 1;
    g().Units[4].BaseAirfield = 12;
    Open(12);
    g().TargetIndex = 101;  // another loop left it here meanwhile
    editor.cmdKillT_Click();
    const Target& t = g().Targets[12];
    EXPECT_EQ(t.Kind, 0);
    EXPECT_TRUE(t.Name.IsBlank());
    EXPECT_EQ(t.StationedUnit, 0);
    EXPECT_EQ(t.PulsesToTarget, 6);
    EXPECT_EQ(g().Units[4].BaseAirfield, 0);
    EXPECT_TRUE(fakes.mainWindow.IsParked(frmKAV::imgTarget2[12]));
    EXPECT_TRUE(fakes.mainWindow.IsParked(frmKAV::lblTarget[12]));
}

TEST_F(TargetEditorTest, SteppingWrapsAndOnlyNextCentresTheMap)
{
    Use(3, KindCode::City, 700, 600);
    Use(100, KindCode::City, 10, 10);
    Use(60, KindCode::Airfield, 900, 650);
    Windows(g()).MapShown = 1;
    WindowControls(fakes.mainWindow).SetSize(frmKAV::picParent, 400, 300);
    WindowControls(fakes.mainWindow).SetSize(frmKAV::picMap, 2000, 1500);
    Open(100);
    editor.cmdNextT_Click();
    EXPECT_EQ(editor.Index(), 3);
    EXPECT_GT(Windows(g()).MapScrollX, 0.0f);  // the large map brought to target 3

    Use(1, KindCode::City, 5, 5);
    Open(1);
    const float scrollX = Windows(g()).MapScrollX;
    editor.cmdLastT_Click();
    EXPECT_EQ(editor.Index(), 100);
    EXPECT_EQ(Windows(g()).MapScrollX, scrollX);

    // Other code moved TargetIndex; the editor steps from the target it shows.
    g().TargetIndex = 101;
    editor.cmdNextT_Click();
    EXPECT_EQ(editor.Index(), 1);
}

// The "move target" mode moves the target the editor shows, also one it stepped to, whatever
// loop ran over the targets since (the map areas' rebuild of every press on the large map).
TEST_F(TargetEditorTest, TheMoveModeMovesTheTargetTheEditorShows)
{
    Use(3, KindCode::City, 700, 600);
    Use(60, KindCode::Airfield, 900, 650);
    Open(3);
    editor.cmdNextT_Click();
    ASSERT_EQ(editor.Index(), 60);
    Windows(g()).MapClickMode = MapClickCode::MoveTarget;
    g().TargetIndex = 101;
    picMap_MouseDown(g(), 1, 500, 420);
    EXPECT_EQ(g().Targets[60].X, 500);
    EXPECT_EQ(g().Targets[60].Y, 420);
    EXPECT_EQ(g().Targets[3].X, 700);
}

TEST_F(TargetEditorTest, SteppingWithoutTargetsEndsWhereItStarted)
{
    g().TargetIndex = 40;
    Next_Target(g());
    EXPECT_EQ(g().TargetIndex, 40);
    Previous_Target(g());
    EXPECT_EQ(g().TargetIndex, 40);
    EXPECT_EQ(tools.loads, 0);
    for (int16_t outside : {0, 101}) {
        g().TargetIndex = outside;
        Next_Target(g());
        Previous_Target(g());
        EXPECT_EQ(g().TargetIndex, outside);
    }
    Use(40, KindCode::City);
    g().TargetIndex = 40;
    Next_Target(g());  // the only target in use is loaded again
    EXPECT_EQ(g().TargetIndex, 40);
    EXPECT_EQ(tools.loads, 1);
}

}  // namespace
}  // namespace kav
