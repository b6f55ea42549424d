// Network play over TCP between two processes on 127.0.0.1, week after week: the host plays the
// German side and the client the British one (or, with --host-side british, the other way round),
// each planned by the computer opponent's planning from its own seed; the computer opponent also
// gives the German night fighters' orders, on the host as its own or on the client at the end of
// each pulse of the host's night, from where they travel as a player's orders do. The campaign
// starts with a Random German set-up, one week's night flies no raid, and in the middle the host
// loads and sends a saved game, which the client loads. At every point where the host sends the
// campaign's digest, each process writes the digest it holds; the run passes when both lists are
// the same, no message was refused, no box said the computers disagree, and every night flew
// what the British side planned for it (something when it planned a raid, nothing otherwise).
// At the end the client quits the game, and its quit must bring the host back to the set-up.
// With --planning off neither side plans and every night is quiet. A run that fails prints, for
// each point that differs, the lines of the two copies of the campaign that differ there; when
// one computer fails, it tells the other, which ends at once with that reason.
//
// The run is the same on every machine: the two computers wait for each other at fixed points,
// so every message arrives at the same step of the other's play. The host plans first and says
// so; the client plans on that; the host waits for the client's answer to each digest before it
// goes on, and, when the client flies the German night fighters, for its orders at the end of
// every pulse. With --jitter <ms> the run waits at none of these points and holds every message
// it receives a random time up to that many milliseconds, as two players on a slow network
// would; a seed of its own (--jitter-seed, chosen by the clock when left out, and printed)
// draws the delays. With --runs <n> the whole campaign is played n times and every run must
// give the same digests.
//
//     kav_net_soak --install <staged folder> [--weeks <n>] [--seed <n>] [--host-side british|german]
//                  [--out <folder>] [--planning on|off] [--jitter <ms>] [--jitter-seed <n>] [--runs <n>]
//
// Prints "week point digest" lines, the host's and the client's side by side.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <charconv>
#include <climits>
#include <cstdint>
#include <type_traits>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/network_session.h"
#include "ports/records/record_slots.h"
#include "ports/services/network_service.h"
#include "rules/campaign/demand_checks.h"
#include "rules/campaign/scenario_settings.h"
#include "rules/net/chat.h"
#include "rules/night/clock.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/message_parse.h"
#include "rules/protocol/session_layer.h"
#include "rules/savegame/campaign_digest.h"
#include "rules/savegame/game_file.h"
#include "rules/savegame/game_transfer.h"
#include "rules/week/game_tick.h"
#include "rules/week/new_game.h"
#include "rules/week/night_start.h"
#include "rules/week/quit_game.h"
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
// What a failing computer tells the other before it leaves, ahead of its reason.
const std::string kFailureLine = "kav_net_soak failed: ";
// The line a German client sends when it has given its orders of a pulse: a chat line, which
// either computer takes in any phase.
const std::string kOrdersLine = "kav_net_soak orders given";
// The host has taken the client's last answers: the client may quit. What a computer that has
// left sent and the other has not yet taken goes with it, so it quits only once that is taken.
const std::string kAnswersTakenLine = "kav_net_soak answers taken";

struct Options {
    fs::path installation;
    fs::path out;
    int weeks = 6;
    uint32_t seed = 1943;  // the host's dice; the client's are the next seed
    bool planning = true;  // --planning off leaves every week unplanned
    int16_t hostSide = SideCode::German;  // --host-side british: the host plays the British side
    int jitterMs = 0;      // the longest random hold of a received message; 0 holds none
    uint32_t jitterSeed = 0;
    int runs = 1;
};

// Where a computer keeps its copy of the campaign at one digest point.
fs::path CopyPath(const fs::path& folder, int week, int point)
{
    return folder / ("point " + std::to_string(week) + "-" + std::to_string(point) + ".btl");
}

// The host sends its saved game before this week's planning, in the middle of the run.
int TransferWeek(const Options& o) { return o.weeks / 2 + 1; }

std::optional<ParsedNetMessage> Parsed(const std::string& text) { return ParseNetMessage(text).message; }

bool IsControl(const ParsedNetMessage& m, int subCode)
{
    return m.code == static_cast<int16_t>(MessageCode::SessionControl) && m.numbers[1] == subCode;
}

// The session as the game sees it: it counts the pulses the host's night ends, and with jitter
// it holds each received message until a random moment, keeping their order.
class SoakNetwork : public NetworkService {
public:
    SoakNetwork(ui::TcpSession& session, int jitterMs, uint32_t jitterSeed)
        : session_(session), jitterMs_(jitterMs), random_(jitterSeed)
    {
        clock_.start();
    }

    void Send(int kind, const std::string& text) override
    {
        if (const auto m = Parsed(text);
            m && m->code == static_cast<int16_t>(MessageCode::PhaseChange) && m->numbers[1] == GamePhaseCode::BetweenPulses)
            ++pulsesEnded;
        session_.Send(kind, text);
    }
    std::optional<PeerDelivery> Receive() override
    {
        while (std::optional<PeerDelivery> m = session_.Receive()) {
            qint64 at = clock_.elapsed();
            if (jitterMs_ > 0) at += std::uniform_int_distribution<int>(0, jitterMs_)(random_);
            lastRelease_ = std::max(lastRelease_, at);
            held_.push_back({lastRelease_, std::move(*m)});
        }
        if (held_.empty() || held_.front().at > clock_.elapsed()) return std::nullopt;
        PeerDelivery m = std::move(held_.front().message);
        held_.pop_front();
        return m;
    }
    std::vector<std::string> PlayerNames() const override { return session_.PlayerNames(); }
    void Leave() override { session_.Leave(); }

    int pulsesEnded = 0;  // the pulses whose end this computer has sent

private:
    struct Held {
        qint64 at;
        PeerDelivery message;
    };
    ui::TcpSession& session_;
    int jitterMs_;
    std::mt19937 random_;
    QElapsedTimer clock_;
    qint64 lastRelease_ = 0;
    std::deque<Held> held_;
};

// One computer of the run: its own installation, game, session and log of digests.
class Computer {
public:
    Computer(bool host, const Options& o, uint32_t seed)
        : host_(host), folder_(o.out / (host ? "host" : "client")), log_(o.out / (host ? "host.log" : "client.log")),
          network_(session_, o.jitterMs, o.jitterSeed + (host ? 0 : 1))
    {
        std::string error;
        fs::remove_all(folder_);
        if (!tools::CopyStagedInstallation(o.installation, folder_, &error)) Fail("installation: " + error);
        headless_ = std::make_unique<tools::HeadlessGame>(folder_, boxes_);
        Game& g = game();
        g.dice.Seed(seed);
        g.GameType = host ? GameTypeCode::NetworkHost : GameTypeCode::NetworkClient;
        g.services.network = &network_;
        // The panels as the game's window runs them: the week's special event is carried out
        // when its card shows.
        g.services.panels = &panels_;
    }

    Game& game() { return headless_->game(); }
    ui::TcpSession& session() { return session_; }

    // Ends this process: the reason goes to stderr and, as a chat line, to the other computer,
    // which leaves at once with it instead of waiting in vain.
    [[noreturn]] void Fail(const std::string& what)
    {
        std::cout.flush();
        std::cerr << (host_ ? "host: " : "client: ") << what << "\n" << boxes_.str();
        if (headless_ && network_.PlayerNames().size() >= 2 && !peerGone_) {
            SendChatLine(game(), kFailureLine + what);
            session_.Leave();
            QElapsedTimer timer;
            timer.start();
            while (timer.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        std::_Exit(1);
    }

    // Lets the sockets work and carries out what came; `until` is asked after every message.
    void PumpUntil(const std::function<bool()>& until, const std::string& what)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            while (std::optional<PeerDelivery> m = network_.Receive()) {
                Take(*m);
                if (afterMessage) afterMessage();
            }
            if (until()) return;
            if (peerGone_ && !leaveExpected)
                Fail(std::string(host_ ? "the client" : "the host") + " left while this computer waited for " + what +
                     (peerReason_.empty() ? "" : " (" + peerReason_ + ")"));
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
        if (m.sender == 0) {
            if (m.kind == kPlayerLeftNotice) peerGone_ = true;
            return;
        }
        if (m.kind != kLiveMessage && m.kind != kRecordedMessage) return;
        Game& g = game();
        const std::string refusal = Process_Net_Message(g, m.text);
        if (!refusal.empty()) Fail("refused " + m.text + ": " + refusal);
        ++taken_;
        const std::optional<ParsedNetMessage> parsed = Parsed(m.text);
        if (!parsed) return;
        const ParsedNetMessage& p = *parsed;
        switch (static_cast<MessageCode>(p.code)) {
        case MessageCode::CampaignDigest:
            if (host_) answered_.push_back({p.numbers[2], p.numbers[1]});
            else LogDigest(p.numbers[2], p.numbers[1]);
            break;
        case MessageCode::ScenarioSync: scenarioCame_ = true; break;
        case MessageCode::LoadReceivedFile: loaded_ = true; break;
        case MessageCode::ChatMessage:
            if (p.text.rfind(kFailureLine, 0) == 0) peerReason_ = p.text.substr(kFailureLine.size());
            if (p.text == kOrdersLine) ++ordersDone_;
            if (p.text == kAnswersTakenLine) answersTaken_ = true;
            break;
        case MessageCode::PhaseChange:
            if (p.numbers[1] == GamePhaseCode::BetweenPulses && atPulseEnd) atPulseEnd();
            break;
        case MessageCode::SessionControl:
            // The client's end of planning: "both planned" once the host's had come to it.
            if (IsControl(p, SessionControlCode::ClientPlanningDone) || IsControl(p, SessionControlCode::BothPlanningDone))
                clientPlanned_ = true;
            if (IsControl(p, SessionControlCode::HostPlanningDone)) hostPlanned_ = true;
            break;
        default: break;
        }
    }

    // Whether the client has answered the digest of this week's point.
    bool Answered(int week, int point) const
    {
        return std::find(answered_.begin(), answered_.end(), std::pair<int, int>{week, point}) != answered_.end();
    }

    // The client writes the digest it worked out when the host's came; the host the one it sent.
    void LogDigest(int week, int point)
    {
        Write(week, point, Campaign_Digest(game()), CampaignToGameFile(game()).value_or(""));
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
    SoakNetwork network_;
    std::unique_ptr<tools::HeadlessGame> headless_;
    GamePanels panels_;
    // Run after each message taken (the German client's orders in a night with jitter).
    std::function<void()> afterMessage;
    // Run when a pulse of the host's night has ended here (the German client's orders).
    std::function<void()> atPulseEnd;
    // The other computer may leave: the run is over.
    bool leaveExpected = false;
    bool scenarioCame_ = false;
    bool clientPlanned_ = false;
    bool hostPlanned_ = false;
    bool loaded_ = false;
    bool peerGone_ = false;
    std::string peerReason_;
    std::vector<std::pair<int, int>> answered_;  // the host's: the client's answers, week and point
    int ordersDone_ = 0;  // the host's: the pulses whose orders the client has sent
    bool answersTaken_ = false;  // the client's: the host has taken its last answers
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

// One computer's planning of its side for the week and its player's exit from planning: the
// checks that close it (made on the British computer) and the hand-over to the other computer.
void PlanWeek(Game& g, const Options& o, int16_t side, int week)
{
    if (o.planning && !(side == SideCode::British && week == kQuietWeek)) PlanSide(g, side);
    Planning_End_Checks(g, PlanningEnd::MenuButton);
    Hand_Over_Planning(g);
}

// The raids the British side has planned for the night: those with aircraft to fly.
int PlannedRaids(const Game& g)
{
    int raids = 0;
    for (int n = FirstRaidSlot; n <= LastRaidSlot; ++n)
        if (g.Missions[n].MissionType != 0 && g.Missions[n].Aircraft > 0) ++raids;
    return raids;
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
    const bool holdAtPoints = o.jitterMs == 0;
    if (!c.session().Create("SOAK", SoakKey(), "Host", "Host", 2)) c.Fail("the session cannot be opened");
    const quint16 ports[2] = {c.session().TcpPort(), c.session().SearchPort()};
    if (write(portPipe, ports, sizeof ports) != static_cast<ssize_t>(sizeof ports)) c.Fail("the ports cannot be told");
    close(portPipe);
    c.PumpUntil([&] { return c.session().PlayerNames().size() >= 2; }, "the client to join");

    // A new campaign on both, the sides, and the scenario with a Random German set-up.
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::NewCampaign>());
    Initialize_Game_Data(g);
    New_Game(g);
    g.PlayerSide = o.hostSide;
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::AssignSide>().Side(Bare(OtherSide(o.hostSide))));
    g.GermanSetup = GermanSetupCode::Random;
    Apply_Scenario_Settings(g);
    SendToPeer(g, kLiveMessage,
               Outgoing<MessageCode::ScenarioSync>()
                   .GermanDifficulty(g.GermanDifficulty).BritishDifficulty(g.BritishDifficulty)
                   .He219(g.He219Availability).GermanSetup(g.GermanSetup)
                   .BritishNightFighters(g.BritishNFAvailability).Composition(g.GruppeComposition)
                   .InterceptionHandicap(g.InterceptionHandicap).BombingHandicap(g.BombingHandicap));

    // The German client orders its night fighters at the end of every pulse; the host's next
    // pulse waits for those orders.
    const bool clientOrders = o.planning && o.hostSide == SideCode::British;
    for (int week = 1; week <= o.weeks; ++week) {
        const std::string weekText = ", week " + std::to_string(week);
        if (week == TransferWeek(o)) {
            // As the host window sends a saved game: chosen from the list, loaded, then sent, so
            // that both computers hold the campaign as the file loads (a city's highest flak is
            // its present flak after a load).
            const std::string file = "Soak Transfer.btl";
            const fs::path path = c.folder_ / "Saved Games" / file;
            if (!c.headless_->SaveGameFile(path) || !c.headless_->LoadGameFile(path)) c.Fail("the transfer file");
            Send_Game_Data(g, file);
            SendToPeer(g, kLiveMessage, Outgoing<MessageCode::LoadReceivedFile>().Side(g.PlayerSide));
        }
        PlanWeek(g, o, o.hostSide, week);
        c.PumpUntil([&] { return c.clientPlanned_; }, "the client's planning" + weekText);
        c.clientPlanned_ = false;
        const int planned = PlannedRaids(g);
        StartNight(g);
        c.LogSent(DigestPoint::EndOfPlanning);
        if (holdAtPoints) c.PumpUntil([&] { return c.Answered(week, DigestPoint::EndOfPlanning); }, "the answer to the digest at the end of planning" + weekText);
        // The computer opponent flies the German night fighters on the host when it is German.
        if (o.planning && o.hostSide == SideCode::German) g.ComputerSide = ComputerSideCode::German;
        int ticks = 0;
        while (c.headless_->GameTimerOn() && g.Week == week) {
            kav::testing::FireGameTimer(g);
            if (++ticks > kPulseLimit) c.Fail("the night runs on" + weekText);
            if (holdAtPoints && clientOrders) {
                // Only once a pulse has ended: a pulse's messages then leave in one piece and the
                // client's answer carries the acknowledgement, instead of every tick's few bytes
                // waiting for one the client delays.
                if (c.ordersDone_ < c.network_.pulsesEnded)
                    c.PumpUntil([&] { return c.ordersDone_ >= c.network_.pulsesEnded; }, "the client's orders" + weekText);
            } else {
                c.Flush();
            }
        }
        g.ComputerSide = ComputerSideCode::None;
        if (g.Week != week + 1) c.Fail("the week did not roll over" + weekText);
        // Every night flies what the British side planned for it: something when it planned a
        // raid (never on the quiet week), nothing when it planned none.
        const int sorties = g.WeekSummaries[week].Sorties;
        std::cout << "week " << week << ": " << planned << " raids planned, " << sorties << " sorties\n";
        if (o.planning && week == kQuietWeek && planned != 0)
            c.Fail("the British side planned " + std::to_string(planned) + " raids on the quiet night" + weekText);
        if ((planned > 0) != (sorties > 0))
            c.Fail(std::to_string(planned) + " raids planned and " + std::to_string(sorties) + " sorties flown" + weekText);
        c.LogSent(DigestPoint::EndOfNight);
        c.LogSent(DigestPoint::AfterRollOver);
        // The client's answers to the night's two digests (the one after the roll-over is of the new
        // week), after which it has rolled over too.
        if (holdAtPoints) {
            c.PumpUntil([&] { return c.Answered(week, DigestPoint::EndOfNight) && c.Answered(week + 1, DigestPoint::AfterRollOver); },
                        "the answers to the digests of the night's end" + weekText);
        } else {
            c.Flush();
        }
    }
    // The last answers, then the client's quit, which brings this computer back to the game
    // set-up with a fresh campaign (week 1 again) and out of the session, as it does a player's.
    std::ostringstream tally;
    tally << g.BritishSorties << " British sorties, " << g.BritishLosses << " British and " << g.GermanLosses
          << " German aircraft lost";
    c.leaveExpected = true;
    SendChatLine(g, kAnswersTakenLine);
    c.PumpUntil([&] { return g.Week == 1 && g.GamePhase == GamePhaseCode::Planning && c.session().PlayerNames().empty(); },
                "the client's quit to take this computer to the set-up");
    if (c.Disagreed()) {
        std::cerr << "host: the computers disagreed\n";
        return 1;
    }
    std::cout << "host: " << c.digests_ << " digests, " << c.taken_ << " messages taken; " << tally.str() << "\n";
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
    const bool holdAtPoints = o.jitterMs == 0;
    c.session().Join({QHostAddress::LocalHost, {"SOAK", 0, 1, 2, ports[0]}}, SoakKey(), "Client", "Player");
    c.PumpUntil([&] { return c.session().State() == ui::TcpSession::JoinState::Joined; }, "the join");

    c.PumpUntil([&] { return c.scenarioCame_; }, "the scenario");
    // The client's player closes his scenario window.
    ScenarioSettings_OK(g, [] {});
    // A German client's night fighters: the computer opponent gives his orders in every pulse
    // of the host's night, and they travel to the host as a player's would.
    if (o.planning && o.hostSide == SideCode::British) {
        auto order = [&g] {
            // The client keeps the night's clock, not its pulse count, which the computer's orders read.
            const int hours = g.ClockHour >= 16 ? g.ClockHour - 16 : g.ClockHour + 8;
            g.Pulse = static_cast<int16_t>((hours * 60 + g.ClockMinute) / 10);
            g.ComputerSide = ComputerSideCode::German;
            g.services.opponent->AI_Control_Fighters(g);
            g.ComputerSide = ComputerSideCode::None;
        };
        if (holdAtPoints) {
            // At the end of each pulse, after which the host waits for the orders.
            c.atPulseEnd = [&g, order] {
                order();
                SendChatLine(g, kOrdersLine);
            };
        } else {
            // Whenever the clock has moved on since the last orders, as messages happen to come.
            c.afterMessage = [&g, order, orderedAt = -1]() mutable {
                const int clock = g.ClockHour * 100 + g.ClockMinute;
                const bool night = g.GamePhase == GamePhaseCode::PulseResolving || g.GamePhase == GamePhaseCode::BetweenPulses;
                if (!night || clock == orderedAt) return;
                orderedAt = clock;
                order();
            };
        }
    }
    for (int week = 1; week <= o.weeks; ++week) {
        const std::string weekText = ", week " + std::to_string(week);
        if (week == TransferWeek(o)) c.PumpUntil([&] { return c.loaded_; }, "the transferred game");
        if (holdAtPoints) {
            c.PumpUntil([&] { return c.hostPlanned_; }, "the host's planning" + weekText);
            c.hostPlanned_ = false;
        }
        PlanWeek(g, o, OtherSide(o.hostSide), week);
        const int digestsBefore = c.digests_;
        c.PumpUntil([&] { return c.digests_ >= digestsBefore + 3; }, "the week's digests" + weekText);
        if (g.Week != week + 1) c.Fail("the week did not roll over" + weekText);
    }
    c.PumpUntil([&] { return c.answersTaken_; }, "the host to take the last answers");
    // The client's player quits the game, as from the command bar: the host is told.
    Quit_Game(g);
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
void PrintDifference(const fs::path& out, const std::string& week, const std::string& point)
{
    std::ostringstream ignored;
    auto load = [&](const char* computer) {
        auto scratch = std::make_unique<tools::HeadlessGame>(out / computer, ignored);
        std::ifstream in(CopyPath(out / computer, std::stoi(week), std::stoi(point)), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!LoadCampaignFromGameFile(scratch->game(), bytes)) std::cerr << "  the " << computer << "'s copy does not load\n";
        return scratch;
    };
    const auto host = load("host");
    const auto client = load("client");
    std::cerr << testing::CampaignDifference(host->game(), client->game(), 12);
}

// One campaign between two processes; the host's digests when both computers passed and agree.
std::optional<std::vector<std::string>> PlayCampaign(const Options& o)
{
    fs::remove_all(o.out);
    fs::create_directories(o.out);
    std::cout.flush();
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        close(pipeFds[1]);
        const int result = RunClient(o, pipeFds[0]);
        std::cout.flush();
        std::_Exit(result);
    }
    close(pipeFds[0]);
    const pid_t host = fork();
    if (host < 0) return std::nullopt;
    if (host == 0) {
        const int result = RunHost(o, pipeFds[1]);
        std::cout.flush();
        std::_Exit(result);
    }
    close(pipeFds[1]);
    int hostStatus = 0;
    int clientStatus = 0;
    waitpid(host, &hostStatus, 0);
    waitpid(child, &clientStatus, 0);
    const bool passed = WIFEXITED(hostStatus) && WEXITSTATUS(hostStatus) == 0 && WIFEXITED(clientStatus) &&
                        WEXITSTATUS(clientStatus) == 0;
    // A computer that did not end by itself (a crash, a kill) could not say why.
    for (const auto& [computer, status] : {std::pair{"host", hostStatus}, std::pair{"client", clientStatus}})
        if (WIFSIGNALED(status)) std::cerr << "the " << computer << " was ended by signal " << WTERMSIG(status) << "\n";

    const std::vector<std::string> hostLog = Lines(o.out / "host.log");
    const std::vector<std::string> clientLog = Lines(o.out / "client.log");
    std::cout << "week point host-digest | client-digest\n";
    for (std::size_t n = 0; n < std::max(hostLog.size(), clientLog.size()); ++n)
        std::cout << (n < hostLog.size() ? hostLog[n] : "-") << " | " << (n < clientLog.size() ? clientLog[n] : "-") << "\n";
    const bool same = hostLog == clientLog && hostLog.size() >= static_cast<std::size_t>(3 * o.weeks);
    if (!same) {
        std::cerr << "the digests differ or are missing\n";
        // Each point at which they differ, field by field (after a difference the client goes
        // on from the host's copy, so each is a difference of its own).
        for (std::size_t n = 0; n < std::min(hostLog.size(), clientLog.size()); ++n) {
            if (hostLog[n] == clientLog[n]) continue;
            std::istringstream fields(hostLog[n]);
            std::string week, point;
            fields >> week >> point;
            std::cerr << "week " << week << " point " << point << " differs:\n";
            PrintDifference(o.out, week, point);
        }
    }
    if (!passed || !same) return std::nullopt;
    fs::remove_all(o.out);
    return hostLog;
}

// A whole number from an option's value; nothing when the value is not one whole, from `low` up.
template <typename T>
std::optional<T> WholeNumber(const std::string& text, T low)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low) return std::nullopt;
    return value;
}

constexpr const char* kUsage =
    "usage: kav_net_soak --install <staged folder> [--weeks <n>] [--seed <n>] [--host-side british|german]\n"
    "                    [--out <folder>] [--planning on|off] [--jitter <ms>] [--jitter-seed <n>] [--runs <n>]\n";

// The options, or nothing (after saying why) when one is unknown, lacks its value or has a
// value it cannot take.
std::optional<Options> ReadOptions(int argc, char** argv)
{
    Options o;
    bool jitterSeedGiven = false;
    for (int i = 1; i < argc; i += 2) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            std::cerr << flag << " needs a value\n";
            return std::nullopt;
        }
        const std::string value = argv[i + 1];
        bool good = true;
        // A whole number from `low` to `high` into `into`.
        auto number = [&good, &value](auto& into, auto low, auto high) {
            const auto read = WholeNumber<std::remove_reference_t<decltype(into)>>(value, low);
            good = read && *read <= high;
            if (good) into = *read;
        };
        if (flag == "--install") o.installation = value;
        else if (flag == "--out") o.out = value;
        else if (flag == "--weeks") number(o.weeks, 1, 44);
        else if (flag == "--seed") number(o.seed, 0u, UINT32_MAX);
        else if (flag == "--jitter") number(o.jitterMs, 0, 60000);
        else if (flag == "--jitter-seed") number(o.jitterSeed, 0u, UINT32_MAX), jitterSeedGiven = true;
        else if (flag == "--runs") number(o.runs, 1, 1000);
        else if (flag == "--host-side" && (value == "british" || value == "german"))
            o.hostSide = value == "british" ? SideCode::British : SideCode::German;
        else if (flag == "--planning" && (value == "on" || value == "off")) o.planning = value == "on";
        else good = false;
        if (!good) {
            std::cerr << "cannot take " << flag << " " << value << "\n";
            return std::nullopt;
        }
    }
    if (o.installation.empty()) return std::nullopt;
    if (!jitterSeedGiven) o.jitterSeed = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return o;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::cout << kUsage;
        return 0;
    }
    std::optional<Options> read = ReadOptions(argc, argv);
    if (!read) {
        std::cerr << kUsage;
        return 2;
    }
    Options o = *read;
    if (o.out.empty()) o.out = fs::temp_directory_path() / ("kav_net_soak_" + std::to_string(getpid()));
    if (o.jitterMs > 0) std::cout << "jitter up to " << o.jitterMs << " ms, jitter seed " << o.jitterSeed << "\n";
    std::optional<std::vector<std::string>> first;
    for (int run = 1; run <= o.runs; ++run) {
        if (o.runs > 1) std::cout << "run " << run << "\n";
        const std::optional<std::vector<std::string>> digests = PlayCampaign(o);
        if (!digests) return 1;
        if (!first) first = digests;
        else if (*digests != *first) {
            std::cerr << "run " << run << " gave other digests than run 1\n";
            return 1;
        }
    }
    return 0;
}
