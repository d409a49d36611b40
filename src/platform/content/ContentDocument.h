#pragma once
// The loaded content: one JSON value per file of the content folder, keyed by section
// name ("board.json" is section "board").
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

class ContentDocument {
  public:
    ContentDocument() = default;
    // wholeFolder: every file of the game's content was read (not a single file being checked),
    // so a section without a file means "all defaults".
    ContentDocument(std::filesystem::path source, bool wholeFolder);

    static std::string SectionNameOf(std::string_view fileName); // "board.json" -> "board"
    static std::string FileNameOf(std::string_view section);     // "board" -> "board.json"

    void Set(std::string_view section, nlohmann::json value);
    // Null when no file gave this section.
    const nlohmann::json* Section(std::string_view section) const;
    std::vector<std::string> SectionNames() const; // in name order
    std::size_t FileCount() const { return sections.size(); }

    const std::filesystem::path& Source() const { return source; }
    bool IsWholeFolder() const { return wholeFolder; }

  private:
    std::filesystem::path source;
    bool wholeFolder = true;
    nlohmann::json sections = nlohmann::json::object();
};

} // namespace ps
