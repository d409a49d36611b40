#include "targets/FuzzWorld.h"

#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "targets/FuzzTargets.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

namespace ps::fuzz {
namespace {

// Its presence makes every log line formatted (outside text included); the lines go nowhere.
class QuietLog final : public LogSink {
  public:
    void OnLog(LogLevel, std::string_view) override {}
};

} // namespace

// The worlds of the targets live until the process ends and are never destroyed: the thread's
// own state (log sinks, the trace, the current engine) is gone before static objects would be.
FuzzWorld& FuzzWorld::Get() {
    static FuzzWorld* world = new FuzzWorld();
    return *world;
}

FuzzWorld::FuzzWorld() : quiet(std::make_unique<QuietLog>()) {
    // A memory file system when there is one: the store syncs its file, which costs a disk
    // nothing there, and millions of runs write files.
    std::filesystem::path base = std::filesystem::temp_directory_path();
    if (access("/dev/shm", W_OK) == 0 && !std::getenv("PAIRSIEGE_FUZZ_ON_DISK")) base = "/dev/shm";
    std::string pattern = (base / "pairsiege-fuzz-XXXXXX").string();
    FuzzTargets::Require(mkdtemp(pattern.data()) != nullptr, "cannot make a temporary folder");
    root = pattern;
    static std::filesystem::path removed;
    removed = root;
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(removed, error);
    });
    Log::SetConsoleLevel(LogLevel::Off);
    Trace::Open("/dev/null");
}

std::filesystem::path FuzzWorld::FreshFolder(std::string_view name) {
    const std::filesystem::path folder = root / std::string(name);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    FuzzTargets::Require(!error, "cannot make a folder in the temporary folder");
    return folder;
}

RunOptions FuzzWorld::HeadlessRun(const std::filesystem::path& content, const std::filesystem::path& data) {
    RunOptions options;
    options.headless = true;
    options.content = content;
    options.dataDir = data.string();
    options.seed = 1;
    options.humanBot = "perfect";
    options.logLevel = LogLevel::Off;
    return options;
}

void FuzzWorld::WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    FuzzTargets::Require(static_cast<bool>(out), "cannot write a file in the temporary folder");
}

} // namespace ps::fuzz
