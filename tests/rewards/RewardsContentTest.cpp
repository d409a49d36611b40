/*
 * Checks how reward settings are read from JSON, with no engine or scene involved. Parsed JSON
 * goes into a ContentReader, RewardsContent::Read turns it into a settings object, and the reader
 * collects whatever was wrong on the way. One test looks at the returned values, the other at the
 * collected errors.
 */
#include "app/content/RewardsContent.h"
#include "platform/content/ContentDocument.h"
#include "platform/content/ContentReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ps {
namespace {

TEST(RewardsContentTest, AbsentValuesKeepTheGamesDefaultsAndGivenOnesAreRead) {
    const nlohmann::json empty = nlohmann::json::object();
    ContentReader none(empty, RewardsContent::FileName);
    const RewardsContent defaults = RewardsContent::Read(none);
    EXPECT_TRUE(none.Ok());
    EXPECT_EQ(defaults.mystery.totalStepsToGetGift, 5);
    EXPECT_EQ(defaults.keys._maxKeyNumber, 3);
    EXPECT_EQ(defaults.chests._possibleMoneyAmoutInChests, std::vector<std::int32_t>{50});

    // Keys here have no leading underscore even where the field does: possibleMoneyAmoutInChests
    // fills _possibleMoneyAmoutInChests. The keys section is left out, which must not count as an
    // error.
    const nlohmann::json values = nlohmann::json::parse(R"({"mystery": {"totalStepsToGetGift": 3},
        "chests": {"chestCount": 4, "possibleMoneyAmoutInChests": [10, 20], "scaleUpEase": "Linear"},
        "look": {"roomTitle": "VAULT", "keyColor": "#102030"}})");
    ContentReader given(values, RewardsContent::FileName);
    const RewardsContent read = RewardsContent::Read(given);
    EXPECT_TRUE(given.Ok());
    EXPECT_EQ(read.mystery.totalStepsToGetGift, 3);
    EXPECT_EQ(read.chests.chestCount, 4);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(read.chests._possibleMoneyAmoutInChests, (std::vector<std::int32_t>{10, 20}));
    EXPECT_EQ(read.chests._scaleUpEase, Ease::Linear);
    EXPECT_EQ(read.look.roomTitle, "VAULT");
    EXPECT_EQ(read.look.keyColor, Color::Hex(0x102030));
}

TEST(RewardsContentTest, ImpossibleValuesAreReportedAtTheirPath) {
    struct Case {
        const char* json;
        const char* path;
    };
    // A bad list element is reported by its index, so the -1 in [50, -1] is expected at a path
    // ending in /1.
    for (const Case c : {
             Case{R"({"mystery": {"totalStepsToGetGift": 0}})", "/mystery/totalStepsToGetGift"},
             Case{R"({"keys": {"maxKeyNumber": 4}})", "/keys/maxKeyNumber"},
             // A room that opens with no key shows no button: it could never be left.
             Case{R"({"keys": {"maxKeyNumber": 0}})", "/keys/maxKeyNumber"},
             Case{R"({"chests": {"possibleMoneyAmoutInChests": []}})", "/chests/possibleMoneyAmoutInChests"},
             Case{R"({"chests": {"possibleMoneyAmoutInChests": [50, -1]}})",
                  "/chests/possibleMoneyAmoutInChests/1"},
             Case{R"({"chests": {"bestRewardCategory": "COLOR"}})", "/chests/bestRewardCategory"},
             Case{R"({"look": {"keyColor": "gold"}})", "/look/keyColor"},
         }) {
        SCOPED_TRACE(c.json);
        const nlohmann::json value = nlohmann::json::parse(c.json);
        // A new reader for each case, so errors from an earlier one cannot satisfy this one.
        ContentReader reader(value, RewardsContent::FileName);
        RewardsContent::Read(reader);
        // Must be an ASSERT: front() on an empty error list is undefined behaviour.
        ASSERT_FALSE(reader.Ok());
        EXPECT_NE(reader.Errors().front().Line().find(c.path), std::string::npos)
            << reader.Errors().front().Line();
    }
}

} // namespace
} // namespace ps
