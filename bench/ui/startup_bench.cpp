// The program's start-up, from an empty game to the title window on screen with a new campaign
// in memory: making the main window and its controls, and its load handler over the staged
// installation folder, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "ports/game.h"
#include "tests/ui/platform_notes.h"
#include "ui/application.h"
#include "ui/core_entry.h"
#include "ui/main/frmKAV.h"

namespace {

void BM_StartUpToTheTitleWindow(benchmark::State& state)
{
    for (auto _ : state) {
        kav::Game game;
        kav::ui::frmKAV window(game);
        window.SetProcessEnd([] {});
        window.Form_Load();
        benchmark::DoNotOptimize(window.TitleWindow());
        state.PauseTiming();
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToTheTitleWindow)->Unit(benchmark::kMillisecond);

// Only the making of the window's controls and the layout step, without the files.
void BM_MainWindowControlsAndLayout(benchmark::State& state)
{
    for (auto _ : state) {
        kav::Game game;
        kav::ui::frmKAV window(game);
        window.LayOut();
        benchmark::DoNotOptimize(window.RafBaseX());
    }
}
BENCHMARK(BM_MainWindowControlsAndLayout)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KAV_OFFSCREEN_CONFIG);
    kav::ui::GameApplication app(argc, argv);
    kav::ui::SetUpApplication(app);
    kav::ui::SetInstallationFolder(KAV_STAGE_DIR);
    kav::test::DropWindowSystemNotes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
