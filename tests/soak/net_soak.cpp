// Network play over TCP between two processes on 127.0.0.1, week after week: the host plays the
// German side and the client the British one (or, with --host-side british, the other way round),
// each planned by the computer opponent's planning from its own seed; the computer opponent also
// gives the German night fighters' orders, on the host as its own or on the client at each pulse
// of the host's night, from where they travel as a player's orders do. The campaign starts with a Random German set-up, one week's night flies no
// raid, and in the middle the host sends its saved game, which the client loads. At every point
// where the host sends the campaign's digest, each process writes the digest it holds; the run
// passes when both lists are the same, no message was refused and no box said the computers
// disagree, and raids flew on every planned night. With --planning off neither side plans and
// every night is quiet. A run that fails prints, for each point that differs, the lines of the
// two copies of the campaign that differ there.
//
//     kav_net_soak --install <staged folder> [--weeks <n>] [--seed <n>] [--host-side british] [--out <folder>] [--planning off]
//
// Prints "week point digest" lines, the host's and the client's side by side.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ports/game.h"
#include "rules/campaign/demand_checks.h"
#include "rules/campaign/scenario_settings.h"
#include "rules/night/clock.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "rules/savegame/campaign_digest.h"
#include "rules/savegame/game_file.h"
#include "rules/savegame/game_transfer.h"
#include "rules/week/game_tick.h"
#include "rules/week/new_game.h"
#include "rules/week/night_start.h"
#include "tests/support/campaign_difference.h"
#include "tests/support/game_timer.h"
#include "tests/ui/net/loopback_session.h"
#include "tools/night_runner/headless_game.h"
#include "ui/net/tcp_session.h"
#include "windows/dialogs/scenario_window.h"
#include "windows/main/planning_menu.h"
#include "windows/panels/game_panels.h"

namespace fs = std::filesystem;

namespace {

using namespace kav;

constexpr int kQuietWeek = 3;     // the British side plans no raid for this night
constexpr int kWaitMs = 60000;    // the longest the run waits for the peer at any one point
constexpr int kPulseLimit = 8 * 200;

struct Options {
    fs::path installation;
    fs::path out;
    int weeks = 6;
    uint32_t seed = 1943;  // the host's dice; the client's are the next seed
    bool planning = true;  // --planning off leaves every week unplanned
    int16_t hostSide = SideCode::German;  // --host-side british: the host plays the British side
};

// Where a computer keeps its copy of the campaign at one digest point.
fs::path CopyPath(const fs::path& folder, int week, int point)
{
    return folder / ("point " + std::to_string(week) + "-" + std::to_string(point) + ".btl");
}

// The host sends its saved game before this week's planning, in the middle of the run.
int TransferWeek(const Options& o) { return o.weeks / 2 + 1; }

// One computer of the run: its own installation, game, session and log of digests.
class Computer {
public:
    Computer(bool host, const Options& o, uint32_t seed)
        : host_(host), folder_(o.out / (host ? "host" : "client")), log_(o.out / (host ? "host.log" : "client.log"))
    {
        std::string error;
        fs::remove_all(folder_);
        if (!tools::CopyStagedInstallation(o.installation, folder_, &error)) Fail("installation: " + error);
        headless_ = std::make_unique<tools::HeadlessGame>(folder_, boxes_);
        Game& g = game();
        g.dice.Seed(seed);
        g.GameType = host ? GameTypeCode::NetworkHost : GameTypeCode::NetworkClient;
        g.services.network = &session_;
        // The panels as the game's window runs them: the week's special event is carried out
        // when its card shows.
        g.services.panels = &panels_;
    }

    Game& game() { return headless_->game(); }
    ui::TcpSession& session() { return session_; }

    [[noreturn]] void Fail(const std::string& what)
    {
        std::cerr << (host_ ? "host: " : "client: ") << what << "\n" << boxes_.str();
        std::_Exit(1);
    }

    // Lets the sockets work and carries out what came; `until` is asked after every message.
    void PumpUntil(const std::function<bool()>& until, const std::string& what)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            while (std::optional<PeerDelivery> m = session_.Receive()) Take(*m);
            if (afterMessages) afterMessages();
            if (until()) return;
            if (timer.elapsed() > kWaitMs) Fail("waited in vain for " + what);
            // Sleeps until an event comes, at most 5 ms (a time limit alone would not sleep).
            QTimer wake;
            wake.setSingleShot(true);
            wake.start(5);
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    void Flush() { PumpUntil([] { return true; }, "nothing"); }

    void Take(const PeerDelivery& m)
    {
        if (m.kind != kLiveMessage && m.kind != kRecordedMessage) return;
        Game& g = game();
        const std::string refusal = Process_Net_Message(g, m.text);
        if (!refusal.empty()) Fail("refused " + m.text + ": " + refusal);
        if (m.text.rfind("170\xA6", 0) == 0 && !host_) LogDigest(m.text);
        if (m.text.rfind(std::to_string(static_cast<int>(MessageCode::ScenarioSync)) + "\xA6", 0) == 0)
            scenarioCame_ = true;
        if (m.text.rfind("0\xA6" "2\xA6", 0) == 0) clientPlanned_ = true;
        if (m.text.rfind("4\xA6", 0) == 0) loaded_ = true;
        ++taken_;
    }

    // The client writes the digest it worked out when the host's came; the host the one it sent.
    void LogDigest(const std::string& text)
    {
        std::istringstream fields(text);
        std::string code, point, week;
        std::getline(fields, code, '\xA6');
        std::getline(fields, point, '\xA6');
        std::getline(fields, week, '\xA6');
        Write(std::stoi(week), std::stoi(point), Campaign_Digest(game()), CampaignToGameFile(game()).value_or(""));
    }
    void Write(int week, int point, uint64_t digest, const std::string& copy)
    {
        std::ofstream(log_, std::ios::app) << week << " " << point << " " << std::hex << digest << "\n";
        // The campaign at the point, for the comparison a failed run prints.
        std::ofstream(CopyPath(folder_, week, point), std::ios::binary) << copy;
        ++digests_;
    }
    void LogSent(int16_t point)
    {
        const SentDigest& sent = game().sentDigests[static_cast<std::size_t>(point - 1)];
        if (sent.week != 0) Write(sent.week, point, sent.digest, sent.copy);
    }

    bool Disagreed() const { return boxes_.str().find("no longer agree") != std::string::npos; }

    bool host_;
    fs::path folder_;
    fs::path log_;
    std::ostringstream boxes_;
    ui::TcpSession session_{testing::LoopbackPorts()};
    std::unique_ptr<tools::HeadlessGame> headless_;
    GamePanels panels_;
    // Run after each batch of messages taken (the German client's orders in the night).
    std::function<void()> afterMessages;
    bool scenarioCame_ = false;
    bool clientPlanned_ = false;
    bool loaded_ = false;
    int taken_ = 0;
    int digests_ = 0;
};

// The computer opponent's planning for one side on this computer.
void PlanSide(Game& g, int16_t side)
{
    g.ComputerSide = side == SideCode::German ? ComputerSideCode::German : ComputerSideCode::British;
    g.services.opponent->AI_Game_Turn(g);
    g.ComputerSide = ComputerSideCode::None;
}

// One computer's planning of its side for the week, and, on the British computer, its player's
// exit from planning: the demand and morale checks.
void PlanWeek(Game& g, const Options& o, int16_t side, int week)
{
    if (o.planning && !(side == SideCode::British && week == kQuietWeek)) PlanSide(g, side);
    if (side != SideCode::British) return;
    IsPellbrook_Happy(g);
    if (IsMoraleCheckWeek(g.Week)) {
        g.LowActivityState = static_cast<int16_t>(Check_MoralFibre(g));
        SendToPeer(g, kLiveMessage, NetMessage(MessageCode::MoraleCheck).Number(g.LowActivityState));
        SendToPeer(g, kLiveMessage, NetMessage(MessageCode::CityDemand).Number(g.DemandedTarget).Number(g.DemandedBombers));
    }
}

int16_t OtherSide(int16_t side) { return side == SideCode::German ? SideCode::British : SideCode::German; }

session::SessionKey SoakKey()
{
    session::SessionKey key{};
    key.fill(7);
    return key;
}

int RunHost(const Options& o, int portPipe)
{
    int argc = 1;
    char name[] = "kav_net_soak_host";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    Computer c(true, o, o.seed);
    Game& g = c.game();
    if (!c.session().Create("SOAK", SoakKey(), "Host", "Host", 2)) c.Fail("the session cannot be opened");
    const quint16 ports[2] = {c.session().TcpPort(), c.session().SearchPort()};
    if (write(portPipe, ports, sizeof ports) != static_cast<ssize_t>(sizeof ports)) c.Fail("the ports cannot be told");
    close(portPipe);
    c.PumpUntil([&] { return c.session().PlayerNames().size() >= 2; }, "the client to join");

    // A new campaign on both, the sides, and the scenario with a Random German set-up.
    SendToPeer(g, kLiveMessage, NetMessage(MessageCode::NewCampaign));
    Initialize_Game_Data(g);
    New_Game(g);
    g.PlayerSide = o.hostSide;
    SendToPeer(g, kLiveMessage, NetMessage(MessageCode::AssignSide).BareNumber(OtherSide(o.hostSide)));
    g.GermanSetup = GermanSetupCode::Random;
    Apply_Scenario_Settings(g);
    SendToPeer(g, kLiveMessage,
               NetMessage(MessageCode::ScenarioSync)
                   .Number(g.GermanDifficulty).Number(g.BritishDifficulty).Number(g.He219Availability)
                   .Number(g.GermanSetup).Number(g.BritishNFAvailability).Number(g.GruppeComposition)
                   .Number(g.InterceptionHandicap).Number(g.BombingHandicap));

    for (int week = 1; week <= o.weeks; ++week) {
        if (week == TransferWeek(o)) {
            const std::string file = "Soak Transfer.btl";
            if (!c.headless_->SaveGameFile(c.folder_ / "Saved Games" / file)) c.Fail("the transfer file");
            Send_Game_Data(g, file);
            SendToPeer(g, kLiveMessage, NetMessage(MessageCode::LoadReceivedFile).Number(g.PlayerSide));
        }
        PlanWeek(g, o, o.hostSide, week);
        c.PumpUntil([&] { return c.clientPlanned_; }, "the client's planning, week " + std::to_string(week));
        c.clientPlanned_ = false;
        StartNight(g);
        c.LogSent(DigestPoint::EndOfPlanning);
        // The computer opponent flies the German night fighters on the host when it is German.
        if (o.planning && o.hostSide == SideCode::German) g.ComputerSide = ComputerSideCode::German;
        int ticks = 0;
        while (c.headless_->GameTimerOn() && g.Week == week) {
            kav::testing::FireGameTimer(g);
            if (++ticks > kPulseLimit) c.Fail("the night runs on, week " + std::to_string(week));
            c.Flush();
        }
        g.ComputerSide = ComputerSideCode::None;
        if (g.Week != week + 1) c.Fail("the week did not roll over, week " + std::to_string(week));
        // Raids flew every planned night, none on the quiet one.
        const int sorties = g.WeekSummaries[week].Sorties;
        std::cout << "week " << week << ": " << sorties << " sorties\n";
        if (o.planning && (week == kQuietWeek) != (sorties == 0))
            c.Fail("week " + std::to_string(week) + " flew " + std::to_string(sorties) + " sorties");
        c.LogSent(DigestPoint::EndOfNight);
        c.LogSent(DigestPoint::AfterRollOver);
        // The client's answers to the three digests.
        c.Flush();
    }
    // The last answers, then the client's goodbye.
    c.PumpUntil([&] { return c.session().PlayerNames().size() < 2; }, "the client to leave");
    if (c.Disagreed()) {
        std::cerr << "host: the computers disagreed\n";
        return 1;
    }
    std::cout << "host: " << c.digests_ << " digests, " << c.taken_ << " messages taken; " << g.BritishSorties
              << " British sorties, " << g.BritishLosses << " British and " << g.GermanLosses << " German aircraft lost\n";
    return 0;
}

int RunClient(const Options& o, int portPipe)
{
    int argc = 1;
    char name[] = "kav_net_soak_client";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    quint16 ports[2] = {0, 0};
    if (read(portPipe, ports, sizeof ports) != static_cast<ssize_t>(sizeof ports)) return 1;
    close(portPipe);
    Computer c(false, o, o.seed + 1);
    Game& g = c.game();
    c.session().Join({QHostAddress::LocalHost, {"SOAK", 0, 1, 2, ports[0]}}, SoakKey(), "Client", "Player");
    c.PumpUntil([&] { return c.session().State() == ui::TcpSession::JoinState::Joined; }, "the join");

    c.PumpUntil([&] { return c.scenarioCame_; }, "the scenario");
    // The client's player closes his scenario window.
    ScenarioSettings_OK(g, [] {});
    // A German client's night fighters: the computer opponent gives his orders at every pulse
    // of the host's night, and they travel to the host as a player's would.
    int orderedAt = -1;  // the clock of the pulse last ordered in
    if (o.planning && o.hostSide == SideCode::British) {
        c.afterMessages = [&g, &orderedAt] {
            const int clock = g.ClockHour * 100 + g.ClockMinute;
            const bool night = g.GamePhase == GamePhaseCode::PulseResolving || g.GamePhase == GamePhaseCode::BetweenPulses;
            if (!night || clock == orderedAt) return;
            orderedAt = clock;
            // The client keeps the night's clock, not its pulse count, which the computer's orders read.
            const int hours = g.ClockHour >= 16 ? g.ClockHour - 16 : g.ClockHour + 8;
            g.Pulse = static_cast<int16_t>((hours * 60 + g.ClockMinute) / 10);
            g.ComputerSide = ComputerSideCode::German;
            g.services.opponent->AI_Control_Fighters(g);
            g.ComputerSide = ComputerSideCode::None;
        };
    }
    for (int week = 1; week <= o.weeks; ++week) {
        if (week == TransferWeek(o)) {
            c.PumpUntil([&] { return c.loaded_; }, "the transferred game");
        }
        PlanWeek(g, o, OtherSide(o.hostSide), week);
        SendToPeer(g, kLiveMessage, NetMessage(MessageCode::SessionControl).BareNumber(SessionControlCode::ClientPlanningDone));
        const int digestsBefore = c.digests_;
        c.PumpUntil([&] { return c.digests_ >= digestsBefore + 3; }, "the week's digests, week " + std::to_string(week));
        if (g.Week != week + 1) c.Fail("the week did not roll over, week " + std::to_string(week));
    }
    c.Flush();
    c.session().Leave();
    c.Flush();
    if (c.Disagreed()) c.Fail("the computers disagreed");
    std::cout << "client: " << c.digests_ << " digests, " << c.taken_ << " messages taken\n";
    return 0;
}

std::vector<std::string> Lines(const fs::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines in which the two copies of one point differ, as the digest reads them (each copy
// loaded into a game of its own), the host's first.
void PrintDifference(const Options& o, const std::string& week, const std::string& point)
{
    std::ostringstream ignored;
    auto load = [&](const char* computer) {
        auto scratch = std::make_unique<tools::HeadlessGame>(o.out / computer, ignored);
        std::ifstream in(CopyPath(o.out / computer, std::stoi(week), std::stoi(point)), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!LoadCampaignFromGameFile(scratch->game(), bytes)) std::cerr << "  the " << computer << "'s copy does not load\n";
        return scratch;
    };
    const auto host = load("host");
    const auto client = load("client");
    std::cerr << testing::CampaignDifference(host->game(), client->game(), 12);
}

}  // namespace

int main(int argc, char** argv)
{
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--install") o.installation = argv[i + 1];
        else if (flag == "--out") o.out = argv[i + 1];
        else if (flag == "--weeks") o.weeks = std::stoi(argv[i + 1]);
        else if (flag == "--seed") o.seed = static_cast<uint32_t>(std::stoul(argv[i + 1]));
        else if (flag == "--host-side") o.hostSide = std::string(argv[i + 1]) == "british" ? SideCode::British : SideCode::German;
        else if (flag == "--planning") o.planning = std::string(argv[i + 1]) != "off";
    }
    if (o.installation.empty()) {
        std::cerr << "usage: kav_net_soak --install <staged folder> [--weeks <n>] [--seed <n>] [--host-side british] [--out <folder>] [--planning off]\n";
        return 2;
    }
    if (o.out.empty()) o.out = fs::temp_directory_path() / ("kav_net_soak_" + std::to_string(getpid()));
    fs::remove_all(o.out);
    fs::create_directories(o.out);

    int pipeFds[2];
    if (pipe(pipeFds) != 0) return 1;
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        close(pipeFds[1]);
        std::_Exit(RunClient(o, pipeFds[0]));
    }
    close(pipeFds[0]);
    const int hostResult = RunHost(o, pipeFds[1]);
    int status = 0;
    waitpid(child, &status, 0);
    const int clientResult = WIFEXITED(status) ? WEXITSTATUS(status) : 1;

    const std::vector<std::string> host = Lines(o.out / "host.log");
    const std::vector<std::string> client = Lines(o.out / "client.log");
    std::cout << "week point host-digest | client-digest\n";
    for (std::size_t n = 0; n < std::max(host.size(), client.size()); ++n)
        std::cout << (n < host.size() ? host[n] : "-") << " | " << (n < client.size() ? client[n] : "-") << "\n";
    const bool same = host == client && host.size() >= static_cast<std::size_t>(3 * o.weeks);
    if (!same) {
        std::cerr << "the digests differ or are missing\n";
        // Each point at which they differ, field by field (after a difference the client goes
        // on from the host's copy, so each is a difference of its own).
        for (std::size_t n = 0; n < std::min(host.size(), client.size()); ++n) {
            if (host[n] == client[n]) continue;
            std::istringstream fields(host[n]);
            std::string week, point;
            fields >> week >> point;
            std::cerr << "week " << week << " point " << point << " differs:\n";
            PrintDifference(o, week, point);
        }
    }
    if (hostResult == 0 && clientResult == 0 && same) fs::remove_all(o.out);
    return hostResult == 0 && clientResult == 0 && same ? 0 : 1;
}
