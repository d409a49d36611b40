#pragma once
// Opponent display names, drawn from the text resource "Texts/NamesList": a JSON object whose
// member "names" is an array of strings. The list is read on first use and kept for the rest of
// the process (shared by every game thread, so it is guarded).
//
// A missing, unreadable, broken or empty resource is logged as an error; the names then come
// out as "Player" followed by a number, and the game goes on.
#include <string>
#include <string_view>
#include <vector>

namespace ps {

class NameGenerator {
  public:
    struct NamesList {
        std::vector<std::string> names;
    };

    static constexpr std::string_view resourceName = "Texts/NamesList";

    NameGenerator() = delete;

    // One name, uniformly from the list.
    static std::string GetRandomName();
    // nbNames different entries in draw order. Throws std::out_of_range ("Asking for more random
    // names than there actually are!") when the list holds fewer.
    static std::vector<std::string> GetRandomNames(int nbNames);

    // The parsed list (loading it on first use).
    static const NamesList& GetNamesList();
    // Parses a resource text; false (and the reason) when it is not a names list. Entries that
    // are not non-empty strings are skipped.
    static bool Parse(std::string_view text, NamesList& out, std::string& error);
    // Forgets the cached list, so the next use reads the resource again (tests, a new root).
    static void ClearCache();
};

} // namespace ps
