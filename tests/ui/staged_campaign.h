// A new single-player campaign from the staged data, the same one every run, with its airfields
// and cities placed on the window's two maps as the campaign's load places them.
#pragma once

#include <string>

#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/controls/window_layout.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "rules/reference/binary_data_files.h"
#include "rules/week/new_game.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/own_installation.h"
#include "ui/main/frmKAV.h"

namespace kav::test {

// Loads the aircraft file from the build's stage folder rather than from the installation the
// platform points at. It then starts a single-player game with the dice seeded to 3 before
// New_Game, which is what makes the campaign the same on every run.
inline void StartStagedCampaign(Game& g, fakes::FakePlatform& platform)
{
    platform.installationFolder = kav::testing::OwnInstallation();
    g.AircraftFilePath = std::string(KAV_STAGE_DIR) + "/data/aircraft.dat";
    Binary_Data_Files(g, BinaryDataOperation::LoadAircraft);
    g.GameType = GameTypeCode::SinglePlayer;
    g.dice.Seed(3);
    New_Game(g);
}

// Handles each of target slots 1 to 100 that is an airfield or a city and skips every other kind.
// It loads its icons, centres them on both maps and places its name labels beside them.
inline void PlaceTargets(ui::frmKAV& window, const Game& g)
{
    for (int t = 1; t <= 100; ++t) {
        const Target& target = g.Targets[t];
        if (target.Kind != KindCode::Airfield && target.Kind != KindCode::City) continue;
        const int x = Store32(target.X);
        const int y = Store32(target.Y);
        // Cities get a smaller bitmap on the overview; airfields use the same icon on both maps.
        const std::string icon = target.Kind == KindCode::City ? "\\icons\\city1.bmp" : "\\icons\\airfield.ico";
        const std::string small = target.Kind == KindCode::City ? "\\icons\\smallcity1.bmp" : icon;
        WindowControls controls(window);
        const auto mapIcon = frmKAV::imgTarget[t], overviewIcon = frmKAV::imgTarget2[t];
        const auto mapLabel = frmKAV::lblTarget[t], overviewLabel = frmKAV::lblTarget2[t];
        controls.LoadPicture(mapIcon, icon);
        controls.LoadPicture(overviewIcon, small);
        // Centring subtracts half the loaded picture's size, so LoadPicture must come first: a
        // 32-wide icon at x 900 goes to 884.
        controls.Move(mapIcon, x - controls.Width(mapIcon) / 2, y - controls.Height(mapIcon) / 2);
        controls.Move(overviewIcon, Half_Scale(float(x)) - controls.Width(overviewIcon) / 2,
                      Half_Scale(float(y)) - controls.Height(overviewIcon) / 2);
        controls.SetCaption(mapLabel, target.Name.Trimmed());
        controls.SetCaption(overviewLabel, target.Name.Trimmed());
        controls.Move(mapLabel, x + 8, y - 6);
        controls.Move(overviewLabel, Half_Scale(float(x)) + 5, Half_Scale(float(y)) - 5);
        // The labels get their captions and positions but stay hidden.
        controls.SetVisible(mapLabel, false);
        controls.SetVisible(overviewLabel, false);
    }
}

}  // namespace kav::test
