#pragma once
// Text resources shipped with the game, under the assets folder, named without their
// extension: "Texts/NamesList" is assets/Texts/NamesList.json (or .txt).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ps {

class Resources {
  public:
    // Set once at start, before any world thread runs; the same for every world.
    static void SetRoot(std::filesystem::path root);
    // The root in use: the one set, else the one AssetFolders finds (the source tree's assets
    // for a build tree's binary, the share folder for an installed one).
    static std::filesystem::path Root();
    static std::filesystem::path DefaultRoot();

    // Relative, '/'-separated, each part a plain file name (see DataFolder::IsPlainFileName).
    static bool IsResourceName(std::string_view name);
    // The existing file for a name, trying .json then .txt; nullopt when there is none.
    static std::optional<std::filesystem::path> Find(std::string_view name);
    // The resource's text; nullopt (logged) when the name is refused, absent or unreadable.
    static std::optional<std::string> LoadText(std::string_view name);
};

} // namespace ps
