#include "platform/text/FontFinder.h"

#ifdef __EMSCRIPTEN__

#include <filesystem>

namespace ps {

// The browser build carries its two fonts in its data package (scripts/build-web packs the files
// fontconfig finds on the building machine): the bold face when the pattern asks for it.
std::string FontFinder::Find(std::string_view pattern, bool) {
    const bool bold = pattern.find(":bold") != std::string_view::npos;
    const char* file = bold ? "/fonts/DejaVuSans-Bold.ttf" : "/fonts/DejaVuSans.ttf";
    return pattern.rfind("DejaVu Sans", 0) == 0 && std::filesystem::exists(file) ? file : "";
}

} // namespace ps

#else

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace ps {
namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

std::string FontFinder::Find(std::string_view pattern, bool exactFamily) {
    // fontconfig's default configuration is shared by the whole process.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    if (!FcInit()) return {};
    // FcNameParse needs a terminating zero, which a string_view doesn't promise.
    const std::string text(pattern);
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str()));
    if (!pat) return {};
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    std::string file;
    if (match && result == FcResultMatch) {
        FcChar8* path = nullptr;
        FcChar8* family = nullptr;
        FcChar8* wanted = nullptr;
        // Compares the first family on each side, ignoring case. A pattern holding no family has
        // nothing to compare and passes.
        const bool familyOk =
            !exactFamily || FcPatternGetString(pat, FC_FAMILY, 0, &wanted) != FcResultMatch ||
            (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
             Lower(reinterpret_cast<char*>(family)) == Lower(reinterpret_cast<char*>(wanted)));
        if (familyOk && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<char*>(path);
    }
    // The strings read above belong to the patterns, so these go only after file has its own copy.
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pat);
    return file;
}

} // namespace ps

#endif
