/*
 * Tests parsing that reports the place of an error instead of throwing, and JSON files that are
 * written compactly and read back equal. A file that is absent or broken reads as no value; only
 * the broken one is logged.
 */
#include "platform/store/Json.h"

#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

using test::CapturedLog;
using test::TempFolder;

TEST(JsonTest, BrokenTextGivesNoValueAndSaysWhere) {
    std::string error;
    EXPECT_EQ(Json::Parse(R"({"a": [1, 2]})", error), (nlohmann::json{{"a", {1, 2}}}));
    EXPECT_EQ(error, "");
    // A missing colon, no text at all, an array left open and a byte that is not UTF-8.
    for (std::string_view broken : {"{\"a\": 1,\n  \"b\" 2}", "", "[1, 2", "{\"a\": \"\xff\"}"}) {
        SCOPED_TRACE(std::string(broken));
        EXPECT_EQ(Json::Parse(broken, error), std::nullopt);
        EXPECT_NE(error.find("line "), std::string::npos) << error;
    }
    Json::Parse("{\"a\": 1,\n  \"b\" 2}", error);
    EXPECT_EQ(error.rfind("line 2, column 7", 0), 0u) << error;
}

TEST(JsonTest, FilesAreWrittenCompactlyAndBrokenOnesReadAsAbsent) {
    TempFolder folder;
    auto path = folder / "HAT.json";
    nlohmann::json value = {{"id", "hat_1"}, {"unlocked", true}, {"list", {1, 2}}};
    ASSERT_TRUE(Json::WriteFile(path, value));
    // Keys are written in alphabetical order, not in the order given above.
    EXPECT_EQ(TempFolder::ReadBytes(path), R"({"id":"hat_1","list":[1,2],"unlocked":true})");
    EXPECT_EQ(Json::ReadFile(path, 1 << 20), value);

    // Text that is not UTF-8 is replaced, not thrown on.
    ASSERT_TRUE(Json::WriteFile(path, nlohmann::json{{"name", std::string("a\xff")}}));
    EXPECT_EQ(Json::ReadFile(path, 1 << 20), (nlohmann::json{{"name", "a\xEF\xBF\xBD"}}));

    CapturedLog log;
    EXPECT_EQ(Json::ReadFile(folder / "absent.json", 1 << 20), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    TempFolder::WriteBytes(path, R"({"id": "hat_1",)");
    EXPECT_EQ(Json::ReadFile(path, 1 << 20), std::nullopt);
    EXPECT_TRUE(log.Has(LogLevel::Error, {"cannot parse", "HAT.json", "line 1"}));
}

} // namespace
} // namespace ps
