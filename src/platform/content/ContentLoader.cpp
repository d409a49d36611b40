/*
 * Turns a content folder or a single JSON file into a ContentDocument. Load picks the files, and
 * LoadFile reads and parses each one into its section or adds an error; one new error is enough to
 * withhold the document. LoadChecked puts the schema's validation on top and hands back the first
 * problem.
 */
#include "platform/content/ContentLoader.h"

#include "platform/content/ContentSchema.h"
#include "platform/store/AssetFolders.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/Json.h"

#include <algorithm>
#include <system_error>

namespace ps {
namespace {

// The largest content file is tens of kilobytes; anything far larger is not one.
constexpr std::size_t MaxContentFileBytes = 16 * 1024 * 1024;

// The suffix match is case-sensitive, and a leading dot rules a file out: "board.json" passes,
// "._board.json" does not.
bool IsContentFile(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    return path.extension() == ".json" && !name.empty() && name.front() != '.';
}

// Adds either one section or one error, so the caller can judge success by the error count.
void LoadFile(const std::filesystem::path& path, ContentDocument& document,
              std::vector<ContentError>& errors) {
    const std::string fileName = path.filename().string();
    const auto text = AtomicFile::ReadText(path, MaxContentFileBytes); // the reason is logged there
    if (!text) {
        errors.push_back({fileName, "", "cannot be read"});
        return;
    }
    std::string problem;
    auto value = Json::Parse(*text, problem);
    if (!value) {
        errors.push_back({fileName, "", "broken JSON at " + problem});
        return;
    }
    if (!value->is_object()) {
        errors.push_back({fileName, "", "expected a JSON object of named values at the top"});
        return;
    }
    document.Set(ContentDocument::SectionNameOf(fileName), std::move(*value));
}

} // namespace

std::filesystem::path ContentLoader::DefaultFolder() {
    return AssetFolders::Find().root / "content";
}

std::optional<ContentDocument> ContentLoader::Load(const std::filesystem::path& path,
                                                   std::vector<ContentError>& errors) {
    // The caller's list may already hold entries, so success means that it did not grow.
    const std::size_t before = errors.size();
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        ContentDocument document(path, false);
        LoadFile(path, document, errors);
        if (errors.size() != before) return std::nullopt;
        return document;
    }
    if (!std::filesystem::is_directory(path, error)) {
        errors.push_back({path.string(), "", "no such content folder or file"});
        return std::nullopt;
    }
    std::vector<std::filesystem::path> files;
    // The error_code overloads report a failed listing through error instead of throwing.
    for (std::filesystem::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && IsContentFile(it->path())) files.push_back(it->path());
    }
    if (error) {
        errors.push_back({path.string(), "", "cannot list the folder: " + error.message()});
        return std::nullopt;
    }
    // Directory order is unspecified; sorting keeps the errors in the same order on every run.
    std::sort(files.begin(), files.end());
    ContentDocument document(path, true);
    // A bad file does not end the loop, so one run gathers the problems of them all.
    for (const auto& file : files)
        LoadFile(file, document, errors);
    if (errors.size() != before) return std::nullopt;
    return document;
}

std::optional<ContentDocument> ContentLoader::LoadChecked(const std::filesystem::path& path,
                                                          const ContentSchema& schema, ContentError& error,
                                                          std::vector<ContentError>* warnings) {
    std::vector<ContentError> errors;
    auto document = Load(path, errors);
    // Load left errors empty if there is a document, so assigning over it loses nothing.
    if (document) errors = schema.Validate(*document, warnings);
    if (!errors.empty()) {
        error = errors.front();
        return std::nullopt;
    }
    return document;
}

} // namespace ps
