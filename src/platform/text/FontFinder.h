#pragma once
// Finds installed font files through fontconfig, so no font is copied into the repository (the
// browser build packs the ones found here into its data package).
#include <string>
#include <string_view>

namespace ps {

class FontFinder {
  public:
    // The file of the best match for a fontconfig pattern ("DejaVu Sans", "DejaVu Sans:bold"),
    // or empty when fontconfig has none. With `exactFamily`, a match of another family (the
    // fallback fontconfig always offers) counts as none.
    static std::string Find(std::string_view pattern, bool exactFamily = true);
};

} // namespace ps
