/*
 * Checks how typed values are read out of parsed JSON by pointer, and the exact error line each
 * bad value produces. The table drives one parameterised test: parse the text, hand a reader to
 * the case's function, compare the first error. Readers taken from a nested object or a list item
 * report into the same error list as the reader they came from, so checking the outer one is
 * enough. Reading a key also marks it as known, which is why ReportUnreadKeys comes after the
 * reads. The tests after the table cover present, absent, wrong and raw values on a single reader.
 */
#include "platform/content/ContentReader.h"
#include "platform/content/ContentDocument.h"

#include <gtest/gtest.h>

#include <functional>

namespace ps {
namespace {

enum class Side { Human, Computer };
// The order here is the order in which an error lists the names, as in "expected one of Human,
// Computer".
constexpr ContentReader::Choice<Side> SideChoices[] = {{"Human", Side::Human}, {"Computer", Side::Computer}};
// Plain names without an enum behind them: OneOf hands back the matching text itself.
constexpr std::string_view EaseNames[] = {"Linear", "OutQuad"};

// One row of the table. The function makes the reads that should fail, and the expected text is
// the whole error line, so a change of wording in the reader has to be made here too.
struct BadContentCase {
    // Also becomes part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* json;
    std::function<void(ContentReader&)> read;
    const char* firstError;
};

// GoogleTest finds this by the type's namespace when it describes a parameter, so it has to stay
// beside the struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const BadContentCase& c, std::ostream* os) {
    *os << c.name;
}

// Needs no members: it only ties the parameter type to the test and the table.
class ContentReaderErrors : public testing::TestWithParam<BadContentCase> {};

TEST_P(ContentReaderErrors, FirstErrorNamesFilePointerAndExpectation) {
    const BadContentCase& c = GetParam();
    const nlohmann::json value = nlohmann::json::parse(c.json);
    ContentReader reader(value, "board.json");
    c.read(reader);
    // Asserted rather than expected, because front() on an empty error list would be undefined.
    ASSERT_FALSE(reader.Ok());
    // Only the first error counts here; a case may cause more without failing.
    EXPECT_EQ(reader.Errors().front().Line(), c.firstError);
}

// The rows pin how a limit is worded: both ends give "from 2 to 12", a lower one alone "of at
// least 1", an upper one alone "of at most 5", and none leaves the bare type. A whole number too
// big for an int is reported with the int's own limits. Long values are cut after 45 bytes and
// marked with dots, or a byte earlier when the cut would split a two-byte é.
INSTANTIATE_TEST_SUITE_P(
    Table, ContentReaderErrors,
    testing::Values(
        BadContentCase{
            "TextForWholeNumberInNestedList", R"({"rounds":[{"columns":4},{"columns":5},{"columns":"six"}]})",
            [](ContentReader& r) {
                // The pointer given to an item's reader is relative to that item, while the error
                // shows the full path. The items count from zero, so the third one, holding "six",
                // is /rounds/2.
                for (ContentReader round : r.RequiredItems("/rounds"))
                    round.RequiredInt("/columns", {.min = 2, .max = 12});
            },
            R"(content error: board.json /rounds/2/columns: expected a whole number from 2 to 12, got "six")"},
        BadContentCase{"MissingRequired", R"({})",
                       [](ContentReader& r) { r.RequiredInt("/lives", {.min = 1}); },
                       "content error: board.json /lives: missing, expected a whole number of at least 1"},
        BadContentCase{"MissingRequiredInsideAbsentObject", R"({})",
                       [](ContentReader& r) { r.Object("/timing").RequiredFloat("/reveal", {.max = 5}); },
                       "content error: board.json /timing/reveal: missing, expected a number of at most 5"},
        BadContentCase{"BelowRange", R"({"lives":0})",
                       [](ContentReader& r) { r.Int("/lives", 3, {.min = 1, .max = 9}); },
                       "content error: board.json /lives: expected a whole number from 1 to 9, got 0"},
        BadContentCase{"FractionForWholeNumber", R"({"lives":2.5})",
                       [](ContentReader& r) { r.Int("/lives", 3); },
                       "content error: board.json /lives: expected a whole number, got 2.5"},
        BadContentCase{
            "TooBigForInt", R"({"lives":30000000000})", [](ContentReader& r) { r.Int("/lives", 3); },
            "content error: board.json /lives: expected a whole number from -2147483648 to 2147483647, "
            "got 30000000000"},
        BadContentCase{"NegativeFloat", R"({"speed":-1})",
                       [](ContentReader& r) { r.Float("/speed", 1, {.min = 0}); },
                       "content error: board.json /speed: expected a number of at least 0, got -1"},
        BadContentCase{"BoolForNumber", R"({"speed":true})", [](ContentReader& r) { r.Float("/speed", 1); },
                       "content error: board.json /speed: expected a number, got true"},
        BadContentCase{"UnknownEnumName", R"({"first":"Left"})",
                       [](ContentReader& r) { r.Enum("/first", Side::Human, SideChoices); },
                       R"(content error: board.json /first: expected one of Human, Computer, got "Left")"},
        BadContentCase{"NumberForEnum", R"({"first":1})",
                       [](ContentReader& r) { r.RequiredEnum<Side>("/first", SideChoices); },
                       "content error: board.json /first: expected one of Human, Computer, got 1"},
        BadContentCase{"UnknownName", R"({"ease":"OutQuadd"})",
                       [](ContentReader& r) { r.OneOf("/ease", "Linear", EaseNames); },
                       R"(content error: board.json /ease: expected one of Linear, OutQuad, got "OutQuadd")"},
        BadContentCase{"TextForBool", R"({"shuffle":"yes"})",
                       [](ContentReader& r) { r.Bool("/shuffle", true); },
                       R"(content error: board.json /shuffle: expected true or false, got "yes")"},
        BadContentCase{"NumberForText", R"({"title":3})",
                       [](ContentReader& r) { r.RequiredString("/title"); },
                       "content error: board.json /title: expected a text, got 3"},
        BadContentCase{"ListForObject", R"({"timing":[1,2]})", [](ContentReader& r) { r.Object("/timing"); },
                       "content error: board.json /timing: expected an object of named values, got [1,2]"},
        BadContentCase{"EmptyList", R"({"rounds":[]})",
                       [](ContentReader& r) { r.RequiredItems("/rounds", {.min = 1}); },
                       "content error: board.json /rounds: expected a list of at least 1 item, got 0 items"},
        BadContentCase{"TooLongList", R"({"rounds":[1,2,3]})",
                       [](ContentReader& r) { r.Items("/rounds", {.min = 1, .max = 2}); },
                       "content error: board.json /rounds: expected a list of 1 to 2 items, got 3 items"},
        BadContentCase{"ObjectForList", R"({"rounds":{"a":1}})", [](ContentReader& r) { r.Items("/rounds"); },
                       R"(content error: board.json /rounds: expected a list, got {"a":1})"},
        BadContentCase{
            "LongValueShortened", R"({"title":["aaaaaaaaaa","bbbbbbbbbb","cccccccccc","dddddddddd"]})",
            [](ContentReader& r) { r.String("/title", ""); },
            R"(content error: board.json /title: expected a text, got ["aaaaaaaaaa","bbbbbbbbbb","cccccccccc","dddd...)"},
        BadContentCase{
            "ShortenedOnACharacterBoundary", R"({"title":["ééééééééééééééééééééééééééééééé"]})",
            [](ContentReader& r) { r.String("/title", ""); },
            R"(content error: board.json /title: expected a text, got ["ééééééééééééééééééééé...)"},
        BadContentCase{"CustomCheck", R"({"weights":[0,0]})",
                       [](ContentReader& r) { r.Expected("/weights", "at least one weight above 0"); },
                       "content error: board.json /weights: expected at least one weight above 0, got [0,0]"},
        BadContentCase{"UnreadKeyIsReportedWithTheKnownOnes", R"({"lives":3,"lifes":4})",
                       [](ContentReader& r) {
                           r.Int("/lives", 3);
                           // The key is absent from the JSON, yet asking for it is enough to put
                           // it in the list of known keys.
                           r.Int("/speed", 1);
                           // Has to follow the reads: called first, it would find "lives" unread
                           // as well.
                           r.ReportUnreadKeys();
                       },
                       R"(content error: board.json /lifes: unknown key "lifes" (known here: lives, speed))"},
        BadContentCase{
            "UnreadKeyInsideListItem", R"({"rounds":[{"columns":4},{"columns":4,"colums":3}]})",
            [](ContentReader& r) {
                for (ContentReader round : r.Items("/rounds"))
                    round.Int("/columns", 4);
                // Called on the outer reader, it still reaches into the list items. The known keys
                // it names are those of the item alone, so "rounds" is not among them.
                r.ReportUnreadKeys();
            },
            R"(content error: board.json /rounds/1/colums: unknown key "colums" (known here: columns))"}),
    [](const testing::TestParamInfo<BadContentCase>& c) { return std::string(c.param.name); });

TEST(ContentReader, ReadsPresentValuesAndFallsBackOnAbsentOnes) {
    const nlohmann::json value = nlohmann::json::parse(R"({
        "lives": 5, "speed": 2.5, "shuffle": false, "title": "Siege", "first": "Computer", "ease": "OutQuad",
        "timing": {"reveal": 0.75}, "a/b~c": 7, "ratio": 3,
        "rounds": [{"columns": 4}, {"columns": 6}], "weights": [1, 2, 3]
    })");
    ContentReader r(value, "board.json");
    // The fallbacks passed for present values differ from what the JSON holds (3 against 5 here),
    // so a read that wrongly fell back would show.
    EXPECT_EQ(r.Int("/lives", 3), 5);
    EXPECT_FLOAT_EQ(r.Float("/speed", 1), 2.5f);
    EXPECT_FLOAT_EQ(r.Float("/ratio", 1), 3.0f); // a whole number is a number too
    EXPECT_FALSE(r.Bool("/shuffle", true));
    EXPECT_EQ(r.String("/title", "x"), "Siege");
    EXPECT_EQ(r.Enum("/first", Side::Human, SideChoices), Side::Computer);
    EXPECT_EQ(r.OneOf("/ease", "Linear", EaseNames), "OutQuad");
    EXPECT_FLOAT_EQ(r.Object("/timing").RequiredFloat("/reveal"), 0.75f);
    // The same value as the line above, reached by one long pointer instead of a nested reader.
    EXPECT_FLOAT_EQ(r.Float("/timing/reveal", 0), 0.75f);
    // In a pointer ~1 stands for a slash and ~0 for a tilde, so this is the single key "a/b~c". A
    // bare slash would mean a key "b~c" inside "a".
    EXPECT_EQ(r.Int("/a~1b~0c", 0), 7); // JSON Pointer escapes
    EXPECT_EQ(r.Int("lives", 0), 5);    // the leading slash may be left out

    std::vector<int> columns;
    for (ContentReader round : r.Items("/rounds"))
        columns.push_back(round.Int("/columns", 0));
    EXPECT_EQ(columns, (std::vector<int>{4, 6}));
    int sum = 0;
    // These items are bare numbers, not objects, so the empty pointer reads the item's own value:
    // 1 + 2 + 3 = 6.
    for (ContentReader weight : r.Items("/weights"))
        sum += weight.Int("", 0);
    EXPECT_EQ(sum, 6);

    EXPECT_EQ(r.Int("/missing", 9), 9);
    EXPECT_EQ(r.String("/missing", "fallback"), "fallback");
    EXPECT_EQ(r.Enum("/missing", Side::Human, SideChoices), Side::Human);
    // An absent list gives an empty one, so a loop over it needs no check beforehand.
    EXPECT_TRUE(r.Items("/missing").empty());
    // An absent object still gives a reader; Exists tells it from a present one.
    EXPECT_FALSE(r.Object("/missing").Exists());
    // Covers all the reads above, the absent ones included. The message is built only when the
    // check fails, so front() is not called on an empty list.
    EXPECT_TRUE(r.Ok()) << r.Errors().front().Line();
}

TEST(ContentReader, AWrongValueGivesTheFallbackAndEveryErrorIsKeptInOrder) {
    const nlohmann::json value = nlohmann::json::parse(R"({"lives": "five", "speed": 99})");
    ContentReader r(value, "board.json");
    EXPECT_EQ(r.Int("/lives", 3), 3);
    // A number out of range is not clamped: 99 with a maximum of 10 gives the fallback 1, not 10.
    EXPECT_FLOAT_EQ(r.Float("/speed", 1, {.max = 10}), 1.0f);
    ASSERT_EQ(r.Errors().size(), 2u);
    // Errors stand in the order of the reads, "/lives" first.
    EXPECT_EQ(r.Errors()[0].pointer, "/lives");
    EXPECT_EQ(r.Errors()[1].pointer, "/speed");
}

TEST(ContentReader, RawValuesNotesAndAbsentSectionsAreNotUnknownKeys) {
    const nlohmann::json value = nlohmann::json::parse(R"({
        "_note": "free text for designers", "names": {"any": ["thing"], "at": {"all": 1}}, "lives": 2
    })");
    ContentReader r(value, "board.json");
    // Taking a section raw counts as reading all of it, so its inner keys "any" and "at" are not
    // reported later, though no reader asked for them.
    const nlohmann::json* names = r.Raw("/names");
    ASSERT_NE(names, nullptr);
    EXPECT_TRUE(names->contains("any"));
    r.Int("/lives", 3);
    // The key "_note" was never read either, and its leading underscore keeps it out of the
    // report.
    r.ReportUnreadKeys();
    EXPECT_TRUE(r.Ok()) << r.Errors().front().Line();

    // A document with no sections set, so the reader has no JSON at all behind it. Optional reads
    // fall back silently, and only the required one leaves an error.
    ContentDocument document;
    ContentReader absent(document, "board.json");
    EXPECT_EQ(absent.Int("/lives", 3), 3);
    absent.RequiredInt("/rounds");
    absent.ReportUnreadKeys();
    ASSERT_EQ(absent.Errors().size(), 1u);
    EXPECT_EQ(absent.Errors()[0].Line(),
              "content error: board.json /rounds: missing, expected a whole number");
}

} // namespace
} // namespace ps
