// The campaign status screen by the player's side, its title by week, and the end of the
// campaign that opens it as the final status.
#include "windows/display/window_state.h"
#include "windows/panels/campaign_status.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ports/game.h"
#include "tests/fakes/recording_services.h"

namespace kav {
namespace {

// Each test gets a new Game wired to the recording fakes. The constructor gives every own level a
// single digit and every known level a value in 11–13 or 21–23, so a caption shows which field it
// was read from.
class CampaignStatus : public ::testing::Test {
protected:
    CampaignStatus()
    {
        g->services = fakes.AsServices();
        g->Week = 1;
        g->DayOfMonth = 1;
        g->MonthName = "Aug";
        g->GermanGroundRadar = 2;
        g->GermanAirborneRadar = 3;
        g->GermanDoctrine = 1;
        g->He219Production = 4;
        g->BritishGroundRadarCM = 5;
        g->BritishAirborneRadarCM = 6;
        g->BritishDoctrine = 7;
        g->BombingAccuracy = 8;
        g->KnownBritishGroundRadarCM = 11;
        g->KnownBritishAirborneRadarCM = 12;
        g->KnownBritishDoctrine = 13;
        g->KnownGermanGroundRadar = 21;
        g->KnownGermanAirborneRadar = 22;
        g->KnownGermanDoctrine = 23;
    }

    // An optional that was never set comes back as "<unset>", so a caption that was never written
    // fails with a readable value.
    std::string Caption(ControlId c) const { return fakes.mainWindow.Caption(c).value_or("<unset>"); }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
};

// ShownResult starts at 4 so the test can see Ops_Briefing reset it to the first result.
TEST_F(CampaignStatus, OpensFullScreenWithTheTitleAndTheVictoryLevel)
{
    g->PlayerSide = SideCode::British;
    Windows(*g).ShownResult = 4;
    Ops_Briefing(*g);
    const auto& w = fakes.mainWindow;
    EXPECT_EQ(w.Visible(frmKAV::picVStatus), true);
    // Day 1 of week 1 appears padded as " 1", which puts two spaces after "of".
    EXPECT_EQ(Caption(frmKAV::lblDate), "Campaign Status as of  1 Aug");
    EXPECT_EQ(Caption(frmKAV::lblDate2), "Campaign Status as of  1 Aug");
    // Both date labels carry the same caption. lblDate2 sits two pixels left of and above lblDate,
    // and the frontOrder check below puts it behind.
    EXPECT_EQ(w.PositionOf(frmKAV::lblDate2), (fakes::Position{133, 33}));
    EXPECT_EQ(w.PositionOf(frmKAV::lblDate), (fakes::Position{135, 31}));
    EXPECT_GT(w.State(frmKAV::lblDate).frontOrder, w.State(frmKAV::lblDate2).frontOrder);
    EXPECT_EQ(w.PositionOf(frmKAV::imgExit[12]), (fakes::Position{992, 5}));
    EXPECT_EQ(w.PositionOf(frmKAV::imgMMenu[20]), (fakes::Position{959, 5}));
    // The six after-action labels 0 through 5 are all parked off the status screen.
    for (int i = 0; i <= 5; ++i) EXPECT_TRUE(w.IsParked(frmKAV::lblAAR[i]));
    // The header bar holds both column titles, joined by exactly 79 spaces.
    EXPECT_EQ(Caption(frmKAV::Label19), "          Research and Development" + std::string(79, ' ') +
                                            "Summary of Last Week's Missions");
    EXPECT_EQ(Caption(frmKAV::Label24), "Campaign Summary");
    EXPECT_EQ(w.PositionOf(frmKAV::picChart), (fakes::Position{118, 295}));
    EXPECT_EQ(w.State(frmKAV::picChart).size, (std::pair{788, 460}));
    EXPECT_EQ(w.PositionOf(frmKAV::picOpsBriefing), (fakes::Position{655, 154}));
    // Before week 2 the campaign stands at a draw.
    EXPECT_EQ(w.Picture(frmKAV::imgVStatus), "630");
    EXPECT_EQ(Caption(frmKAV::Label23), "Victory Level: Draw");
    EXPECT_EQ(w.PositionOf(frmKAV::ShpOpns[1]), (fakes::Position{133, 115}));
    // The results panel is filled last, from the first result.
    EXPECT_EQ(Windows(*g).ShownResult, 1);
    EXPECT_EQ(Caption(frmKAV::lblTypeM), "Mission Type: None");
}

TEST_F(CampaignStatus, EachSideSeesItsOwnLevelsBesideTheOpponentsKnownOnes)
{
    struct Case {
        int16_t side;
        uint32_t bar;
        uint32_t frame;
        const char* picture;
        const char* values[7];  // 111, 112, 113, 0, 211, 212, 213
    };
    // The British player sees its own countermeasures, doctrine and bombing accuracy (5, 6, 7, 8)
    // and the known German levels (21, 22, 23). The German player sees its own radars, doctrine
    // and He219 production (2, 3, 1, 4) and the known British levels (11, 12, 13). Each value
    // carries a leading space.
    for (const Case& c : {Case{SideCode::British, Rgb(107, 99, 74), Rgb(0, 0, 0), "628",
                               {" 5", " 6", " 7", " 8", " 21", " 22", " 23"}},
                          Case{SideCode::German, Rgb(0, 0, 0), Rgb(255, 255, 255), "629",
                               {" 2", " 3", " 1", " 4", " 11", " 12", " 13"}}}) {
        g->PlayerSide = c.side;
        Ops_Briefing(*g);
        const auto& w = fakes.mainWindow;
        // The side colour goes to every bar, and the frame colour to each of the three ShpOpns
        // shapes 0–2.
        for (auto bar : {frmKAV::Label19, frmKAV::Label23, frmKAV::Label24, frmKAV::lblDate2})
            EXPECT_EQ(w.State(bar).backColour, c.bar) << c.side;
        for (int i = 0; i <= 2; ++i) EXPECT_EQ(w.State(frmKAV::ShpOpns[i]).borderColour, c.frame) << c.side;
        EXPECT_EQ(w.Picture(frmKAV::picRandD), c.picture);
        const int labels[7] = {111, 112, 113, 0, 211, 212, 213};
        for (int i = 0; i < 7; ++i) EXPECT_EQ(Caption(frmKAV::lblValue[labels[i]]), c.values[i]) << labels[i];
    }
}

// Week 44 does not end the campaign. The points stay untouched and no service call is recorded at
// all.
TEST_F(CampaignStatus, EndOfGameWaitsForTheCampaignsEnd)
{
    g->Week = 44;
    g->BritishCP = 5;
    EndofGame(*g);
    EXPECT_EQ(g->BritishCP, 5);
    EXPECT_TRUE(fakes.calls.Entries().empty());
}

// Week 45 ends the campaign. The final status clears all three point pools.
TEST_F(CampaignStatus, AFinishedCampaignOpensOnTheFinalStatusWithFourPlanningButtons)
{
    g->Week = 45;
    g->PlayerSide = SideCode::German;
    g->BritishCP = 5;
    g->GermanCP = 7;
    g->EventCP = 2;
    EndofGame(*g);
    const auto& w = fakes.mainWindow;
    EXPECT_EQ(Caption(frmKAV::lblDate), "End of Game Campaign Status");
    EXPECT_EQ(w.Visible(frmKAV::imgExit[3]), false);
    // Buttons 0, 2, 6 and 7 are hidden. The remaining 1, 3 and 5 are restacked 32 pixels apart, at
    // 56, 88 and 120.
    for (int b : {0, 2, 6, 7}) EXPECT_EQ(w.Visible(frmKAV::imgPButton[b]), false) << b;
    EXPECT_EQ(w.PositionOf(frmKAV::imgPButton[1])->top, 56);
    EXPECT_EQ(w.PositionOf(frmKAV::imgPButton[3])->top, 88);
    EXPECT_EQ(w.PositionOf(frmKAV::imgPButton[5])->top, 120);
    EXPECT_EQ(w.Visible(frmKAV::imgPButton[4]), std::nullopt);  // "Review Campaign Status" stays
    EXPECT_EQ(g->BritishCP, 0);
    EXPECT_EQ(g->GermanCP, 0);
    EXPECT_EQ(g->EventCP, 0);
    EXPECT_EQ(w.Visible(frmKAV::picVStatus), true);
}

}  // namespace
}  // namespace kav
