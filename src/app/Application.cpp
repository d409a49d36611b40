#include "app/Application.h"

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/HeadlessDriver.h"
#include "app/StopSignal.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentSchema.h"
#include "platform/core/Log.h"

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
    if (!commandLine.Options().headless) {
        std::fputs("pairsiege: the windowed game is not there yet; run it with --headless\n", stderr);
        return 2;
    }
    return RunHeadless(commandLine.Options());
}

} // namespace ps
