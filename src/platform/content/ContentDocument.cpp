/*
 * Holds the sections as members of one JSON object and converts between file names and section
 * names, so that a file is stored and found under the same key.
 */
#include "platform/content/ContentDocument.h"

namespace ps {

ContentDocument::ContentDocument(std::filesystem::path source, bool wholeFolder)
    : source(std::move(source)), wholeFolder(wholeFolder) {}

std::string ContentDocument::SectionNameOf(std::string_view fileName) {
    constexpr std::string_view extension = ".json";
    // A bare ".json" stays as it is, so the cut never leaves an empty name.
    if (fileName.size() > extension.size() && fileName.ends_with(extension))
        fileName.remove_suffix(extension.size());
    return std::string(fileName);
}

std::string ContentDocument::FileNameOf(std::string_view section) {
    return std::string(section) + ".json";
}

void ContentDocument::Set(std::string_view section, nlohmann::json value) {
    sections[std::string(section)] = std::move(value);
}

const nlohmann::json* ContentDocument::Section(std::string_view section) const {
    auto it = sections.find(section);
    // Points into this document, so it must not be used after the document is gone.
    return it == sections.end() ? nullptr : &*it;
}

std::vector<std::string> ContentDocument::SectionNames() const {
    std::vector<std::string> names;
    for (auto& [name, value] : sections.items())
        names.push_back(name);
    return names; // nlohmann's objects keep their keys sorted
}

} // namespace ps
