// Runs fuzz targets on saved inputs without the fuzzer: the corpora replayed as tests by the
// ordinary build, or one input run under a debugger.
#include "targets/FuzzTargets.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* Usage =
    "usage: pairsiege_fuzz_replay TARGET PATH...\n"
    "Runs fuzz target TARGET on every input PATH: a file, or a folder whose files are each an input\n"
    "(a corpus). Exits 0 when every input ran through; a fault aborts with the input's name printed\n"
    "just before it.\n"
    "  pairsiege_fuzz_replay --list   prints the targets\n";

// Subfolders are not descended into, and their entries are left out. A path that is no folder,
// even a missing one, comes back as it is, so main reports it when the open fails.
std::vector<std::filesystem::path> Inputs(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(path)) {
        for (const auto& entry : std::filesystem::directory_iterator(path))
            if (entry.is_regular_file()) files.push_back(entry.path());
        // Directory iteration has no set order; sorting makes each replay run the inputs in the
        // same sequence.
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(path);
    }
    return files;
}

} // namespace

int main(int argc, char** argv) {
    using ps::fuzz::FuzzTargets;
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (first == "--list") {
        for (const std::string& name : FuzzTargets::Names())
            std::printf("%s\n", name.c_str());
        return 0;
    }
    if (argc < 3) {
        std::fputs(Usage, stderr);
        return 2;
    }
    // An unknown target ends the process here with code 2, before any input is read.
    const FuzzTargets::Run& run = FuzzTargets::Get(first);
    int count = 0;
    for (int i = 2; i < argc; ++i) {
        for (const std::filesystem::path& file : Inputs(argv[i])) {
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "cannot read %s\n", file.c_str());
                return 2;
            }
            // The extra parentheses around the first iterator keep this from being parsed as a
            // function declaration.
            const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Goes out before the run, so if the target aborts, the last name printed is the input
            // at fault.
            std::fprintf(stderr, "%s\n", file.c_str());
            run(input);
            ++count;
        }
    }
    std::printf("%s: %d inputs ran through\n", first.c_str(), count);
    // A folder without files gives a count of 0 and exit code 2, so an empty corpus cannot pass as
    // a successful replay.
    return count > 0 ? 0 : 2;
}
