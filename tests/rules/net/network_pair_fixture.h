// A host and a client in one process, joined by the in-memory session, each with its own
// recording fakes and its own temporary installation folder. The network tests drive both
// computers' receive loops by hand.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "ports/game.h"
#include "ports/records/unit.h"
#include "rules/protocol/in_memory_network.h"
#include "rules/protocol/receive.h"
#include "tests/fakes/recording_services.h"

namespace kav::testing {

// One computer of the pair.
struct PeerComputer {
    PeerComputer(const std::string& name, int16_t gameType, NetworkService& network)
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("kav_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" + name + "_" +
                  std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
        std::filesystem::create_directories(folder / "Saved Games");
        fakes.platform.installationFolder = folder.string();
        g->services = fakes.AsServices();
        g->services.network = &network;
        g->GameType = gameType;
        g->TickInterval = 1000;
    }
    ~PeerComputer()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Runs the receive loop until nothing waits; the number of messages taken.
    int ReceiveAll()
    {
        int taken = 0;
        while (Receive_Net_Message(*g)) ++taken;
        return taken;
    }

    std::vector<std::string> Transcript() const { return {g->TurnTranscript.begin() + 1, g->TurnTranscript.end()}; }

    // Carries out a message as if it came from the peer; the refusal, or empty.
    std::string Receive(const std::string& text) { return Process_Net_Message(*g, text); }

    std::filesystem::path SavedGames() const { return folder / "Saved Games"; }

    std::filesystem::path folder;
    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
};

// Losses are whole aircraft in play: the sample campaign's fractions would not come back whole
// from a game file, and two computers compare their campaigns as the file holds them.
inline void WholeLosses(GameState& g)
{
    for (int n : g.Units.Indices()) g.Units[n].TotalLosses = std::floor(g.Units[n].TotalLosses);
}

// The host's campaign on the client as well, as after a game transfer: the host's player has
// `hostSide`, the client's the other one.
inline void ShareHostsCampaign(PeerComputer& host, PeerComputer& client, int16_t hostSide)
{
    static_cast<GameState&>(*client.g) = static_cast<const GameState&>(*host.g);
    host.g->PlayerSide = hostSide;
    client.g->GameType = GameTypeCode::NetworkClient;
    client.g->PlayerSide = hostSide == SideCode::German ? SideCode::British : SideCode::German;
}

class NetworkPairFixture : public ::testing::Test {
protected:
    NetworkPairFixture()
    {
        // The notices that the other player joined.
        host.ReceiveAll();
        client.ReceiveAll();
    }

    InMemoryNetworkPair pair;
    PeerComputer host{"host", GameTypeCode::NetworkHost, pair.host};
    PeerComputer client{"client", GameTypeCode::NetworkClient, pair.client};
};

}  // namespace kav::testing
