#pragma once
// Where the files the game ships (the content folder, the names list) are found when the command
// line names none. A binary of a build tree reads the source tree's assets, so an edit shows at the
// next start; an installed binary (<prefix>/games/pairsiege) reads <prefix>/share/games/pairsiege.
#include <filesystem>
#include <string_view>

namespace ps {

class AssetFolders {
  public:
    enum class Origin {
        BuildTree,    // the binary lives in the build tree: the source tree's assets
        Installed,    // the share folder of the prefix the binary is installed under
        NextToBinary, // a folder "assets" beside the binary (a copied build)
        Missing,      // none of them: the error names the first place looked at
    };
    struct Found {
        std::filesystem::path root; // holds content/ and Texts/
        Origin origin = Origin::Missing;
    };

    // Looked up once per process, in the order of Origin.
    static const Found& Find();
    static Found FindFor(const std::filesystem::path& executable);
    static std::string_view Describe(Origin origin);
};

} // namespace ps
