/*
 * Checks how a schema runs its validators over a document's sections and gathers their errors into
 * one list. Add ties a function to a section, and Validate calls it with a reader for that
 * section's file; AddDocumentCheck ties one that also receives the whole document. Files nobody
 * claims, keys nobody reads and exceptions thrown by a validator end up in the same list. The
 * tests compare that list as text.
 */
#include "platform/content/ContentSchema.h"
#include "platform/content/ContentDocument.h"
#include "platform/content/ContentReader.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ps {
namespace {

// Comparing whole lists of text checks the number and order of the errors too, and a failure
// prints readable lines.
std::vector<std::string> Lines(const std::vector<ContentError>& errors) {
    std::vector<std::string> lines;
    for (const ContentError& error : errors)
        lines.push_back(error.Line());
    return lines;
}

// A section is named without its extension: "board" appears in errors as board.json. With
// wholeFolder set, a section that was not given is checked as missing; without it, only the given
// ones are checked.
ContentDocument Document(bool wholeFolder, std::initializer_list<std::pair<const char*, const char*>> files) {
    ContentDocument document("content", wholeFolder);
    for (auto& [section, text] : files)
        document.Set(section, nlohmann::json::parse(text));
    return document;
}

class ContentSchemaTest : public testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so validators added inside one test do not
    // reach the next.
    ContentSchemaTest() {
        // The only required value: a document without it fails, while an empty "game" passes on
        // fallbacks.
        schema.Add("board", [](ContentReader& r) { r.RequiredInt("/lives", {.min = 1}); });
        schema.Add("game", [](ContentReader& r) { r.Int("/targetFrameRate", 60); });
        // A second reader of the same file: what either reads is known.
        schema.Add("game", [](ContentReader& r) { r.Object("/haptics").Int("/light", 60); });
    }
    ContentSchema schema;
};

TEST_F(ContentSchemaTest, ValidContentHasNoErrors) {
    auto document = Document(true, {{"board", R"({"lives": 3})"},
                                    {"game", R"({"targetFrameRate": 30, "haptics": {"light": 9}})"}});
    EXPECT_TRUE(schema.Validate(document).empty()) << Lines(schema.Validate(document)).front();
}

TEST_F(ContentSchemaTest, ReportsUnclaimedFilesUnreadKeysAndMissingSections) {
    // The misspelt "bord" costs two errors, one for the unclaimed file and one for the "board"
    // that is therefore missing.
    auto document = Document(true, {{"bord", R"({})"}, {"game", R"({"haptics": {"lihgt": 9}})"}});
    EXPECT_EQ(
        Lines(schema.Validate(document)),
        (std::vector<std::string>{
            "content error: bord.json: no part of the game reads this file (the files read are: board.json, "
            "game.json)",
            "content error: board.json /lives: missing, expected a whole number of at least 1",
            R"(content error: game.json /haptics/lihgt: unknown key "lihgt" (known here: light))"}));
}

TEST_F(ContentSchemaTest, ASingleFileIsCheckedAlone) {
    // No complaint about the absent "board", since this is not a whole folder.
    auto document = Document(false, {{"game", R"({"targetFrameRate": "fast"})"}});
    EXPECT_EQ(Lines(schema.Validate(document)),
              (std::vector<std::string>{
                  R"(content error: game.json /targetFrameRate: expected a whole number, got "fast")"}));
}

TEST_F(ContentSchemaTest, AValidatorThatThrowsIsAnErrorOfItsFile) {
    // Joins the fixture's own validator for "board", which still passes. The exception becomes an
    // error without a pointer.
    schema.Add("board", [](ContentReader&) { throw std::runtime_error("weights do not add up"); });
    auto document = Document(true, {{"board", R"({"lives": 3})"}, {"game", R"({})"}});
    EXPECT_EQ(
        Lines(schema.Validate(document)),
        (std::vector<std::string>{"content error: board.json: cannot be checked: weights do not add up"}));
}

TEST_F(ContentSchemaTest, ADocumentCheckSeesTheOtherFilesAndReportsOnItsOwn) {
    // More lives than the game's frame rate: a value of one file judged against another's.
    schema.AddDocumentCheck("board", [](const ContentDocument& document, ContentReader& board) {
        ContentReader game(document, "game.json");
        // The first document gives no frame rate, so 3 is held against the fallback 60 and passes;
        // in the second, 40 exceeds 30.
        if (board.Int("/lives", 0) > game.Int("/targetFrameRate", 60))
            board.Expected("/lives", "fewer lives");
    });
    EXPECT_TRUE(schema.Validate(Document(true, {{"board", R"({"lives": 3})"}, {"game", R"({})"}})).empty());
    EXPECT_EQ(Lines(schema.Validate(
                  Document(true, {{"board", R"({"lives": 40})"}, {"game", R"({"targetFrameRate": 30})"}}))),
              (std::vector<std::string>{"content error: board.json /lives: expected fewer lives, got 40"}));

    // The check on "board" stays registered but passes with 3 lives, leaving only this error.
    schema.AddDocumentCheck("game",
                            [](const ContentDocument&, ContentReader&) { throw std::runtime_error("no"); });
    EXPECT_EQ(Lines(schema.Validate(Document(true, {{"board", R"({"lives": 3})"}, {"game", R"({})"}}))),
              (std::vector<std::string>{"content error: game.json: cannot be checked: no"}));
}

} // namespace
} // namespace ps
