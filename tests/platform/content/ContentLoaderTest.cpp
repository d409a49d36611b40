/*
 * Checks how ContentLoader turns a folder or a single JSON file into a document of sections, and
 * what it reports when it can't. Each test writes its own files into a TempFolder, loads them, and
 * compares section names, counts or error lines. Load fills a list of errors, while LoadChecked
 * also runs a ContentSchema over the document and hands back a single error. The messages are
 * matched literally, so rewording one in the loader means changing it here too.
 */
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentReader.h"
#include "platform/content/ContentSchema.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

using test::TempFolder;

TEST(ContentLoader, ReadsEveryJsonFileOfTheFolderAsItsSection) {
    TempFolder folder;
    TempFolder::WriteBytes(folder / "board.json", R"({"lives": 3})");
    TempFolder::WriteBytes(folder / "game.json", R"({"targetFrameRate": 30})");
    // This file, the hidden one and the directory below must not become sections: the first two
    // don't end in .json, and old.json is no file. That leaves two.
    TempFolder::WriteBytes(folder / "notes.txt", "not content");
    TempFolder::WriteBytes(folder / ".game.json.swp", "{ half written");
    std::filesystem::create_directory(folder / "old.json");

    std::vector<ContentError> errors;
    auto document = ContentLoader::Load(folder.Path(), errors);
    ASSERT_TRUE(document) << errors.front().Line();
    EXPECT_EQ(document->SectionNames(), (std::vector<std::string>{"board", "game"}));
    EXPECT_EQ(document->FileCount(), 2u);
    EXPECT_TRUE(document->IsWholeFolder());
    ContentReader board(*document, "board.json");
    EXPECT_EQ(board.RequiredInt("/lives"), 3);
}

TEST(ContentLoader, BrokenFilesAreReportedWithTheirNameAndPosition) {
    TempFolder folder;
    TempFolder::WriteBytes(folder / "a.json", "{\n  \"lives\": 1,\n  \"speed\": \n}");
    TempFolder::WriteBytes(folder / "b.json", "[1, 2]");
    TempFolder::WriteBytes(folder / "c.json", "");
    TempFolder::WriteBytes(folder / "d.json", R"({"fine": true})");

    std::vector<ContentError> errors;
    EXPECT_FALSE(ContentLoader::Load(folder.Path(), errors));
    // d.json is fine but can't save the load, and the first broken file doesn't hide the later
    // ones.
    ASSERT_EQ(errors.size(), 3u);
    // rfind with position 0 tests for a prefix, which leaves the rest of the parser's message
    // open.
    EXPECT_EQ(errors[0].Line().rfind("content error: a.json: broken JSON at line 4, column 1: ", 0), 0u)
        << errors[0].Line();
    EXPECT_EQ(errors[1].Line(), "content error: b.json: expected a JSON object of named values at the top");
    EXPECT_EQ(errors[2].Line().rfind("content error: c.json: broken JSON at line 1, column 1: ", 0), 0u)
        << errors[2].Line();
}

TEST(ContentLoader, OneFileIsLoadedAloneAndAMissingPathIsAnError) {
    TempFolder folder;
    TempFolder::WriteBytes(folder / "board.json", R"({"lives": 3})");
    TempFolder::WriteBytes(folder / "game.json", R"({})");

    std::vector<ContentError> errors;
    auto document = ContentLoader::Load(folder / "board.json", errors);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->SectionNames(), (std::vector<std::string>{"board"}));
    EXPECT_FALSE(document->IsWholeFolder());

    EXPECT_FALSE(ContentLoader::Load(folder / "nothing", errors));
    // The first load added nothing to the shared list, so the missing path accounts for the only
    // entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Line(),
              "content error: " + (folder / "nothing").string() + ": no such content folder or file");
}

TEST(ContentLoader, LoadCheckedGivesTheFirstErrorOfLoadingOrValidation) {
    TempFolder folder;
    // Valid JSON, so loading succeeds and only the schema's minimum of 1 rejects it.
    TempFolder::WriteBytes(folder / "board.json", R"({"lives": 0})");
    ContentSchema schema;
    schema.Add("board", [](ContentReader& r) { r.Int("/lives", 3, {.min = 1}); });

    ContentError error;
    EXPECT_FALSE(ContentLoader::LoadChecked(folder.Path(), schema, error));
    EXPECT_EQ(error.Line(), "content error: board.json /lives: expected a whole number of at least 1, got 0");

    TempFolder::WriteBytes(folder / "board.json", R"({"lives": 2})");
    auto document = ContentLoader::LoadChecked(folder.Path(), schema, error);
    ASSERT_TRUE(document);
    EXPECT_EQ(ContentReader(*document, "board.json").Int("/lives", 3), 2);
}

} // namespace
} // namespace ps
