#include "app/Application.h"

#include "app/CommandLine.h"
#include "app/GameReport.h"
#include "app/GameSession.h"
#include "app/HeadlessDriver.h"
#include "app/MatchCounter.h"
#include "app/MatchRecorder.h"
#include "app/StopSignal.h"
#include "app/bots/HumanBot.h"
#include "app/scene/SceneLooks.h"
#include "app/scene/SoundLooks.h"
#include "app/ui/ConsentDialog.h"
#include "common/GameSounds.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/WavFile.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentSchema.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameFailure.h"
#include "platform/core/Log.h"
#include "platform/render/ProceduralPicture.h"
#include "platform/store/DataFolder.h"
#include "platform/window/Window.h"
#include "platform/window/WindowDriver.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

#include <fmt/format.h>

namespace ps {
namespace {

// Warnings (faults the game handles while it plays) are listed and do not fail the check.
int CheckContent(const std::filesystem::path& path) {
    ContentError error;
    std::vector<ContentError> warnings;
    auto document = ContentLoader::LoadChecked(path, ContentSchema::Global(), error, &warnings);
    for (const ContentError& warning : warnings)
        std::fprintf(stderr, "%s\n", warning.Line().c_str());
    if (!document) {
        std::fprintf(stderr, "%s\n", error.Line().c_str());
        return 1;
    }
    if (warnings.empty())
        std::printf("content OK: %zu files\n", document->FileCount());
    else
        std::printf("content OK: %zu files, %zu warnings\n", document->FileCount(), warnings.size());
    return 0;
}

// Each of the game's sounds as DIR/<name>.wav.
int ExportSounds(const std::filesystem::path& folder) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        std::fprintf(stderr, "pairsiege: cannot make %s: %s\n", folder.string().c_str(),
                     made.message().c_str());
        return 1;
    }
    Engine engine(0);
    SoundLibrary& library = engine.GetSystem<SoundLibrary>();
    SoundLooks::Define(library);
    for (const std::string_view name : GameSounds::All) {
        const std::filesystem::path file = folder / (std::string(name) + ".wav");
        const ProceduralSound::Recipe* recipe = library.Find(name);
        if (!recipe || !WavFile::Write(file, ProceduralSound::Render(*recipe), ProceduralSound::SampleRate)) {
            std::fprintf(stderr, "pairsiege: cannot write %s\n", file.string().c_str());
            return 1;
        }
        std::printf("%s  %.2f s\n", file.string().c_str(), ProceduralSound::Length(*recipe));
    }
    return 0;
}

// The icon at the sizes desktops look for, in the layout of an icon theme.
int ExportIcon(const std::filesystem::path& folder) {
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::filesystem::path apps = folder / "hicolor" / fmt::format("{0}x{0}", size) / "apps";
        std::error_code made;
        std::filesystem::create_directories(apps, made);
        const std::filesystem::path file = apps / "pairsiege.png";
        std::string error = made ? made.message() : std::string();
        if (made || !PngFile::Write(file, ProceduralPicture::Paint(SceneLooks::AppIcon(size)), &error)) {
            std::fprintf(stderr, "pairsiege: cannot write %s: %s\n", file.string().c_str(), error.c_str());
            return 1;
        }
        std::printf("%s\n", file.string().c_str());
    }
    return 0;
}

// The human side's bot (when asked for), the count of games and their summaries. The returned
// test tells the drivers when to stop: a signal, or the last game asked for is over.
std::function<bool()> SetUpPlay(GameSession& session, const RunOptions& options,
                                const MatchRecorder& recorder, GameReport& report) {
    Engine& engine = session.GetEngine();
    const bool bot = !options.humanBot.empty();
    if (bot) {
        HumanBot::Settings settings;
        std::string error;
        HumanBot::ParsePolicy(options.humanBot, settings, error); // the command line checked it
        if (options.botRejectsConsent)
            std::replace(settings.menuButtons.begin(), settings.menuButtons.end(),
                         std::string(ConsentDialog::AcceptButtonName),
                         std::string(ConsentDialog::RejectButtonName));
        settings.menuButtons.insert(settings.menuButtons.begin(), options.botPresses.begin(),
                                    options.botPresses.end());
        engine.GetSystem<HumanBot>().Configure(settings);
        Log::Info("the human side is played by the bot \"{}\"", options.humanBot);
    }
    MatchCounter& counter = engine.GetSystem<MatchCounter>();
    const std::optional<std::uint64_t> matches = options.matches;
    return [&counter, &recorder, &report, matches, bot] {
        // Without a bot nobody leaves the result screen: a game is over at its result.
        const std::uint64_t over = bot ? counter.Completed() : counter.Finished();
        report.PrintUpTo(recorder, over);
        return StopSignal::Requested() || (matches && over >= *matches);
    };
}

// Call it before GameSession::Finish, as it reads the counter through the engine. Games already
// printed are not repeated: if a bot run ends on the fourth result screen, three games were
// printed as completed and only the fourth is printed here.
void ReportMatches(GameSession& session, const MatchRecorder& recorder, GameReport& report) {
    // Games that reached their result but whose screen was not left before the end.
    report.PrintUpTo(recorder, recorder.Finished().size());
    if (const MatchCounter* counter = session.GetEngine().FindSystem<MatchCounter>())
        Log::Info("{} matches finished, {} won by the human side", counter->Finished(), counter->Victories());
}

GameReport::Format ReportFormat(const RunOptions& options) {
    return options.json ? GameReport::Format::Json : GameReport::Format::Text;
}

int RunHeadless(const RunOptions& options) {
    MatchRecorder recorder; // before the session, so it reads every record of the run
    GameReport report(stdout, ReportFormat(options));
    GameSession session;
    if (!session.Start(options)) return 1;
    StopSignal stopSignal;
    const std::function<bool()> stop = SetUpPlay(session, options, recorder, report);
    HeadlessDriver driver(session.GetEngine(), session.Settings().targetFrameRate);
    Log::Info("headless run: frames of {:.6f} s", driver.FrameLength());
    // With both limits set the earlier one ends the run: --frames 1000 --seconds 10 at 60 frames a
    // second stops after 600. With neither, it goes on until the stop test says yes or the game
    // itself quits.
    auto result = driver.Run({.frames = options.frames, .seconds = options.seconds}, stop);
    if (StopSignal::Requested()) Log::Info("stopped by a signal at frame {}", result.frames);
    ReportMatches(session, recorder, report);
    session.Finish(result.frames, result.gameSeconds);
    return 0;
}

struct WindowedRun {
    int exitCode = 0;
    std::uint64_t frames = 0;
    double gameSeconds = 0;
};

// The window, its driver and the speakers live only inside this call: they all reach into the
// session's engine, so they must be gone before the session finishes and frees it.
WindowedRun PlayInWindow(GameSession& session, const RunOptions& options, const MatchRecorder& recorder,
                         GameReport& report) {
    Window window;
    std::string error;
    if (!window.Open(WindowSettings{}, error)) {
        std::fprintf(stderr, "pairsiege: %s (without a display, run it with --headless)\n", error.c_str());
        return {.exitCode = 1};
    }
    // The driver goes before the session ends: it shuts the renderer (an engine system) down
    // and lets go of the engine's UI while both still exist.
    auto driver = std::make_unique<WindowDriver>(session.GetEngine(), window);
    if (!driver->Attach(error)) {
        std::fprintf(stderr, "pairsiege: %s\n", error.c_str());
        return {.exitCode = 1};
    }
    // A machine without a sound card plays silent, the rest of the game unchanged.
    SdlAudioOutput speakers;
    AudioSystem& audio = session.GetEngine().GetSystem<AudioSystem>();
    if (speakers.Open(error))
        audio.SetOutput(&speakers);
    else
        Log::Warning("no sound: {}", error);
    const std::function<bool()> stop = SetUpPlay(session, options, recorder, report);
    WindowDriver::Options run;
    run.frames = options.frames;
    run.seconds = options.seconds;
    if (!options.screenshot.empty()) run.screenshot = {options.screenshot, options.frames.value_or(1)};
    run.screenshotFolder = DataFolder::Current().Root();
    auto result = driver->Run(run, stop);
    if (result.windowClosed) Log::Info("window closed at frame {}", result.frames);
    if (StopSignal::Requested()) Log::Info("stopped by a signal at frame {}", result.frames);
    ReportMatches(session, recorder, report);
    audio.SetOutput(nullptr);
    return {.exitCode = options.screenshot.empty() || result.screenshotWritten ? 0 : 1,
            .frames = result.frames,
            .gameSeconds = result.gameSeconds};
}

// The same session as headless, shown in a window and driven by real time and real input.
int RunWindowed(const RunOptions& options) {
    Window::PreferFewSoftwareRenderThreads(); // before the session's threads
    MatchRecorder recorder;
    GameReport report(stdout, ReportFormat(options));
    GameSession session;
    if (!session.Start(options)) return 1;
    StopSignal stopSignal; // through the saving at the end too
    const WindowedRun run = PlayInWindow(session, options, recorder, report);
    session.Finish(run.frames, run.gameSeconds);
    return run.exitCode;
}

int RunCommand(int argc, char** argv) {
    CommandLine commandLine;
    switch (commandLine.Parse(argc, argv, std::cout, std::cerr)) {
    case CommandLine::Command::Exit:
        return commandLine.ExitCode();
    case CommandLine::Command::CheckContent:
        return CheckContent(commandLine.Options().content);
    case CommandLine::Command::ExportSounds:
        return ExportSounds(commandLine.SoundsFolder());
    case CommandLine::Command::ExportIcon:
        return ExportIcon(commandLine.IconFolder());
    case CommandLine::Command::Sim:
        return commandLine.Sim().Run(std::cout, std::cerr);
    case CommandLine::Command::Run:
        break;
    }
    if (!commandLine.Options().headless) return RunWindowed(commandLine.Options());
    return RunHeadless(commandLine.Options());
}

} // namespace

int RunApplication(int argc, char** argv) {
    try {
        return RunCommand(argc, argv);
    } catch (const FrameFailure& failure) {
        // Logged (and traced) where it happened; the console gets the one line.
        std::fprintf(stderr, "pairsiege: %s\n", failure.what());
        return 1;
    }
}

} // namespace ps
