#pragma once
// One problem found in the content: the file, where in it (a JSON Pointer such as
// /rounds/2/columns, empty for the whole file) and what was wrong. A warning is a fault the game
// handles while it plays (it logs it and goes on): reported, never refused.
#include <string>

namespace ps {

struct ContentError {
    std::string file;
    std::string pointer;
    std::string message;
    bool warning = false;

    // "content error: board.json /rounds/2/columns: expected a whole number from 2 to 12, got \"six\""
    // ("content warning: ..." for a warning)
    std::string Line() const;
};

} // namespace ps
