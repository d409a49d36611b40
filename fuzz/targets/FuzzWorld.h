#pragma once
// What every fuzz target shares: a temporary folder of the process (in /dev/shm unless
// PAIRSIEGE_FUZZ_ON_DISK is set; removed when it exits), a log that formats every line as a
// player's run would but shows none, and the trace written to /dev/null, so every record is
// serialised as a traced run serialises it.
#include "app/RunOptions.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace ps {
class LogSink;
}

namespace ps::fuzz {

class FuzzWorld {
  public:
    // Made on first use.
    static FuzzWorld& Get();

    // An empty folder of that name below the process's folder (emptied when it exists).
    std::filesystem::path FreshFolder(std::string_view name);

    // A headless run on this content and data folder with a fixed seed and nothing on the console;
    // its bot "perfect" plays the human side where the target configures it.
    static RunOptions HeadlessRun(const std::filesystem::path& content, const std::filesystem::path& data);
    static void WriteFile(const std::filesystem::path& path, std::string_view bytes);

    FuzzWorld(const FuzzWorld&) = delete;
    FuzzWorld& operator=(const FuzzWorld&) = delete;

  private:
    FuzzWorld();

    std::filesystem::path root;
    std::unique_ptr<LogSink> quiet;
};

} // namespace ps::fuzz
