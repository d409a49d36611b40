#pragma once
// What the command line asked of one run of the game.
#include "platform/core/Log.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ps {

struct RunOptions {
    std::string dataDir;               // empty: the XDG rule
    std::filesystem::path content;     // a content folder, or one file
    std::optional<std::uint64_t> seed; // none: from the clock
    bool headless = false;
    std::optional<std::uint64_t> frames;
    std::optional<double> seconds;  // of the run's clock: frames times the frame length
    std::string trace;              // empty: no trace
    std::string humanBot;           // empty: nobody plays the human side; else random, perfect or tier:NAME
    bool botRejectsConsent = false; // the bot answers the consent question with REJECT ALL
    std::vector<std::string> botPresses;  // buttons (object names) the bot prefers to its own menu buttons
    std::optional<std::uint64_t> matches; // stop once this many games are over
    bool json = false;                    // each game's summary as a JSON object, not a line of text
    // Windowed: a PNG written after --frames frames (default 1), then the end.
    std::filesystem::path screenshot;
    LogLevel logLevel = LogLevel::Info;
};

} // namespace ps
