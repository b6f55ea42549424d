// A pulse's redraw of all 45 mission icons on both maps of the real main window, offscreen. The
// goal is well under 10 ms, so that the fastest game speed never waits on the icons.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "ports/game.h"
#include "ports/records/mission.h"
#include "tests/fakes/recording_services.h"
#include "ui/application.h"
#include "ui/main/frmKAV.h"
#include "windows/display/mission_panels.h"

namespace {

void BM_RedrawAllMissionIcons(benchmark::State& state)
{
    kav::fakes::FakeServices fakes;
    auto window = std::make_unique<kav::ui::frmKAV>();
    auto game = std::make_unique<kav::Game>();
    kav::Game& g = *game;
    g.services = fakes.AsServices();
    g.services.mainWindow = window.get();
    g.GameType = kav::GameTypeCode::SinglePlayer;
    g.PlayerSide = kav::SideCode::German;
    g.SelectedMission = 31;
    g.SelectedUnit = 3;
    for (int n = 1; n <= 45; ++n) {
        kav::Mission& m = g.Missions[n];
        const bool raid = n >= 31;
        m.Side = raid ? kav::SideCode::British : kav::SideCode::German;
        m.MissionType = raid ? static_cast<int16_t>(1 + n % 5) : (n % 2 ? kav::TypeCode::GermanNightfighter : kav::TypeCode::WildeSau);
        m.Activity = static_cast<int16_t>(n % 3 == 0 ? 11 : 6);
        m.ContactCount = static_cast<int16_t>(n % 2);
        m.Identified = static_cast<int16_t>(n % 4 == 0);
    }
    window->show();
    for (auto _ : state) {
        for (int n = 1; n <= 45; ++n) kav::Set_Mission_Icon(g, n);
        QApplication::processEvents();
        fakes.network.sent.clear();
        fakes.network.calls = {};
        fakes.mainWindow.calls = {};
    }
}
BENCHMARK(BM_RedrawAllMissionIcons)->Unit(benchmark::kMillisecond);

}  // namespace
