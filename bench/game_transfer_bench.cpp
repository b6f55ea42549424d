// The game transfer of a late campaign (week 40, fifteen raid results, four thousand transcript
// lines) over the in-memory session: the host's Send_Game_Data, and the client's receipt of every
// line and writing of the file at the transfer's end.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "ports/game.h"
#include "ports/services/do_nothing_services.h"
#include "rules/protocol/in_memory_network.h"
#include "rules/protocol/receive.h"
#include "rules/savegame/game_transfer.h"
#include "tests/support/sample_campaign.h"

namespace {

// The client's platform reports the scratch folder as its installation folder. The Transfer
// constructor creates that folder's "Saved Games" subfolder before any transfer runs.
class ScratchPlatform : public kav::DoNothingPlatform {
public:
    explicit ScratchPlatform(std::string folder) : folder_(std::move(folder)) {}
    std::string InstallationFolder() override { return folder_; }

private:
    std::string folder_;
};

// A host and a client game joined by an in-memory network pair, with the host filled as a late
// campaign. The members are initialised in declaration order, so folder must stay above platform,
// which is built from it.
struct Transfer {
    Transfer()
    {
        std::filesystem::create_directories(folder / "Saved Games");
        host->GameType = kav::GameTypeCode::NetworkHost;
        host->services.network = &pair.host;
        kav::sample::FillCampaign(*host, 40, 15, 4000);
        client->GameType = kav::GameTypeCode::NetworkClient;
        client->services.network = &pair.client;
        client->services.platform = &platform;
        // Both inboxes are emptied before any timing, so the first iteration counts only the
        // transfer's own messages.
        while (pair.host.Receive()) {}  // the notices that the other player joined
        while (pair.client.Receive()) {}
    }
    // Removing the scratch folder also takes away whatever the client wrote into it.
    ~Transfer() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / "kav_game_transfer_bench";
    ScratchPlatform platform{folder.string()};
    kav::InMemoryNetworkPair pair;
    std::unique_ptr<kav::Game> host = std::make_unique<kav::Game>();
    std::unique_ptr<kav::Game> client = std::make_unique<kav::Game>();
};

void BM_SendGameData(benchmark::State& state)
{
    Transfer t;
    std::size_t messages = 0;
    for (auto _ : state) {
        kav::Send_Game_Data(*t.host, "late.btl");
        // The client's inbox is counted right after one send. It is then emptied untimed, so each
        // iteration's count starts from zero rather than piling up.
        messages = t.pair.client.Inbox().Size();
        state.PauseTiming();
        while (t.pair.client.Inbox().Take()) {}
        state.ResumeTiming();
    }
    state.counters["messages"] = static_cast<double>(messages);
}
BENCHMARK(BM_SendGameData)->Unit(benchmark::kMillisecond);

void BM_ReceiveAndWriteGameFile(benchmark::State& state)
{
    Transfer t;
    for (auto _ : state) {
        state.PauseTiming();
        // The host's send is untimed, so only the client's handling is measured: it takes messages
        // until Receive_Net_Message returns false.
        kav::Send_Game_Data(*t.host, "late.btl");
        state.ResumeTiming();
        while (kav::Receive_Net_Message(*t.client)) {}
        state.PauseTiming();
        // The host's replies are drained untimed so they don't build up across iterations.
        while (t.pair.host.Receive()) {}  // GameDataReceived
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReceiveAndWriteGameFile)->Unit(benchmark::kMillisecond);

}  // namespace
