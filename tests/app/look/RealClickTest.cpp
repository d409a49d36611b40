// The game in its own window, clicked from outside its process: xdotool moves the X server's
// pointer onto the title's play button and presses it, as a player's mouse would. The game's
// trace then tells that the matchmaking screen opened. Game and pointer get an X server of their
// own, so the moved pointer never reaches the windows of tests running beside this one (nor the
// developer's desktop).
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderState.h"
#include "platform/ui/UISystem.h"
#include "support/ReturningPlayerGame.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace ps {
namespace {

using test::TempFolder;

std::vector<char*> Argv(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// This process's environment with DISPLAY pointing at `display` (and SDL told to use X11).
std::vector<std::string> EnvironmentOn(const std::string& display) {
    std::vector<std::string> variables;
    for (char** v = environ; *v; ++v) {
        const std::string variable = *v;
        if (variable.rfind("DISPLAY=", 0) != 0 && variable.rfind("WAYLAND_DISPLAY=", 0) != 0 &&
            variable.rfind("SDL_VIDEODRIVER=", 0) != 0)
            variables.push_back(variable);
    }
    variables.push_back("DISPLAY=" + display);
    variables.push_back("SDL_VIDEODRIVER=x11");
    return variables;
}

// A virtual X server for this test alone; Display() is empty when it could not start.
class PrivateXServer {
  public:
    PrivateXServer() {
        // The server writes its display number to the pipe's write end, which it inherits (the
        // read end stays here), once it accepts clients.
        int numberPipe[2];
        if (pipe(numberPipe) != 0) return;
        fcntl(numberPipe[0], F_SETFD, FD_CLOEXEC);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const std::vector<std::string> arguments{"Xvfb",      "-displayfd", std::to_string(numberPipe[1]),
                                                 "-screen",   "0",          "1280x1024x24",
                                                 "-nolisten", "tcp"};
        std::vector<char*> argv = Argv(arguments);
        const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(numberPipe[1]);
        std::string number;
        char c;
        while (spawned == 0 && read(numberPipe[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(numberPipe[0]);
        if (spawned != 0) pid = -1;
        if (!number.empty()) display = ":" + number;
    }
    ~PrivateXServer() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;
    const std::string& Display() const { return display; }

  private:
    pid_t pid = -1;
    std::string display;
};

// Runs a program found on the PATH to its end; its exit code and standard output.
int RunTool(const std::vector<std::string>& arguments, std::string& out, char* const* environment = environ) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    pid_t pid = -1;
    std::vector<char*> argv = Argv(arguments);
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    out.clear();
    char buffer[256];
    for (ssize_t n; spawned == 0 && (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The game's trace read as it grows. Until() hands each new record to `found` and returns true
// at the first it accepts; false at the deadline or when the game has ended without it. It
// blocks on the folder's file events, never longer than half a second, so no change is missed
// and a game that died is noticed; `awake` runs at each wake-up.
class TraceWatch {
  public:
    TraceWatch(const std::filesystem::path& folder, std::filesystem::path file)
        : file(std::move(file)), watch(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
        inotify_add_watch(watch, folder.c_str(), IN_MODIFY | IN_CREATE);
    }
    ~TraceWatch() { close(watch); }
    TraceWatch(const TraceWatch&) = delete;
    TraceWatch& operator=(const TraceWatch&) = delete;

    bool Until(pid_t game, std::chrono::steady_clock::time_point deadline,
               const std::function<bool(const nlohmann::json&)>& found,
               const std::function<void()>& awake = {}) {
        for (;;) {
            // Whether the game is still running, asked before reading so its last lines count.
            exitInfo = {};
            const bool running =
                waitid(P_PID, static_cast<id_t>(game), &exitInfo, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                exitInfo.si_pid == 0;
            if (ReadNew(found)) return true;
            if (!running || std::chrono::steady_clock::now() >= deadline) return false;
            if (awake) awake();
            pollfd changed{watch, POLLIN, 0};
            if (poll(&changed, 1, 500) > 0) {
                char events[4096];
                while (read(watch, events, sizeof events) > 0) {
                }
            }
        }
    }

  private:
    // Complete lines written since the last look.
    bool ReadNew(const std::function<bool(const nlohmann::json&)>& found) {
        std::ifstream in(file);
        in.seekg(static_cast<std::streamoff>(offset));
        std::string line;
        while (in && std::getline(in, line)) {
            if (in.eof()) break; // a line still being written: read it whole next time
            offset += line.size() + 1;
            const auto record = nlohmann::json::parse(line, nullptr, false);
            if (!record.is_discarded() && found(record)) return true;
        }
        return false;
    }

    std::filesystem::path file;
    int watch;
    std::size_t offset = 0;
    siginfo_t exitInfo{};
};

std::string GameBinary() {
    if (const char* path = std::getenv("PAIRSIEGE_BINARY"); path && *path) return path;
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pairsiege").string();
}

// A player back for another game (the tutorial done, so the title screen comes first), and where
// the title's play button lies in a 540 x 960 window: the game's own layout, measured headless.
UIRect PrepareReturningPlayer(const std::filesystem::path& dataDir) {
    test::ReturningPlayerGame game(3, dataDir);
    Engine& engine = game.Engine();
    RenderState& screen = engine.GetSystem<RenderState>();
    screen.width = 540;
    screen.height = 960;
    game.Seconds(1);
    SceneObject* play = engine.GetScene().Find("PlayButton");
    EXPECT_NE(play, nullptr);
    return play ? engine.GetSystem<UISystem>().ScreenRectOf(*play) : UIRect{};
}

TEST(RealClickTest, APointerPressFromOutsideOnThePlayButtonOpensMatchmaking) {
    const PrivateXServer server;
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start (scripts/setup installs it)";
    const std::vector<std::string> environment = EnvironmentOn(server.Display());
    std::vector<char*> envp = Argv(environment);
    std::string out;
    ASSERT_EQ(RunTool({"xdotool", "version"}, out, envp.data()), 0)
        << "xdotool is missing (scripts/setup installs it)";

    TempFolder folder;
    const UIRect play = PrepareReturningPlayer(folder / "data");
    ASSERT_GT(play.size.x, 0);
    const auto trace = folder / "trace.jsonl";

    // The game in its window (stopped by the test, or after two minutes of its clock); its
    // console into a file.
    const std::string binary = GameBinary();
    const std::string log = (folder / "console.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<std::string> arguments{binary,    "--data-dir",   (folder / "data").string(),
                                       "--trace", trace.string(), "--seed",
                                       "3",       "--seconds",    "120"};
    std::vector<char*> argv = Argv(arguments);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data()), 0) << binary;
    posix_spawn_file_actions_destroy(&actions);

    // Everything below waits on the trace: the game writes it line by line, and the test wakes
    // whenever the file changes (or every half second, to see whether the game is still there).
    TraceWatch watch(folder.Path(), trace);
    using Clock = std::chrono::steady_clock;
    const auto giveUp = Clock::now() + std::chrono::seconds(90); // a loaded machine may be slow to draw

    // The first frame is shown: the trace names the window.
    nlohmann::json shown;
    const bool windowShown = watch.Until(pid, giveUp, [&shown](const nlohmann::json& record) {
        if (record.value("type", "") != "window" || !record.contains("x11Window")) return false;
        shown = record;
        return true;
    });
    EXPECT_TRUE(windowShown) << "the game showed no window on the X server";

    // The pointer onto the play button and a press; again every two seconds while matchmaking
    // has not opened (the title's button may not take presses yet when the first frame shows).
    const Vec2 at = play.Center();
    auto press = [&] {
        return RunTool({"xdotool", "mousemove", "--window", std::to_string(shown.value("x11Window", 0ul)),
                        std::to_string(static_cast<int>(at.x)), std::to_string(static_cast<int>(at.y)),
                        "click", "1"},
                       out, envp.data());
    };
    if (windowShown) {
        EXPECT_EQ(press(), 0);
        auto pressed = Clock::now();
        watch.Until(
            pid, giveUp,
            [](const nlohmann::json& record) {
                return record.value("type", "") == "view" && record.value("view", "") == "matchmaking" &&
                       record.value("shown", false);
            },
            [&] {
                if (Clock::now() - pressed < std::chrono::seconds(2)) return;
                press();
                pressed = Clock::now();
            });
    }
    // SIGTERM ends a run cleanly.
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream console(log);
    const std::string consoleText((std::istreambuf_iterator<char>(console)),
                                  std::istreambuf_iterator<char>());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << consoleText;

    // The title screen showed, then the matchmaking view opened, and no bot pressed anything.
    std::ifstream lines(trace);
    std::string line;
    bool titleShown = false, matchmaking = false, botTapped = false;
    while (std::getline(lines, line)) {
        const auto record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_discarded()) continue;
        const std::string type = record.value("type", "");
        if (type == "screen" && record.value("panel", "") == "TITLE_SCREEN" && record.value("shown", false))
            titleShown = true;
        if (type == "view" && record.value("view", "") == "matchmaking" && record.value("shown", false))
            matchmaking = titleShown;
        if (type == "bot_tap") botTapped = true;
    }
    EXPECT_TRUE(titleShown) << consoleText;
    EXPECT_TRUE(matchmaking) << "the press on the play button at " << play.Center().x << ", "
                             << play.Center().y << " did not open matchmaking\n"
                             << consoleText;
    EXPECT_FALSE(botTapped);
}

} // namespace
} // namespace ps
