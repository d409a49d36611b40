/*
 * Keeps one process-wide table from target name to function, filled by static initialisers and
 * read once the program runs. Lookups return references into the table, which stay valid because
 * map nodes do not move when others are added.
 */
#include "targets/FuzzTargets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace ps::fuzz {
namespace {

// Made on first use: targets add themselves from other files' static initialisers.
std::map<std::string, FuzzTargets::Run, std::less<>>& Table() {
    static std::map<std::string, FuzzTargets::Run, std::less<>> table;
    return table;
}

} // namespace

bool FuzzTargets::Add(std::string name, Run run) {
    // With a duplicate name the first target stays and the second is dropped, though the result is
    // still true.
    Table().emplace(std::move(name), std::move(run));
    return true;
}

const FuzzTargets::Run& FuzzTargets::Get(std::string_view name) {
    const auto found = Table().find(name);
    if (found != Table().end()) return found->second;
    // A string_view need not end in NUL, hence the explicit length.
    std::fprintf(stderr, "no fuzz target \"%.*s\"; there are:\n", static_cast<int>(name.size()), name.data());
    for (const std::string& known : Names())
        std::fprintf(stderr, "  %s\n", known.c_str());
    std::exit(2);
}

std::vector<std::string> FuzzTargets::Names() {
    std::vector<std::string> names;
    for (const auto& [name, run] : Table())
        names.push_back(name);
    return names;
}

void FuzzTargets::Require(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz target finding: %.*s\n", static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}

} // namespace ps::fuzz
