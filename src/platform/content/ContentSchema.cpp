/*
 * Collects the checks for each content section and runs them over a loaded document. Registration
 * goes through one shared schema into a list of entries sorted by section name. Validation first
 * reports files that no entry claims, then gives each entry one reader that its validators and
 * then its document checks share, and gathers the reader's errors and warnings.
 */
#include "platform/content/ContentSchema.h"

#include "platform/content/ContentDocument.h"
#include "platform/content/ContentReader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <exception>

namespace ps {

ContentSchema& ContentSchema::Global() {
    // Built on the first call, so a file-scope constant in another .cpp can register during static
    // initialisation, whatever order those files initialise in.
    static ContentSchema schema;
    return schema;
}

bool ContentSchema::Register(std::string_view section, Validator validator) {
    Global().Add(section, std::move(validator));
    return true;
}

bool ContentSchema::RegisterDocumentCheck(std::string_view section, DocumentCheck check) {
    Global().AddDocumentCheck(section, std::move(check));
    return true;
}

// Finds the section's entry or inserts an empty one where it keeps the order: with "board" and
// "tiles" present, "rounds" goes in before "tiles". The reference is good only until the next
// insertion, so callers use it at once.
ContentSchema::Entry& ContentSchema::EntryOf(std::string_view section) {
    auto it =
        std::lower_bound(entries.begin(), entries.end(), section,
                         [](const Entry& entry, std::string_view name) { return entry.section < name; });
    if (it == entries.end() || it->section != section)
        it = entries.insert(it, Entry{std::string(section), {}, {}});
    return *it;
}

void ContentSchema::Add(std::string_view section, Validator validator) {
    EntryOf(section).validators.push_back(std::move(validator));
}

void ContentSchema::AddDocumentCheck(std::string_view section, DocumentCheck check) {
    EntryOf(section).documentChecks.push_back(std::move(check));
}

bool ContentSchema::Knows(std::string_view section) const {
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.section == section; });
}

std::vector<std::string> ContentSchema::Sections() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries)
        names.push_back(entry.section);
    return names;
}

std::vector<ContentError> ContentSchema::Validate(const ContentDocument& document,
                                                  std::vector<ContentError>* warnings) const {
    std::vector<ContentError> errors;
    for (const std::string& section : document.SectionNames()) {
        if (Knows(section)) continue;
        std::vector<std::string> files;
        for (const Entry& entry : entries)
            files.push_back(ContentDocument::FileNameOf(entry.section));
        errors.push_back(
            {ContentDocument::FileNameOf(section), "",
             fmt::format("no part of the game reads this file (the files read are: {})",
                         files.empty() ? std::string("none") : fmt::format("{}", fmt::join(files, ", ")))});
    }
    static const nlohmann::json empty = nlohmann::json::object();
    for (const Entry& entry : entries) {
        const nlohmann::json* value = document.Section(entry.section);
        if (!value && !document.IsWholeFolder()) continue;
        ContentReader reader(value ? *value : empty, ContentDocument::FileNameOf(entry.section));
        for (const Validator& validator : entry.validators) {
            try {
                validator(reader);
            } catch (const std::exception& e) {
                // An exception ends only this validator: it becomes a problem on the section, and
                // the remaining validators and checks still run.
                reader.Problem("", fmt::format("cannot be checked: {}", e.what()));
            }
        }
        for (const DocumentCheck& check : entry.documentChecks) {
            try {
                check(document, reader);
            } catch (const std::exception& e) {
                reader.Problem("", fmt::format("cannot be checked: {}", e.what()));
            }
        }
        // Must follow the document checks as well as the validators, since a key read by either
        // counts as read.
        reader.ReportUnreadKeys();
        errors.insert(errors.end(), reader.Errors().begin(), reader.Errors().end());
        // Appended after whatever the caller's list already holds.
        if (warnings) warnings->insert(warnings->end(), reader.Warnings().begin(), reader.Warnings().end());
    }
    return errors;
}

} // namespace ps
