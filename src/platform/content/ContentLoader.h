#pragma once
// Reads the content folder: every *.json directly inside it becomes the section named by
// the file ("game.json" -> "game"). A path naming one file reads that file alone (checking
// a file being edited).
#include "platform/content/ContentDocument.h"
#include "platform/content/ContentError.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace ps {

class ContentSchema;

class ContentLoader {
  public:
    // The repository's assets/content.
    static std::filesystem::path DefaultFolder();

    // nullopt when the path cannot be read or a file is not a JSON object; errors then hold
    // every such problem (broken JSON with its line and column), in file name order.
    static std::optional<ContentDocument> Load(const std::filesystem::path& path,
                                               std::vector<ContentError>& errors);

    // Load, then the schema's checks. The document when all is well; else nullopt and the
    // first problem in error. The checks' warnings go to `warnings` when given.
    static std::optional<ContentDocument> LoadChecked(const std::filesystem::path& path,
                                                      const ContentSchema& schema, ContentError& error,
                                                      std::vector<ContentError>* warnings = nullptr);
};

} // namespace ps
