#pragma once
// Which content sections the game reads and how each is checked. Game code declares its
// section where it reads it, in the .cpp of the class that uses the values:
//
//   namespace {
//   const bool registered = ContentSchema::Register("board", [](ContentReader& r) { BoardRules::Read(r); });
//   }
//
// (a .cpp that nothing else in the program refers to is left out by the linker, so keep the
// registration next to the code that reads the section). A section may have several
// validators; they share one reader, so keys that none of them reads are reported.
//
// A value that only makes sense with another file's (board sizes against the tile weights) is
// checked by a document check: it runs after the section's validators, sees the whole document
// and reports on the section's reader. It is told the document as loaded, so when a single file
// is checked the other sections are absent and the check should let it pass.
#include "platform/content/ContentError.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

class ContentDocument;
class ContentReader;

class ContentSchema {
  public:
    using Validator = std::function<void(ContentReader&)>;
    using DocumentCheck = std::function<void(const ContentDocument&, ContentReader&)>;

    // The program's schema, filled by Register.
    static ContentSchema& Global();
    // Adds to Global(); returns true so it can initialise a file-scope constant.
    static bool Register(std::string_view section, Validator validator);
    static bool RegisterDocumentCheck(std::string_view section, DocumentCheck check);

    void Add(std::string_view section, Validator validator);
    void AddDocumentCheck(std::string_view section, DocumentCheck check);
    bool Knows(std::string_view section) const;
    std::vector<std::string> Sections() const; // in name order

    // Every problem, in section name order. A file that no section claims is a problem. A
    // section without a file is checked as an empty one when the document is a whole folder
    // (its required values are then missing), and skipped when a single file is checked.
    // Warnings (faults the game handles while playing) go to `warnings` when given.
    std::vector<ContentError> Validate(const ContentDocument& document,
                                       std::vector<ContentError>* warnings = nullptr) const;

  private:
    struct Entry {
        std::string section;
        std::vector<Validator> validators;
        std::vector<DocumentCheck> documentChecks;
    };
    Entry& EntryOf(std::string_view section);
    std::vector<Entry> entries; // kept in name order
};

} // namespace ps
