#include "app/Application.h"

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/HeadlessDriver.h"
#include "app/StopSignal.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentSchema.h"
#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/window/Window.h"
#include "platform/window/WindowDriver.h"

#include <cstdio>
#include <iostream>

namespace ps {
namespace {

int CheckContent(const std::filesystem::path& path) {
    ContentError error;
    auto document = ContentLoader::LoadChecked(path, ContentSchema::Global(), error);
    if (!document) {
        std::fprintf(stderr, "%s\n", error.Line().c_str());
        return 1;
    }
    std::printf("content OK: %zu files\n", document->FileCount());
    return 0;
}

int RunHeadless(const RunOptions& options) {
    GameSession session;
    if (!session.Start(options)) return 1;
    StopSignal stopSignal;
    HeadlessDriver driver(session.GetEngine(), session.Settings().targetFrameRate);
    Log::Info("headless run: frames of {:.6f} s", driver.FrameLength());
    auto result = driver.Run({.frames = options.frames, .seconds = options.seconds},
                             [] { return StopSignal::Requested(); });
    if (result.stopRequested) Log::Info("stopped by a signal at frame {}", result.frames);
    session.Finish(result.frames, result.gameSeconds);
    return 0;
}

// The same session as headless, shown in a window and driven by real time and real input.
int RunWindowed(const RunOptions& options) {
    GameSession session;
    if (!session.Start(options)) return 1;
    Window window;
    std::string error;
    if (!window.Open(WindowSettings{}, error)) {
        std::fprintf(stderr, "pairsiege: %s (without a display, run it with --headless)\n", error.c_str());
        session.Finish(0, 0);
        return 1;
    }
    WindowDriver driver(session.GetEngine(), window);
    if (!driver.Attach(error)) {
        std::fprintf(stderr, "pairsiege: %s\n", error.c_str());
        session.Finish(0, 0);
        return 1;
    }
    StopSignal stopSignal;
    WindowDriver::Options run;
    run.frames = options.frames;
    run.seconds = options.seconds;
    if (!options.screenshot.empty()) run.screenshot = {options.screenshot, options.frames.value_or(1)};
    run.screenshotFolder = DataFolder::Current().Root();
    auto result = driver.Run(run, [] { return StopSignal::Requested(); });
    if (result.windowClosed) Log::Info("window closed at frame {}", result.frames);
    if (result.stopRequested) Log::Info("stopped by a signal at frame {}", result.frames);
    session.Finish(result.frames, result.gameSeconds);
    return options.screenshot.empty() || result.screenshotWritten ? 0 : 1;
}

} // namespace

int RunApplication(int argc, char** argv) {
    CommandLine commandLine;
    switch (commandLine.Parse(argc, argv, std::cout, std::cerr)) {
    case CommandLine::Command::Exit:
        return commandLine.ExitCode();
    case CommandLine::Command::CheckContent:
        return CheckContent(commandLine.Options().content);
    case CommandLine::Command::Run:
        break;
    }
    if (!commandLine.Options().headless) return RunWindowed(commandLine.Options());
    return RunHeadless(commandLine.Options());
}

} // namespace ps
