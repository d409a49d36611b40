/*
 * Turns a resource name into the text of a file under one process-wide root. Loading checks the
 * name, looks for a file with a known extension below the root, and reads it up to a size cap. The
 * root is the only shared state: the mutex guards it, and while none is set each lookup asks for
 * the default again.
 */
#include "platform/store/Resources.h"

#include "platform/core/Log.h"
#include "platform/store/AssetFolders.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/DataFolder.h"

#include <mutex>
#include <system_error>

namespace ps {
namespace {

// Start-up configuration shared by every world (they all read the same assets), so it
// is process-wide; the mutex makes a late SetRoot safe against readers.
std::mutex rootMutex;
std::optional<std::filesystem::path> rootSet;

// Tried in this order, so the .json file wins when both exist.
constexpr std::string_view Extensions[] = {".json", ".txt"};
// The largest text resource, the names list, is tens of kilobytes.
constexpr std::size_t MaxResourceBytes = 4 * 1024 * 1024;

// Makes a refused name fit for one log line: a newline becomes \x0a, while bytes from 0x80 up pass
// unchanged, so UTF-8 text stays readable.
std::string Printable(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f)
            out += fmt::format("\\x{:02x}", c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

} // namespace

void Resources::SetRoot(std::filesystem::path root) {
    std::lock_guard lock(rootMutex);
    rootSet = std::move(root);
}

std::filesystem::path Resources::DefaultRoot() {
    return AssetFolders::Find().root;
}

std::filesystem::path Resources::Root() {
    {
        // The inner scope releases the lock before the default root is searched for; the path is
        // copied out while it is held.
        std::lock_guard lock(rootMutex);
        if (rootSet) return *rootSet;
    }
    return DefaultRoot();
}

bool Resources::IsResourceName(std::string_view name) {
    if (name.empty()) return false;
    size_t start = 0;
    for (;;) {
        size_t slash = name.find('/', start);
        // On the last part the count is npos, which takes the rest of the name: "Texts/NamesList"
        // is checked as "Texts", then "NamesList".
        std::string_view part = name.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (!DataFolder::IsPlainFileName(part)) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<std::filesystem::path> Resources::Find(std::string_view name) {
    if (!IsResourceName(name)) return std::nullopt;
    std::filesystem::path base = Root() / std::string(name);
    for (std::string_view extension : Extensions) {
        std::filesystem::path candidate = base;
        // Appended, not replaced, so a dot in the name survives: "a.b" becomes "a.b.json".
        candidate += extension;
        std::error_code error;
        // The error_code overload does not throw; a path that cannot be examined counts as absent
        // and the next extension is tried.
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    // Find checks the name too, but its nullopt would not tell a refused name from an absent file;
    // checking here gives each its own message.
    if (!IsResourceName(name)) {
        Log::Error("refused resource name \"{}\": not a relative name of plain parts", Printable(name));
        return std::nullopt;
    }
    auto path = Find(name);
    if (!path) {
        Log::Error("no resource {} (.json or .txt) under {}", name, Root().string());
        return std::nullopt;
    }
    return AtomicFile::ReadText(*path, MaxResourceBytes);
}

} // namespace ps
