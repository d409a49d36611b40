/*
 * Checks the source of opponent names against JSON lists written into a temporary resources
 * folder. A test points the resources root at that folder and clears the generator's cache, so the
 * next request for a name has to read the text just written. The root and the cache outlive a
 * single test, so both are put back around each one. Valid lists are checked for content, spread
 * and order of the draws, and unusable ones for the logged error, the numbered fallback name and
 * the exception.
 */
#include "match/NameGenerator.h"

#include "platform/core/Engine.h"
#include "platform/store/Resources.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace ps {
namespace {

using test::CapturedLog;
using test::TempFolder;

// Each test reads the list afresh; the shipped resource comes back afterwards.
class NameGeneratorTest : public ::testing::Test {
  protected:
    void SetUp() override { NameGenerator::ClearCache(); }
    // Runs before the fixture's members are destroyed, so the root has already left the temporary
    // folder when `folder` goes.
    void TearDown() override {
        Resources::SetRoot(Resources::DefaultRoot());
        NameGenerator::ClearCache();
    }
    // A resources root whose names list holds exactly `text` (no file at all when null).
    void UseResource(const char* text) {
        std::filesystem::create_directories(folder / "Texts");
        // The folder is shared by the cases of one test, so without this removal a null text would
        // still find the file of the case before it.
        std::filesystem::remove(folder / "Texts/NamesList.json");
        if (text) TempFolder::WriteBytes(folder / "Texts/NamesList.json", text);
        Resources::SetRoot(folder.Path());
        NameGenerator::ClearCache();
    }

    Engine engine{11};
    TempFolder folder;
};

bool IsNumberedFallback(const std::string& name) {
    // The bare word "Player" is refused by its size, because all_of on an empty range is true:
    // "Player7" passes, "Player" and "Player7a" do not.
    if (name.rfind("Player", 0) != 0 || name.size() == 6) return false;
    // The parameter is unsigned char because isdigit is undefined for negative char values, which
    // a non-ASCII name could produce.
    return std::all_of(name.begin() + 6, name.end(), [](unsigned char c) { return std::isdigit(c); });
}

TEST_F(NameGeneratorTest, ShippedListHoldsAtLeastTwoHundredDistinctPlayerLikeNames) {
    const auto& names = NameGenerator::GetNamesList().names;
    ASSERT_GE(names.size(), 200u);
    std::set<std::string> distinct(names.begin(), names.end());
    // A set drops repeats, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(distinct.size(), names.size());
    for (const std::string& name : names) {
        EXPECT_FALSE(name.empty());
        EXPECT_LE(name.size(), 20u) << name; // fits a badge
        EXPECT_EQ(name.find(' '), std::string::npos) << name;
    }
}

TEST_F(NameGeneratorTest, RandomNameComesFromTheListAndCoversIt) {
    UseResource(R"({"names": ["Ada", "Bo", "Cy", "Dee"]})");
    std::map<std::string, int> counts;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i)
        counts[NameGenerator::GetRandomName()]++;
    // A name that was never drawn would have no key, so four keys mean the whole list was reached.
    ASSERT_EQ(counts.size(), 4u);
    // Uniform: each count is binomial(4000, 1/4), sd about 27; 6 sd either side.
    for (const auto& [name, count] : counts) {
        EXPECT_TRUE(name == "Ada" || name == "Bo" || name == "Cy" || name == "Dee") << name;
        EXPECT_NEAR(count, draws / 4, 165) << name;
    }
}

TEST_F(NameGeneratorTest, RandomNamesAreDistinctEntriesAndTheCacheStaysWhole) {
    UseResource(R"({"names": ["Ada", "Bo", "Cy", "Dee", "Eve"]})");
    const auto all = NameGenerator::GetRandomNames(5);
    // Five names drawn from five entries can only fill this set when none of them repeats.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()),
              (std::set<std::string>{"Ada", "Bo", "Cy", "Dee", "Eve"}));
    EXPECT_TRUE(NameGenerator::GetRandomNames(0).empty());
    const auto three = NameGenerator::GetRandomNames(3);
    EXPECT_EQ(std::set<std::string>(three.begin(), three.end()).size(), 3u);
    // Drawing must work on a copy: if names were taken out of the cached list itself, fewer than
    // five would be left here.
    EXPECT_EQ(NameGenerator::GetNamesList().names.size(), 5u);

    // Every order of the whole list comes out, over enough draws (5! = 120 orders).
    std::set<std::vector<std::string>> orders;
    // With 3000 draws each order is expected 25 times, so the chance that one of the 120 stays
    // unseen is around one in a billion.
    for (int i = 0; i < 3000; ++i)
        orders.insert(NameGenerator::GetRandomNames(5));
    EXPECT_EQ(orders.size(), 120u);
}

TEST_F(NameGeneratorTest, AskingForMoreNamesThanTheListHoldsThrows) {
    UseResource(R"({"names": ["Ada", "Bo"]})");
    // The exception is caught by hand instead of with EXPECT_THROW so that its message can be
    // compared too.
    try {
        NameGenerator::GetRandomNames(3);
        FAIL() << "no error raised";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Asking for more random names than there actually are!");
    }
}

TEST_F(NameGeneratorTest, UnusableResourceLogsAnErrorAndNumbersTheOpponent) {
    struct Case {
        const char* label;
        const char* text; // null: no file
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"empty file", ""},
        {"broken JSON", R"({"names": ["Ada", )"},
        {"not an object", R"(["Ada", "Bo"])"},
        {"no names member", R"({"players": ["Ada"]})"},
        {"names not a list", R"({"names": "Ada"})"},
        {"empty list", R"({"names": []})"},
        {"nothing but non-names", R"({"names": [3, "", null]})"},
    };
    for (const Case& c : cases) {
        UseResource(c.text);
        // A fresh capture for each case keeps an earlier case's error from satisfying this one,
        // and it must exist before GetRandomName triggers the first read.
        CapturedLog log;
        const std::string name = NameGenerator::GetRandomName();
        EXPECT_TRUE(IsNumberedFallback(name)) << c.label << ": " << name;
        EXPECT_TRUE(log.Has(LogLevel::Error, {"Names list"})) << c.label;
        // The numbered fallback belongs to GetRandomName alone: here the list counts as empty, so
        // zero names can be given and one already throws.
        EXPECT_TRUE(NameGenerator::GetRandomNames(0).empty()) << c.label;
        EXPECT_THROW(NameGenerator::GetRandomNames(1), std::out_of_range) << c.label;
    }
}

TEST_F(NameGeneratorTest, NonNameEntriesAreSkippedAndTheRestKept) {
    // The number, the empty string and the object make up the three skipped entries, and the two
    // names left keep their order.
    UseResource(R"({"names": ["Ada", 7, "", "Bo", {"x": 1}]})");
    CapturedLog log;
    EXPECT_EQ(NameGenerator::GetNamesList().names, (std::vector<std::string>{"Ada", "Bo"}));
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"3 entries"}));
}

TEST_F(NameGeneratorTest, ListIsReadOnceAndKept) {
    UseResource(R"({"names": ["Ada"]})");
    EXPECT_EQ(NameGenerator::GetRandomName(), "Ada");
    // The file changes behind the generator's back, so "Ada" must still come out until the cache
    // is cleared.
    TempFolder::WriteBytes(folder / "Texts/NamesList.json", R"({"names": ["Bo"]})");
    EXPECT_EQ(NameGenerator::GetRandomName(), "Ada");
    NameGenerator::ClearCache();
    EXPECT_EQ(NameGenerator::GetRandomName(), "Bo");
}

} // namespace
} // namespace ps
