// The game as README.md starts it. Each of its command lines of the staged program, the game and
// the developer run, runs as written from a folder whose build/ is the build (as a newcomer types
// it at the top of a clone), with a home folder of the test's own, on an X server of the test's
// own: once under a window manager (openbox) and once on the bare server. The title closes (the
// developer run's splash by its own time, the game's opening video by the Esc the player presses);
// then the program must still run, with its game set-up on the screen answering the player's
// clicks, and a developer run must show the developer tool bar on the main window once a game
// against the computer starts. Last, the window the game stands in is closed as the window manager
// closes it, which ends the program.
//
// On the way the boxes the developer run opens over the set-up (the About box, the scenario
// settings) must show their pictures on the screen, every window shown must belong to a window
// that is shown too (never to the title that has closed), and the set-up and the main window must
// have the sizes the game gives them, under a window manager as on the bare server.
//
// Everything is read from the X server, as the player sees it: the windows by name, map state,
// place and owner, the set-up's panels, the boxes and the tool bar by the colours of the screen's
// own pixels (what the server holds, read whole from the root window). The clicks go in
// through the server's test extension (xdotool, which scripts/setup installs for the tests). Every
// wait is for a condition, with the patience of a machine with every core busy (CTest label
// realtime).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/desktop/desktop.h"

namespace kav::test {
namespace {

// The program's start-up, the title's five seconds and a window manager on a busy machine.
constexpr int kPatienceMs = 60000;

// The game's lines of README.md: the staged program with its options, as written.
std::vector<QStringList> ReadmeGameLines()
{
    std::vector<QStringList> lines;
    QFile readme(QStringLiteral(KAV_SOURCE_DIR "/README.md"));
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text)) return lines;
    QTextStream in(&readme);
    while (!in.atEnd()) {
        QString line = in.readLine();
        if (!line.startsWith("    build/stage/kavrolund")) continue;
        line = line.section('#', 0, 0);
        lines.push_back(line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts));
    }
    return lines;
}

// The README's line of the game with exactly these options.
std::optional<QStringList> ReadmeGameLine(const QStringList& options)
{
    for (const QStringList& words : ReadmeGameLines())
        if (words.mid(1) == options) return words;
    return std::nullopt;
}

// A window as the X server knows it, in the coordinates of the screen.
struct XWindow {
    xcb_window_t id = XCB_NONE;
    std::string name;
    bool viewable = false;
    QRect place;
};

// The size of the game's windows: 1024 x 768, less what a window manager keeps of the screen.
bool GameSized(QRect place)
{
    return place.width() == 1024 && place.height() >= 700 && place.height() <= 768;
}

std::string Describe(const std::vector<XWindow>& windows)
{
    std::string text;
    for (const XWindow& w : windows) {
        if (!w.viewable) continue;
        if (!text.empty()) text += ", ";
        text +=
            "\"" + w.name + "\" " + std::to_string(w.place.width()) + "x" + std::to_string(w.place.height());
    }
    return text.empty() ? "none" : text;
}

// The test's own connection to the server: the windows, the screen's pixels, and the close that
// a window manager sends.
class XServer {
public:
    explicit XServer(const QString& display)
    {
        connection_ = xcb_connect(display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(connection_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        netWmName_ = Atom("_NET_WM_NAME");
        netWmPid_ = Atom("_NET_WM_PID");
        clientLeader_ = Atom("WM_CLIENT_LEADER");
        protocols_ = Atom("WM_PROTOCOLS");
        deleteWindow_ = Atom("WM_DELETE_WINDOW");
        netCloseWindow_ = Atom("_NET_CLOSE_WINDOW");
    }
    ~XServer() { xcb_disconnect(connection_); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool Connected() const { return root_ != XCB_NONE; }

    // Every named window of the program `pid`.
    std::vector<XWindow> Windows(uint32_t pid)
    {
        std::vector<XWindow> found;
        Walk(root_, pid, found, 0);
        return found;
    }

    // The program's viewable window of that name and of the game's size.
    std::optional<XWindow> Shown(uint32_t pid, const std::string& name)
    {
        for (const XWindow& w : Windows(pid))
            if (w.viewable && w.name == name && GameSized(w.place)) return w;
        return std::nullopt;
    }

    // The window `w` belongs to (its WM_TRANSIENT_FOR), XCB_NONE when it belongs to none.
    xcb_window_t Owner(xcb_window_t w) { return WindowProperty(w, XCB_ATOM_WM_TRANSIENT_FOR); }
    // The leader of the program's group of windows, which never shows: Qt names it as the owner
    // of a box that belongs to no window.
    xcb_window_t ClientLeader(xcb_window_t w) { return WindowProperty(w, clientLeader_); }
    xcb_window_t Root() const { return root_; }

    // A window that exists and is on the screen.
    bool Viewable(xcb_window_t w)
    {
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, w), nullptr);
        const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        free(a);
        return viewable;
    }

    // The window that has the keyboard.
    xcb_window_t Focus()
    {
        xcb_get_input_focus_reply_t* reply =
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
        const xcb_window_t focus = reply ? reply->focus : XCB_NONE;
        free(reply);
        return focus;
    }

    // The share of the pixels of `area` of the screen that have the colour `rgb`.
    double Share(QRect area, uint32_t rgb)
    {
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, int16_t(area.x()), int16_t(area.y()),
                          uint16_t(area.width()), uint16_t(area.height()), ~0u),
            nullptr);
        if (!image) return 0.0;
        // A 24-bit screen holds a pixel in 32 bits, blue in the lowest byte.
        const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
        const int count = xcb_get_image_data_length(image) / 4;
        int same = 0;
        for (int i = 0; i < count; ++i) same += (pixels[i] & 0xFFFFFFu) == rgb;
        free(image);
        return count > 0 ? double(same) / count : 0.0;
    }

    // The close a window manager gives a window: asked of the window manager when there is one,
    // sent to the window itself on a bare server.
    void Close(const XWindow& w, bool windowManager)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = w.id;
        if (windowManager) {
            message.type = netCloseWindow_;
            message.data.data32[0] = XCB_CURRENT_TIME;
            message.data.data32[1] = 2;  // from a tool of the desktop
            xcb_send_event(connection_, 0, root_,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&message));
        } else {
            message.type = protocols_;
            message.data.data32[0] = deleteWindow_;
            message.data.data32[1] = XCB_CURRENT_TIME;
            xcb_send_event(connection_, 0, w.id, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&message));
        }
        xcb_flush(connection_);
    }

private:
    xcb_window_t WindowProperty(xcb_window_t w, xcb_atom_t property)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, w, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
        xcb_window_t value = XCB_NONE;
        if (reply && xcb_get_property_value_length(reply) == 4)
            value = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        free(reply);
        return value;
    }

    xcb_atom_t Atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
        free(reply);
        return atom;
    }

    // The windows at the top of the tree and one level below it: a window manager puts each
    // window into a frame of its own. The requests of a level go out together.
    void Walk(xcb_window_t parent, uint32_t pid, std::vector<XWindow>& found, int depth)
    {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, parent), nullptr);
        if (!tree) return;
        const std::vector<xcb_window_t> children(
            xcb_query_tree_children(tree),
            xcb_query_tree_children(tree) + xcb_query_tree_children_length(tree));
        free(tree);
        std::vector<xcb_get_property_cookie_t> pids;
        for (xcb_window_t w : children)
            pids.push_back(xcb_get_property(connection_, 0, w, netWmPid_, XCB_ATOM_CARDINAL, 0, 1));
        std::vector<xcb_window_t> own;
        for (std::size_t i = 0; i < children.size(); ++i) {
            xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, pids[i], nullptr);
            if (reply && xcb_get_property_value_length(reply) == 4 &&
                *static_cast<const uint32_t*>(xcb_get_property_value(reply)) == pid)
                own.push_back(children[i]);
            free(reply);
        }
        for (xcb_window_t w : own) found.push_back(Describe(w));
        if (depth > 0) return;
        for (xcb_window_t w : children)
            if (std::find(own.begin(), own.end(), w) == own.end()) Walk(w, pid, found, depth + 1);
    }

    XWindow Describe(xcb_window_t w)
    {
        const xcb_get_property_cookie_t netName =
            xcb_get_property(connection_, 0, w, netWmName_, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        const xcb_get_property_cookie_t name =
            xcb_get_property(connection_, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        const xcb_get_window_attributes_cookie_t attributes = xcb_get_window_attributes(connection_, w);
        const xcb_get_geometry_cookie_t geometry = xcb_get_geometry(connection_, w);
        const xcb_translate_coordinates_cookie_t origin =
            xcb_translate_coordinates(connection_, w, root_, 0, 0);
        XWindow window;
        window.id = w;
        window.name = Text(netName);
        if (window.name.empty()) window.name = Text(name);
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(connection_, attributes, nullptr);
        window.viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        free(a);
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(connection_, geometry, nullptr);
        xcb_translate_coordinates_reply_t* o = xcb_translate_coordinates_reply(connection_, origin, nullptr);
        if (g && o) window.place = QRect(o->dst_x, o->dst_y, g->width, g->height);
        free(g);
        free(o);
        return window;
    }

    std::string Text(xcb_get_property_cookie_t cookie)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
        std::string text;
        if (reply)
            text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                        xcb_get_property_value_length(reply));
        free(reply);
        return text;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t netWmName_ = XCB_NONE;
    xcb_atom_t netWmPid_ = XCB_NONE;
    xcb_atom_t clientLeader_ = XCB_NONE;
    xcb_atom_t protocols_ = XCB_NONE;
    xcb_atom_t deleteWindow_ = XCB_NONE;
    xcb_atom_t netCloseWindow_ = XCB_NONE;
};

// What the game shows, as the player sees it.
constexpr uint32_t kSetupPanel = 0x2E3026;    // the set-up's panels, red 46, green 48, blue 38
constexpr uint32_t kToolBarTitle = 0x004000;  // the tool bar's title strip, dark green
constexpr uint32_t kBoxTitle = 0x9BB0B4;      // a box's neutral title strip, red 155, green 176, blue 180
constexpr uint32_t kBlack = 0x000000;
// The sizes the game gives its windows: the set-up fills the game's screen, the main window
// stands at its normal size of 15360 x 11500 twips.
constexpr QSize kSetupSize(1024, 768);
constexpr QSize kMainWindowSize(1024, 766);
// Where the player clicks on the set-up (its buttons' middles) and on the scenario window.
constexpr QPoint kAgainstTheComputer(509, 305);
constexpr QPoint kBritishSide(455, 395);
constexpr QPoint kNewGame(573, 359);
constexpr QPoint kScenarioOk(195, 222);
constexpr QPoint kAbout(973, 18);
constexpr QPoint kAboutOk(245, 206);
// A box's title strip past its caption and before its close mark, and the size of the About box.
constexpr QRect kBoxTitleStrip(200, 3, 160, 9);
constexpr QSize kAboutSize(390, 235);
// Strips of the set-up that only the side panel covers, and only the campaign panel.
constexpr QRect kSidePanelOnly(391, 280, 8, 60);
constexpr QRect kCampaignPanelOnly(328, 300, 20, 40);
// The developer tool bar's title strip on the main window, past its caption.
constexpr QRect kToolBarStrip(305 + 140, 595 + 2, 400, 11);

// One run of the staged program, started as README.md writes it, with a home folder of its own.
class GameRun {
public:
    GameRun(const QString& display, bool windowManager)
        : display_(display), windowManager_(windowManager), x_(display)
    {
        // The command runs from a folder whose build/ is the build, as at the top of a clone.
        QFile::link(QStringLiteral(KAV_BUILD_DIR), folder_.filePath("build"));
        QDir(folder_.path()).mkpath("home/.config/pulse");
        QDir(folder_.path()).mkpath("run");
        ::chmod(QFile::encodeName(folder_.filePath("run")).constData(), 0700);
        // No sound server, and none started for the run.
        QFile conf(folder_.filePath("home/.config/pulse/client.conf"));
        if (conf.open(QIODevice::WriteOnly)) conf.write("autospawn = no\n");
    }
    ~GameRun()
    {
        if (game_.state() == QProcess::NotRunning) return;
        game_.kill();
        game_.waitForFinished(kPatienceMs);
    }

    bool Start(const QStringList& words, std::string& why)
    {
        if (!x_.Connected()) {
            why = "no connection to the X server";
            return false;
        }
        command_ = words.join(' ').toStdString();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"QT_QPA_PLATFORM", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "WAYLAND_DISPLAY", "PULSE_SERVER"})
            environment.remove(name);
        environment.insert("DISPLAY", display_);
        environment.insert("HOME", folder_.filePath("home"));
        environment.insert("XDG_RUNTIME_DIR", folder_.filePath("run"));
        environment.insert("QT_QPA_PLATFORM", "xcb");
        game_.setProcessEnvironment(environment);
        game_.setWorkingDirectory(folder_.path());
        game_.setStandardOutputFile(QProcess::nullDevice());
        game_.setStandardErrorFile(folder_.filePath("errors.txt"));
        game_.start(QDir(folder_.path()).filePath(words.front()), words.mid(1));
        if (!game_.waitForStarted(kPatienceMs)) {
            why = command_ + " did not start: " + game_.errorString().toStdString();
            return false;
        }
        return true;
    }

    bool Runs() const { return game_.state() == QProcess::Running; }
    // How the program ended, with what it wrote to its standard error.
    std::string Ended()
    {
        QFile errors(folder_.filePath("errors.txt"));
        const QByteArray written = errors.open(QIODevice::ReadOnly) ? errors.readAll().right(2000) : QByteArray();
        return (game_.exitStatus() == QProcess::CrashExit ? "crashed"
                                                          : "ended with exit status " + std::to_string(game_.exitCode())) +
               (written.isEmpty() ? std::string() : " (it wrote: " + written.trimmed().toStdString() + ")");
    }
    // Waits until `done` holds; false when the patience ran out or the program ended first.
    bool WaitFor(const std::function<bool()>& done)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            if (waited.elapsed() > kPatienceMs) return false;
            // The pause between two looks notices the program's end.
            if (game_.state() == QProcess::NotRunning || game_.waitForFinished(100)) return done();
        }
        return true;
    }

    std::optional<XWindow> Shown(const std::string& name) { return x_.Shown(Pid(), name); }
    std::vector<XWindow> Windows() { return x_.Windows(Pid()); }
    double Share(QRect area, uint32_t rgb) { return x_.Share(area, rgb); }

    // The set-up on the screen and the title gone.
    std::optional<XWindow> SetupAlone()
    {
        std::optional<XWindow> setup = Shown("Game Setup");
        if (!setup || Shown("Kavrolund")) return std::nullopt;
        return setup;
    }

    // A left click at `at` of `w`, through the server's test extension as a mouse gives it.
    void Click(const XWindow& w, QPoint at)
    {
        const QPoint p = w.place.topLeft() + at;
        Input({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
    }
    // A key pressed and let go, as the keyboard gives it to the window that has it.
    void Key(const QString& key) { Input({"key", key}); }

    // The title shown, with the keyboard; Esc passes it, as the player does.
    void PassTheTitleWithEsc()
    {
        std::optional<XWindow> title;
        ASSERT_TRUE(WaitFor([&] { return (title = Shown("Kavrolund")) && x_.Focus() == title->id; }))
            << command_ << " showed no title with the keyboard (windows shown: " << Describe(Windows())
            << ")";
        Key("Escape");
    }

    void Close(const XWindow& w) { x_.Close(w, windowManager_); }

    // The viewable window of the program named `name` (blanks around it aside) and, when given,
    // of that size.
    std::optional<XWindow> Named(const std::string& name, std::optional<QSize> size = std::nullopt)
    {
        for (const XWindow& w : Windows())
            if (w.viewable && QString::fromStdString(w.name).trimmed().toStdString() == name &&
                (!size || w.place.size() == *size))
                return w;
        return std::nullopt;
    }

    // The box `what` comes to show its picture on the screen: its title strip in its colour, and
    // not a black rectangle.
    void ExpectTheBoxShown(const XWindow& box, const char* what)
    {
        double title = 0.0, black = 1.0;
        const bool shown = WaitFor([&] {
            title = Share(kBoxTitleStrip.translated(box.place.topLeft()), kBoxTitle);
            black = Share(box.place, kBlack);
            return title > 0.9 && black < 0.2;
        });
        EXPECT_TRUE(shown)
            << what << " is not on the screen as the game paints it: " << int(black * 100)
            << " % of its area is black, " << int(title * 100) << " % of its title strip in the strip's colour";
    }

    // Every window of the program on the screen belongs to a window on the screen, or to none (the
    // group's leader, which Qt names for a box with no owner, stands for none): the desktop keeps a
    // window with the one it belongs to, and one that has closed is no window to keep it with.
    void ExpectNoWindowBelongsToAClosedOne(const char* when)
    {
        for (const XWindow& w : Windows()) {
            if (!w.viewable) continue;
            const xcb_window_t owner = x_.Owner(w.id);
            if (owner == XCB_NONE || owner == x_.Root() || owner == x_.ClientLeader(w.id)) continue;
            EXPECT_TRUE(x_.Viewable(owner))
                << when << ", the window \"" << w.name << "\" " << w.place.width() << "x" << w.place.height()
                << " belongs to a window that is not on the screen (windows shown: " << Describe(Windows()) << ")";
        }
    }

    void Input(const QStringList& arguments)
    {
        QProcess xdotool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display_);
        xdotool.setProcessEnvironment(environment);
        xdotool.start("xdotool", arguments);
        ASSERT_TRUE(xdotool.waitForStarted(kPatienceMs))
            << "xdotool did not start (scripts/setup test installs it)";
        ASSERT_TRUE(xdotool.waitForFinished(kPatienceMs));
        ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
    }

    // After the title: the set-up is shown alone, and a click on "Play Against the Computer"
    // brings its side panel up, which a program that ended would not.
    std::optional<XWindow> PastTheTitle()
    {
        std::optional<XWindow> setup;
        const bool shown = WaitFor([&] { return (setup = SetupAlone()).has_value(); });
        if (!shown) {
            ADD_FAILURE() << command_
                          << (Runs() ? " kept its title, or no game set-up came"
                                     : " " + Ended() + " by itself: its game set-up never came")
                          << " (windows shown: " << Describe(Windows()) << ")";
            return std::nullopt;
        }
        Click(*setup, kAgainstTheComputer);
        const QRect side = kSidePanelOnly.translated(setup->place.topLeft());
        if (!WaitFor([&] { return Share(side, kSetupPanel) > 0.9; })) {
            ADD_FAILURE() << command_
                          << (Runs() ? "'s game set-up did not answer a click"
                                     : " " + Ended() + " by itself after its title closed")
                          << " (windows shown: " << Describe(Windows()) << ")";
            return std::nullopt;
        }
        EXPECT_TRUE(Runs()) << command_ << " " << Ended();
        EXPECT_EQ(setup->place.size(), kSetupSize) << "the game set-up";
        ExpectNoWindowBelongsToAClosedOne("after the title closed");
        return setup;
    }

    // The window manager's close of `w` ends the program, as the player's exit does.
    void ClosingEndsTheProgram(const XWindow& w, const char* what)
    {
        Close(w);
        EXPECT_TRUE(game_.waitForFinished(kPatienceMs))
            << "closing the " << what << " as the window manager does left " << command_
            << " running, with the windows: " << Describe(Windows());
        EXPECT_EQ(game_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game_.exitCode(), 0);
    }

private:
    uint32_t Pid() const { return uint32_t(game_.processId()); }

    QString display_;
    bool windowManager_;
    QTemporaryDir folder_;
    XServer x_;
    QProcess game_;
    std::string command_;
};

// An X server for each suite's cases, under a window manager or bare.
template <bool kWindowManager>
class GameFromTheReadme : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        desktop_ = new Desktop;
        why_.clear();
        desktop_->Start(why_, kWindowManager);
    }
    static void TearDownTestSuite()
    {
        delete desktop_;
        desktop_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(why_.empty()) << "no X server for the test: " << why_; }

    std::unique_ptr<GameRun> Run(const QStringList& options)
    {
        const std::optional<QStringList> line = ReadmeGameLine(options);
        EXPECT_TRUE(line.has_value())
            << "README.md shows no line \"build/stage/kavrolund " << options.join(' ').toStdString() << "\"";
        if (!line) return nullptr;
        auto run = std::make_unique<GameRun>(desktop_->Display(), kWindowManager);
        std::string why;
        EXPECT_TRUE(run->Start(*line, why)) << why;
        return why.empty() ? std::move(run) : nullptr;
    }

    // The game stays up past its title (the opening video, which the player passes with Esc);
    // closing its set-up as the window manager does ends it.
    void TheGameStaysUp()
    {
        std::unique_ptr<GameRun> run = Run({});
        if (!run) return;
        ASSERT_NO_FATAL_FAILURE(run->PassTheTitleWithEsc());
        const std::optional<XWindow> setup = run->PastTheTitle();
        if (!setup) return;
        run->ClosingEndsTheProgram(*setup, "game set-up");
    }

    // The developer run stays up past its title, starts a game against the computer from its
    // set-up and shows the developer tool bar on the main window; closing the main window as the
    // window manager does ends it.
    void TheDeveloperRunStaysUp()
    {
        std::unique_ptr<GameRun> run = Run({"--developer-run"});
        if (!run) return;
        const std::optional<XWindow> setup = run->PastTheTitle();
        if (!setup) return;
        run->Click(*setup, kAbout);
        std::optional<XWindow> about;
        ASSERT_TRUE(run->WaitFor([&] { return (about = run->Named("Kavrolund", kAboutSize)).has_value(); }))
            << "the About button opened no About box (windows shown: " << Describe(run->Windows()) << ")";
        run->ExpectTheBoxShown(*about, "the About box over the set-up");
        run->ExpectNoWindowBelongsToAClosedOne("with the About box open");
        run->Click(*about, kAboutOk);
        ASSERT_TRUE(run->WaitFor([&] { return !run->Named("Kavrolund", kAboutSize); }))
            << "the About box's OK did not close it";
        run->Click(*setup, kBritishSide);
        const QRect campaign = kCampaignPanelOnly.translated(setup->place.topLeft());
        ASSERT_TRUE(run->WaitFor([&] { return run->Share(campaign, kSetupPanel) > 0.9; }))
            << "choosing the British side showed no campaign panel";
        run->Click(*setup, kNewGame);
        std::optional<XWindow> scenario;
        ASSERT_TRUE(run->WaitFor([&] { return (scenario = run->Named("Scenario Settings")).has_value(); }))
            << "\"Start a New Game\" opened no scenario window (windows shown: " << Describe(run->Windows()) << ")";
        run->ExpectTheBoxShown(*scenario, "the scenario settings over the set-up");
        run->ExpectNoWindowBelongsToAClosedOne("with the scenario settings open");
        run->Click(*scenario, kScenarioOk);
        std::optional<XWindow> main;
        const bool toolBar = run->WaitFor([&] {
            main = run->Shown("Kavrolund");
            return main && run->Share(kToolBarStrip.translated(main->place.topLeft()), kToolBarTitle) > 0.6;
        });
        ASSERT_TRUE(toolBar) << (main ? "the main window shows no developer tool bar"
                                      : "no main window came after the scenario window")
                             << " (windows shown: " << Describe(run->Windows()) << ")";
        EXPECT_EQ(main->place, QRect(setup->place.topLeft(), kMainWindowSize))
            << "the main window stands elsewhere or at another size than where the set-up stood";
        run->ExpectNoWindowBelongsToAClosedOne("with the main window shown");
        run->ClosingEndsTheProgram(*main, "main window");
    }

    static Desktop* desktop_;
    static std::string why_;
};

template <bool kWindowManager>
Desktop* GameFromTheReadme<kWindowManager>::desktop_ = nullptr;
template <bool kWindowManager>
std::string GameFromTheReadme<kWindowManager>::why_;

class ReadmeGameUnderAWindowManager : public GameFromTheReadme<true> {};
class ReadmeGameOnABareServer : public GameFromTheReadme<false> {};

TEST_F(ReadmeGameUnderAWindowManager, TheGameStaysUpPastItsTitle)
{
    TheGameStaysUp();
}
TEST_F(ReadmeGameUnderAWindowManager, TheDeveloperRunStaysUpAndShowsItsToolBar)
{
    TheDeveloperRunStaysUp();
}
TEST_F(ReadmeGameOnABareServer, TheGameStaysUpPastItsTitle)
{
    TheGameStaysUp();
}
TEST_F(ReadmeGameOnABareServer, TheDeveloperRunStaysUpAndShowsItsToolBar)
{
    TheDeveloperRunStaysUp();
}

}  // namespace
}  // namespace kav::test
