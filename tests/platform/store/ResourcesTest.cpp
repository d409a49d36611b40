/*
 * Checks that text resources are found by a name without its extension and that unsuitable names
 * are turned away. Each test runs against files written to a temporary folder, which becomes the
 * static root in SetUp, and TearDown puts the earlier root back. Failures are observed twice, as
 * an empty result and as an error in the captured log.
 */
#include "platform/store/Resources.h"

#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

using test::CapturedLog;
using test::TempFolder;

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(root / "Texts");
        TempFolder::WriteBytes(root / "Texts" / "NamesList.json", R"({"names":["Ann"]})");
        // Two files share one stem, so loading Texts/Both shows which extension wins: json before
        // txt.
        TempFolder::WriteBytes(root / "Texts" / "Both.json", "json");
        TempFolder::WriteBytes(root / "Texts" / "Both.txt", "txt");
        TempFolder::WriteBytes(root / "Readme.txt", "plain");
        TempFolder::WriteBytes(outside / "secret.json", "outside");
        Resources::SetRoot(root.Path());
    }
    void TearDown() override { Resources::SetRoot(saved); }

    // Initialised while the fixture is constructed, before SetUp replaces the root, so TearDown
    // has the earlier one to restore.
    std::filesystem::path saved = Resources::Root();
    TempFolder root;
    TempFolder outside;
};

TEST_F(ResourcesTest, LoadsByNameWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("Texts/NamesList"), R"({"names":["Ann"]})");
    EXPECT_EQ(Resources::LoadText("Readme"), "plain");
    EXPECT_EQ(Resources::LoadText("Texts/Both"), "json");
    EXPECT_EQ(Resources::Find("Texts/NamesList"), root / "Texts" / "NamesList.json");
}

TEST_F(ResourcesTest, RefusesNamesThatLeaveTheRootAndLogsMissingOnes) {
    // Aims at a file that exists in the other temporary folder, so the refusal is not just a
    // missing file.
    std::string escape = "../" + outside.Path().filename().string() + "/secret";
    for (std::string_view name :
         {std::string_view(escape), std::string_view(""), std::string_view("/Texts/NamesList"),
          std::string_view("Texts//NamesList"), std::string_view("Texts/../Texts/NamesList"),
          std::string_view("Texts\\NamesList"), std::string_view("Texts/")}) {
        SCOPED_TRACE(std::string(name));
        // A fresh log for each name, so a message from an earlier name cannot satisfy this check.
        CapturedLog log;
        EXPECT_EQ(Resources::LoadText(name), std::nullopt);
        EXPECT_TRUE(log.Has(LogLevel::Error, {"refused resource name"}));
    }
    CapturedLog log;
    EXPECT_EQ(Resources::LoadText("Texts/Missing"), std::nullopt);
    EXPECT_TRUE(log.Has(LogLevel::Error, {"no resource Texts/Missing"}));
}

TEST_F(ResourcesTest, TheDefaultRootIsTheSourceTreeAssets) {
    EXPECT_EQ(Resources::DefaultRoot(), std::filesystem::path(PAIRSIEGE_SOURCE_DIR) / "assets");
}

} // namespace
} // namespace ps
