#pragma once
// What `pairsiege sim` was asked for.
#include "platform/core/Log.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace ps {

struct SimOptions {
    std::uint64_t matches = 100;          // games played in all, the tutorials and stalls included
    unsigned jobs = 1;                    // threads; the table never depends on it
    std::uint64_t seed = 1;               // of the whole run: each career draws its own from it
    std::string humanBot = "tier:Meduim"; // random, perfect or tier:NAME
    std::string tier;                     // empty: each career's stored tier count decides, as in the game
    std::filesystem::path content;
    // Games per career (one player, one data folder): the N games are dealt over
    // ceil(N / careerLength) careers, so the careers, not the threads, fix who plays what. A
    // career's games follow one another, so careers are what the threads share out: 25 games
    // make 80 careers of 2 000 games, enough for 14 threads to stay busy to the end (100 made
    // 20, and 14 threads waited for the last 6).
    std::uint64_t careerLength = 25;
    // Game seconds a game may last, from the previous result (or the start) to its own, before it
    // is counted as a stall and the career starts the game again.
    double stallSeconds = 1800;
    // The long run of a career: its games after this many (the tutorial is its first), once the
    // stored tier count has had time to find the player's level.
    std::uint64_t afterGames = 20;
    bool json = false;
    bool csv = false;
    bool keepData = false; // the careers' data folders are kept (their place is written on stderr)
    bool progress = true;  // the progress bar on stderr
    LogLevel logLevel = LogLevel::Warning;
};

} // namespace ps
