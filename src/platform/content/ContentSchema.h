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

    // The program's schema, filled by Register.
    static ContentSchema& Global();
    // Adds to Global(); returns true so it can initialise a file-scope constant.
    static bool Register(std::string_view section, Validator validator);

    void Add(std::string_view section, Validator validator);
    bool Knows(std::string_view section) const;
    std::vector<std::string> Sections() const; // in name order

    // Every problem, in section name order. A file that no section claims is a problem. A
    // section without a file is checked as an empty one when the document is a whole folder
    // (its required values are then missing), and skipped when a single file is checked.
    std::vector<ContentError> Validate(const ContentDocument& document) const;

  private:
    struct Entry {
        std::string section;
        std::vector<Validator> validators;
    };
    std::vector<Entry> entries; // kept in name order
};

} // namespace ps
