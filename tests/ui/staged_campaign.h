// A new single-player campaign from the staged data, the same one every run, with its airfields
// and cities placed on the window's two maps as the campaign's load places them.
#pragma once

#include <string>

#include "ports/controls/window_layout.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "rules/reference/binary_data_files.h"
#include "rules/week/new_game.h"
#include "tests/fakes/recording_services.h"
#include "ui/main/frmKAV.h"

namespace kav::test {

inline void StartStagedCampaign(Game& g, fakes::FakePlatform& platform)
{
    platform.installationFolder = KAV_STAGE_DIR;
    g.AircraftFilePath = std::string(KAV_STAGE_DIR) + "/data/aircraft.dat";
    Binary_Data_Files(g, BinaryDataOperation::LoadAircraft);
    g.GameType = GameTypeCode::SinglePlayer;
    g.dice.Seed(3);
    New_Game(g);
}

inline void PlaceTargets(ui::frmKAV& window, const Game& g)
{
    for (int t = 1; t <= 100; ++t) {
        const Target& target = g.Targets[t];
        if (target.Kind != KindCode::Airfield && target.Kind != KindCode::City) continue;
        const int x = Store32(target.X);
        const int y = Store32(target.Y);
        const std::string icon = target.Kind == KindCode::City ? "\\icons\\city1.bmp" : "\\icons\\airfield.ico";
        const std::string small = target.Kind == KindCode::City ? "\\icons\\smallcity1.bmp" : icon;
        window.LoadPicture("imgTarget", t, icon);
        window.LoadPicture("imgTarget2", t, small);
        window.Move("imgTarget", t, x - window.Width("imgTarget", t) / 2, y - window.Height("imgTarget", t) / 2);
        window.Move("imgTarget2", t, Half_Scale(float(x)) - window.Width("imgTarget2", t) / 2,
                    Half_Scale(float(y)) - window.Height("imgTarget2", t) / 2);
        window.SetCaption("lblTarget", t, target.Name.Trimmed());
        window.SetCaption("lblTarget2", t, target.Name.Trimmed());
        window.Move("lblTarget", t, x + 8, y - 6);
        window.Move("lblTarget2", t, Half_Scale(float(x)) + 5, Half_Scale(float(y)) - 5);
        window.SetVisible("lblTarget", t, false);
        window.SetVisible("lblTarget2", t, false);
    }
}

}  // namespace kav::test
