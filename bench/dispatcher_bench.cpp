// The dispatcher and the codec at the pace of a night: the heavy night of night_bench.cpp is
// resolved once and its record (every position, icon, tick and message of the night) is carried
// out again through Process_Net_Message, as a replay or a network client takes it. The second
// figure takes only the missions' positions, the most frequent message of a night, so that the
// reading of the fields is not hidden behind the clock's ticks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/bench_campaign.h"
#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/message_parse.h"
#include "tools/night_runner/night_run.h"

namespace {

using namespace kav;
using namespace kav::tools;

// A night with every Gruppe patrolling over the first raid's target and five Main Force raids.
NightScript BusyNight(Game& g)
{
    NightScript s;
    s.gameType = GameTypeCode::SinglePlayer;
    s.playerSide = SideCode::German;
    int slot = FirstRaidSlot;
    for (int u = FirstBritishUnit; u <= LastBritishUnit && slot < FirstRaidSlot + 5; ++u) {
        if (g.Units[u].Status != StatusCode::Alert || g.Units[u].Ready1 <= 0) continue;
        ScriptRaid raid;
        raid.slot = slot;
        raid.kind = TypeCode::MainForce;
        raid.target = slot - FirstRaidSlot + 1;
        raid.takeoffPulse = 4;
        raid.squadrons.push_back(u);
        s.raids.push_back(raid);
        ++slot;
    }
    return s;
}

void ReplayRecord(benchmark::State& state, bool positionsOnly)
{
    kav::bench::BenchCampaign campaign(state, "kav_bench_dispatch_");
    if (!campaign.Ready()) return;
    tools::HeadlessGame& headless = campaign.headless();
    Game& g = campaign.game();
    const NightScript script = BusyNight(g);
    const GameState start = g;
    ApplyNightPlan(g, script);
    RunNight(headless, script);

    std::vector<std::string> record;
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, g.TranscriptCount)),
                                             g.TurnTranscript.size() - 1);
    for (std::size_t i = 1; i <= count; ++i) {
        const std::string& entry = g.TurnTranscript[i];
        const auto parsed = ParseNetMessage(entry);
        if (!parsed.message) continue;
        if (positionsOnly && parsed.message->code != static_cast<int16_t>(MessageCode::MissionPosition)) continue;
        record.push_back(entry);
    }

    int64_t refused = 0;
    for (auto _ : state) {
        state.PauseTiming();
        static_cast<GameState&>(g) = start;
        g.GamePhase = GamePhaseCode::Replay;
        g.ReplayActive = -1;
        state.ResumeTiming();
        for (const std::string& entry : record) refused += Process_Net_Message(g, entry).empty() ? 0 : 1;
    }
    state.counters["messages"] = static_cast<double>(record.size());
    state.counters["refused"] = static_cast<double>(refused);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(record.size()));
}

void BM_ReplayNightRecord(benchmark::State& state) { ReplayRecord(state, false); }
BENCHMARK(BM_ReplayNightRecord)->Unit(benchmark::kMillisecond);

void BM_DispatchMissionPositions(benchmark::State& state) { ReplayRecord(state, true); }
BENCHMARK(BM_DispatchMissionPositions)->Unit(benchmark::kMicrosecond);

}  // namespace
