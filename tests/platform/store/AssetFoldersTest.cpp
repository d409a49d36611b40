/*
 * Checks how the assets folder is derived from the path of the game's binary: from the source tree
 * for a built binary, from the share folder of an install prefix, or from beside a copy. Each case
 * hands FindFor() a path and compares the origin and the root it reports.
 */
#include "platform/store/AssetFolders.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace ps {
namespace {

// The game's binary in this build tree, as CTest names it to every test.
std::filesystem::path BuiltBinary() {
    // Without the variable the path is empty, which the tests assert against before they use it.
    const char* binary = std::getenv("PAIRSIEGE_BINARY");
    return binary ? std::filesystem::path(binary) : std::filesystem::path();
}

// Puts in place the little that lets a folder be found as an assets root.
void MakeContent(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "content");
    std::ofstream(root / "content" / "game.json") << "{}";
}

TEST(AssetFoldersTest, EachPlaceIsFoundInTheSearchOrder) {
    const test::TempFolder folder;
    const auto prefix = folder / "usr";
    const auto installedShare = prefix / "share" / "games" / "pairsiege";
    const auto copied = folder / "copy";
    MakeContent(installedShare);
    MakeContent(copied / "assets");

    struct Case {
        const char* what;
        std::filesystem::path executable;
        AssetFolders::Origin origin;
        std::filesystem::path root;
    };
    // A miss still reports a root, the place an installed game would use: bare/games/pairsiege
    // gives bare/share/games/pairsiege.
    const Case cases[] = {
        // The tests themselves live in the build tree: they read the source tree's assets.
        {"a binary of this build tree", BuiltBinary(), AssetFolders::Origin::BuildTree,
         std::filesystem::path(PAIRSIEGE_SOURCE_DIR) / "assets"},
        {"installed under a prefix", prefix / "games" / "pairsiege", AssetFolders::Origin::Installed,
         installedShare},
        {"a copy with its assets beside it", copied / "pairsiege", AssetFolders::Origin::NextToBinary,
         copied / "assets"},
        {"nothing anywhere", folder / "bare" / "games" / "pairsiege", AssetFolders::Origin::Missing,
         folder / "bare" / "share" / "games" / "pairsiege"},
    };
    ASSERT_FALSE(BuiltBinary().empty()) << "run through CTest, which names the game's binary";
    for (const Case& c : cases) {
        const AssetFolders::Found found = AssetFolders::FindFor(c.executable);
        EXPECT_EQ(found.origin, c.origin) << c.what;
        // Normalised as text, so detours such as ".." do not make equal places differ.
        EXPECT_EQ(found.root.lexically_normal(), c.root.lexically_normal()) << c.what;
    }
}

TEST(AssetFoldersTest, AFolderNamedLikeTheBuildTreeIsNotInsideIt) {
    // build/release-old is not under build/release: only whole path parts count.
    ASSERT_FALSE(BuiltBinary().empty());
    // Appended as text, since the path operator would add a new part: build/release becomes
    // build/release-old, which a plain prefix comparison would take for the build tree.
    const std::filesystem::path neighbour = BuiltBinary().parent_path().string() + "-old";
    EXPECT_NE(AssetFolders::FindFor(neighbour / "pairsiege").origin, AssetFolders::Origin::BuildTree);
}

} // namespace
} // namespace ps
