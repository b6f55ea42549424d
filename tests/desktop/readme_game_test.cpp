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
// A network game plays the same line twice, host and client, each on an X server of its own
// under openbox, talking over this computer's loopback on ports the system has free: through the
// host and join windows, the Network Radio and both scenario settings into planning, the game
// must stand in front of its black screen on both screens, and each main window take a click.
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

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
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
    // The whole screen, where the black screen behind the game stands.
    QRect ScreenPlace() const
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        return QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    }

    // Every named window of the program `pid`, from the bottom of the screen's stack to its top.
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

    // The colours of the pixels of `area` of the screen, row by row, as red, green and blue.
    std::vector<uint32_t> Pixels(QRect area)
    {
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, int16_t(area.x()), int16_t(area.y()),
                          uint16_t(area.width()), uint16_t(area.height()), ~0u),
            nullptr);
        if (!image) return {};
        // A 24-bit screen holds a pixel in 32 bits, blue in the lowest byte.
        const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
        std::vector<uint32_t> colours(pixels, pixels + xcb_get_image_data_length(image) / 4);
        for (uint32_t& colour : colours) colour &= 0xFFFFFFu;
        free(image);
        return colours;
    }

    // The share of the pixels of `area` of the screen that have the colour `rgb`.
    double Share(QRect area, uint32_t rgb)
    {
        const std::vector<uint32_t> colours = Pixels(area);
        const auto same = std::count(colours.begin(), colours.end(), rgb);
        return colours.empty() ? 0.0 : double(same) / double(colours.size());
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
    // window into a frame of its own. The requests of a level go out together. The server lists
    // a window's children from the bottom of the stack to its top.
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
        for (xcb_window_t w : children) {
            if (std::find(own.begin(), own.end(), w) != own.end())
                found.push_back(Describe(w));
            else if (depth == 0)
                Walk(w, pid, found, depth + 1);
        }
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
// The set-up's buttons of a network game, and the network windows: where the player clicks and
// their sizes. The host window and the join window are told apart from the other boxes by their
// sizes; the player's list covers "Start a Session" once the session is open.
constexpr QPoint kHostGame(509, 385);
constexpr QPoint kJoinGame(509, 425);
constexpr QSize kHostWindowSize(190, 333);
constexpr QPoint kStartSession(95, 134);
constexpr QRect kHostPlayerList(24, 122, 140, 24);
constexpr QPoint kNewCampaign(129, 222);
constexpr QPoint kStartGame(95, 302);
constexpr QSize kJoinWindowSize(195, 493);
constexpr QPoint kAddressBox(95, 137);
constexpr QPoint kConnect(95, 198);
constexpr QRect kSessionList(22, 274, 149, 37);
constexpr QPoint kJoin(95, 358);
constexpr QSize kRadioSize(734, 72);
constexpr const char* kSettings = "Scenario Settings";
constexpr uint32_t kListGrey = 0x404040;  // the network windows' lists, red, green and blue 64
// The planning menu's Weather command on the main window, and a strip of it that the night's
// forecast replaces.
constexpr QPoint kWeatherCommand(101, 221);
constexpr QRect kWeatherStrip(40, 212, 120, 18);
// How often the test looks at the screen between two clicks the game may have let go.
constexpr int kLooksBetweenClicks = 20;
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

    // The program's own settings, in its home folder, before it starts.
    void WriteSettings(const QByteArray& ini)
    {
        QDir(folder_.path()).mkpath("home/.config/Kavrolund");
        QFile file(folder_.filePath("home/.config/Kavrolund/Kavrolund.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(ini) == ini.size())
            << "the settings could not be written";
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

    // The viewable window of the program named `name` (blanks around it aside; any name when
    // empty) and, when given, of that size.
    std::optional<XWindow> Named(const std::string& name, std::optional<QSize> size = std::nullopt)
    {
        for (const XWindow& w : Windows())
            if (w.viewable &&
                (name.empty() || QString::fromStdString(w.name).trimmed().toStdString() == name) &&
                (!size || w.place.size() == *size))
                return w;
        return std::nullopt;
    }

    // Waits for the viewable window of that name and size (Named), which `what` names.
    std::optional<XWindow> Await(const std::string& name, std::optional<QSize> size, const std::string& what)
    {
        std::optional<XWindow> found;
        if (WaitFor([&] { return (found = Named(name, size)).has_value(); })) return found;
        ADD_FAILURE() << what << " did not come (windows from the bottom up: " << Describe(Windows()) << ")";
        return std::nullopt;
    }
    // Waits until no window of that name and size is on the screen; `what` says what stayed.
    void AwaitGone(const std::string& name, std::optional<QSize> size, const std::string& what)
    {
        EXPECT_TRUE(WaitFor([&] { return !Named(name, size); }))
            << what << " (windows from the bottom up: " << Describe(Windows()) << ")";
    }

    // The game in front, `when` a window of it has opened or closed: the black screen stands under
    // every other window of the game, the main window shows (not black), and the window the player
    // must answer, when there is one, lies under none of the game's windows.
    void ExpectTheGameInFront(const std::string& when, const std::optional<XWindow>& answer = std::nullopt)
    {
        std::vector<XWindow> shown = Windows();
        std::erase_if(shown, [](const XWindow& w) { return !w.viewable; });
        const std::string stack = " (windows from the bottom up: " + Describe(shown) + ")";
        const QRect screen = x_.ScreenPlace();
        const auto backdrop =
            std::find_if(shown.begin(), shown.end(), [&](const XWindow& w) { return w.place == screen; });
        const std::optional<XWindow> main = Shown("Kavrolund");
        ASSERT_TRUE(main) << when << ", no main window is shown" << stack;
        if (backdrop != shown.end()) {
            EXPECT_TRUE(backdrop == shown.begin())
                << when << ", the black screen stands over \"" << shown.front().name << "\"" << stack;
        }
        const double black = Share(main->place, kBlack);
        EXPECT_LT(black, 0.5) << when << ", " << int(black * 100) << " % of the main window's place is black"
                              << stack;
        if (answer) {
            const auto at = std::find_if(shown.begin(), shown.end(),
                                         [&](const XWindow& w) { return w.id == answer->id; });
            ASSERT_TRUE(at != shown.end()) << when << ", the window to answer is not shown" << stack;
            for (auto over = at + 1; over != shown.end(); ++over)
                EXPECT_FALSE(over->place.intersects(at->place))
                    << when << ", \"" << over->name << "\" covers \"" << at->name
                    << "\", which waits for the player" << stack;
        }
        ExpectNoWindowBelongsToAClosedOne(when.c_str());
    }

    // A click on the planning menu's Weather command goes to the main window, which takes the
    // keyboard with it, and shows the night's forecast in the menu's place. The game lets a
    // command go that comes while it pauses a moment (as the scenario settings close): the
    // player clicks again, and so does the test, every few looks until the forecast shows.
    void ExpectTheMainWindowTakesAClick(const std::string& whose)
    {
        const std::optional<XWindow> main = Shown("Kavrolund");
        ASSERT_TRUE(main) << whose << " shows no main window (windows from the bottom up: "
                          << Describe(Windows()) << ")";
        const QRect strip = kWeatherStrip.translated(main->place.topLeft());
        const std::vector<uint32_t> before = x_.Pixels(strip);
        Click(*main, kWeatherCommand);
        const bool keyboard = WaitFor([&] { return x_.Focus() == main->id; });
        EXPECT_TRUE(keyboard) << "a click on " << whose << " main window left it without the keyboard "
                              << "(windows from the bottom up: " << Describe(Windows()) << ")";
        int looks = 0;
        const bool forecast = WaitFor([&] {
            if (x_.Pixels(strip) != before) return true;
            if (++looks % kLooksBetweenClicks == 0) Click(*main, kWeatherCommand);
            return false;
        });
        EXPECT_TRUE(forecast) << whose << " main window showed no forecast for clicks on its planning menu's "
                              << "Weather command";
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

    // The set-up shown alone, once the title has closed.
    std::optional<XWindow> TheSetup()
    {
        std::optional<XWindow> setup;
        if (WaitFor([&] { return (setup = SetupAlone()).has_value(); })) return setup;
        ADD_FAILURE() << command_
                      << (Runs() ? " kept its title, or no game set-up came"
                                 : " " + Ended() + " by itself: its game set-up never came")
                      << " (windows shown: " << Describe(Windows()) << ")";
        return std::nullopt;
    }

    // After the title: the set-up is shown alone, and a click on "Play Against the Computer"
    // brings its side panel up, which a program that ended would not.
    std::optional<XWindow> PastTheTitle()
    {
        const std::optional<XWindow> setup = TheSetup();
        if (!setup) return std::nullopt;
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

// A port that no program holds now, of the kind `type` (SOCK_STREAM for the session, SOCK_DGRAM for
// its search), as the system hands out a free one; 0 when it hands none. Two tests that run at
// once are handed different ports, where fixed ones would meet.
uint16_t FreePort(int type)
{
    const int s = ::socket(AF_INET, type, 0);
    if (s < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    socklen_t size = sizeof address;
    uint16_t port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(s);
    return port;
}

// The settings of both computers of a network game: the host listens and answers the search on
// free ports, which the client's search asks.
QByteArray SessionPortSettings()
{
    const uint16_t session = FreePort(SOCK_STREAM);
    const uint16_t search = FreePort(SOCK_DGRAM);
    if (session == 0 || search == 0) return {};
    return "[network]\ntcpPort=" + QByteArray::number(session) +
           "\nsearchPort=" + QByteArray::number(search) + "\n";
}

// The README's line of the game with `options`, started on `display` with the program's settings
// `ini` in its home folder (none when empty); nullptr when it did not start.
std::unique_ptr<GameRun> StartReadmeGame(const QString& display, bool windowManager,
                                         const QStringList& options, const QByteArray& ini = {})
{
    const std::optional<QStringList> line = ReadmeGameLine(options);
    EXPECT_TRUE(line.has_value()) << "README.md shows no line \"build/stage/kavrolund "
                                  << options.join(' ').toStdString() << "\"";
    if (!line) return nullptr;
    auto run = std::make_unique<GameRun>(display, windowManager);
    if (!ini.isEmpty()) run->WriteSettings(ini);
    std::string why;
    EXPECT_TRUE(run->Start(*line, why)) << why;
    return why.empty() ? std::move(run) : nullptr;
}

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
        return StartReadmeGame(desktop_->Display(), kWindowManager, options);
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

// A network game between two computers, each the game of README.md under a window manager on a
// screen of its own: the host opens a session and a new campaign, the client joins it at
// 127.0.0.1, the host starts the game and the client confirms its scenario settings, which brings
// both into planning. After each window of the session opens or closes the game stands in front
// on both screens: nothing of it under the black screen, the main window showing, the window the
// player must answer under none other; and at the end each main window takes a click.
TEST(NetworkGameUnderAWindowManager, BothScreensShowTheGameAsTheSessionWindowsComeAndGo)
{
    Desktop hostScreen, clientScreen;
    std::string why;
    ASSERT_TRUE(hostScreen.Start(why)) << "no X server for the host: " << why;
    ASSERT_TRUE(clientScreen.Start(why)) << "no X server for the client: " << why;
    const QByteArray ports = SessionPortSettings();
    ASSERT_FALSE(ports.isEmpty()) << "the system hands out no free port";
    const std::unique_ptr<GameRun> host = StartReadmeGame(hostScreen.Display(), true, {}, ports);
    const std::unique_ptr<GameRun> client = StartReadmeGame(clientScreen.Display(), true, {}, ports);
    ASSERT_TRUE(host && client);
    ASSERT_NO_FATAL_FAILURE(host->PassTheTitleWithEsc());
    ASSERT_NO_FATAL_FAILURE(client->PassTheTitleWithEsc());

    // The host opens its session.
    std::optional<XWindow> setup = host->TheSetup();
    ASSERT_TRUE(setup);
    host->Click(*setup, kHostGame);
    const std::optional<XWindow> hostWindow = host->Await("", kHostWindowSize, "the host window");
    ASSERT_TRUE(hostWindow);
    ASSERT_NO_FATAL_FAILURE(host->ExpectTheGameInFront("with the host window open", hostWindow));
    host->Click(*hostWindow, kStartSession);
    const QRect players = kHostPlayerList.translated(hostWindow->place.topLeft());
    ASSERT_TRUE(host->WaitFor([&] { return host->Share(players, kListGrey) > 0.9; }))
        << "\"Start a Session\" opened no session";

    // The client finds it at the host's address and joins it.
    setup = client->TheSetup();
    ASSERT_TRUE(setup);
    client->Click(*setup, kJoinGame);
    const std::optional<XWindow> joinWindow = client->Await("", kJoinWindowSize, "the join window");
    ASSERT_TRUE(joinWindow);
    ASSERT_NO_FATAL_FAILURE(client->ExpectTheGameInFront("with the join window open", joinWindow));
    client->Click(*joinWindow, kAddressBox);
    client->Input({"type", "127.0.0.1"});
    client->Click(*joinWindow, kConnect);
    const QRect sessions = kSessionList.translated(joinWindow->place.topLeft());
    ASSERT_TRUE(client->WaitFor([&] { return client->Share(sessions, kListGrey) < 0.8; }))
        << "\"Connect\" found no session at 127.0.0.1";
    client->Click(*joinWindow, kJoin);
    ASSERT_TRUE(client->Await("", kRadioSize, "the client's Network Radio once joined"));
    ASSERT_NO_FATAL_FAILURE(client->ExpectTheGameInFront("with the Network Radio open over the join window"));
    ASSERT_TRUE(host->Await("", kRadioSize, "the host's Network Radio once the client joined"));
    ASSERT_NO_FATAL_FAILURE(host->ExpectTheGameInFront("with the Network Radio open", hostWindow));

    // The host chooses a new campaign, confirms its scenario settings and starts the game.
    host->Click(*hostWindow, kNewCampaign);
    const std::optional<XWindow> hostSettings = host->Await(kSettings, {}, "the host's scenario settings");
    ASSERT_TRUE(hostSettings);
    host->ExpectTheBoxShown(*hostSettings, "the host's scenario settings");
    ASSERT_NO_FATAL_FAILURE(
        host->ExpectTheGameInFront("with the host's scenario settings open", hostSettings));
    host->Click(*hostSettings, kScenarioOk);
    host->AwaitGone(kSettings, {}, "the host's scenario settings stayed open");
    ASSERT_NO_FATAL_FAILURE(host->ExpectTheGameInFront("after the host's scenario settings", hostWindow));
    host->Click(*hostWindow, kStartGame);
    host->AwaitGone("", kHostWindowSize, "\"Start Game\" left the host window open");
    ASSERT_NO_FATAL_FAILURE(host->ExpectTheGameInFront("after \"Start Game\" closed the host window"));

    // The client's scenario settings come in the join window's place; their OK brings the
    // client into planning.
    const std::optional<XWindow> clientSettings =
        client->Await(kSettings, {}, "the client's scenario settings");
    ASSERT_TRUE(clientSettings);
    client->AwaitGone("", kJoinWindowSize, "the game started with the join window open");
    client->ExpectTheBoxShown(*clientSettings, "the client's scenario settings");
    ASSERT_NO_FATAL_FAILURE(
        client->ExpectTheGameInFront("with the client's scenario settings open", clientSettings));
    client->Click(*clientSettings, kScenarioOk);
    client->AwaitGone(kSettings, {}, "the client's scenario settings stayed open");
    ASSERT_NO_FATAL_FAILURE(client->ExpectTheGameInFront("after the client's scenario settings"));
    client->ExpectTheMainWindowTakesAClick("the client's");
    ASSERT_NO_FATAL_FAILURE(client->ExpectTheGameInFront("on the client in planning"));

    ASSERT_NO_FATAL_FAILURE(host->ExpectTheGameInFront("on the host once the client's settings were done"));
    host->ExpectTheMainWindowTakesAClick("the host's");
    ASSERT_NO_FATAL_FAILURE(host->ExpectTheGameInFront("on the host in planning"));
}

}  // namespace
}  // namespace kav::test
