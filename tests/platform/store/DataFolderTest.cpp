/*
 * Checks how the data folder is chosen, created and used to build file paths. The choice is a
 * function of three given values and is tested without touching the environment; opening then
 * reads the real environment and creates the folder. A folder hands out paths only for plain file
 * names, and each thread has its own current folder, which is unset until that thread sets one.
 */
#include "platform/store/DataFolder.h"

#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace ps {
namespace {

using test::CapturedLog;
using test::TempFolder;

TEST(DataFolderTest, TheFolderIsChosenFromTheOptionThenTheEnvironment) {
    // A null xdg or home stands for a variable that is not set, as getenv reports it, while "" is
    // one that is set but empty. An empty expected value means that no folder can be chosen.
    struct Case {
        const char* name;
        const char* explicitPath;
        const char* xdg;
        const char* home;
        std::optional<std::filesystem::path> expected;
    };
    const Case cases[] = {
        {"option first", "/d/option", "/xdg", "/home/u", "/d/option"},
        {"then XDG_DATA_HOME", "", "/xdg", "/home/u", "/xdg/pairsiege"},
        {"relative XDG_DATA_HOME ignored", "", "rel/xdg", "/home/u", "/home/u/.local/share/pairsiege"},
        {"empty XDG_DATA_HOME ignored", "", "", "/home/u", "/home/u/.local/share/pairsiege"},
        {"then home", "", nullptr, "/home/u", "/home/u/.local/share/pairsiege"},
        {"nothing known", "", nullptr, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DataFolder::ResolveRoot(c.explicitPath, c.xdg, c.home), c.expected);
    }
}

TEST(DataFolderTest, OpenCreatesTheFolder) {
    TempFolder temp;
    auto explicitFolder = DataFolder::Open((temp / "a" / "b").string());
    ASSERT_TRUE(explicitFolder);
    EXPECT_TRUE(std::filesystem::is_directory(temp / "a" / "b"));
    EXPECT_EQ(explicitFolder->PathOf("prefs.sqlite3"), temp / "a" / "b" / "prefs.sqlite3");

    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied at once, because setenv may invalidate the text getenv returned. After that, saved is
    // only compared with null.
    std::string savedValue = saved != nullptr ? saved : "";
    setenv("XDG_DATA_HOME", (temp / "xdg").c_str(), 1);
    auto fromEnvironment = DataFolder::Open();
    // The variable is put back before the first ASSERT, which could leave the test early. One that
    // was unset is removed again and not set to "", since the two are different states.
    if (saved != nullptr)
        setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(fromEnvironment);
    EXPECT_EQ(fromEnvironment->Root(), temp / "xdg" / "pairsiege");
    EXPECT_TRUE(std::filesystem::is_directory(temp / "xdg" / "pairsiege"));

    // A plain file stands where the folder should be, so it cannot be created and Open gives
    // nothing.
    TempFolder::WriteBytes(temp / "a-file", "x");
    CapturedLog log;
    EXPECT_FALSE(DataFolder::Open((temp / "a-file").string()));
    EXPECT_TRUE(log.Has(LogLevel::Error, {"cannot create the data folder"}));
}

TEST(DataFolderTest, OnlyPlainFileNamesNameAFile) {
    DataFolder folder("/data");
    const std::string tooLong(256, 'n');
    // The entry with a zero byte is given its length of 3, as it would otherwise shrink to "a", a
    // name that is not refused for that reason.
    const std::string_view refused[] = {
        "", ".", "..", "../x", "a/b", "/etc/passwd", "a\\b", "x..y", std::string_view("a\0b", 3), tooLong,
    };
    for (std::string_view name : refused) {
        SCOPED_TRACE(std::string(name));
        CapturedLog log;
        EXPECT_EQ(folder.PathOf(name), std::nullopt);
        EXPECT_TRUE(log.Has(LogLevel::Error, {"refused data file name"}));
    }
    // A leading dot, a blank and letters outside ASCII are all accepted.
    for (std::string_view name : {"prefs.sqlite3", ".hidden", "countdown_Gift 1.json", "Zoé"}) {
        EXPECT_EQ(folder.PathOf(name), std::filesystem::path("/data") / std::string(name));
    }
}

TEST(DataFolderTest, EachThreadHasItsOwnCurrentFolder) {
    CapturedLog log;
    // The default folder can be called like any other, but it names no file and logs an error, so
    // callers need no null check.
    EXPECT_FALSE(DataFolder::Current().IsSet());
    EXPECT_EQ(DataFolder::Current().PathOf("x.json"), std::nullopt);
    EXPECT_TRUE(log.Has(LogLevel::Error, {"no data folder"}));

    DataFolder mine("/worlds/one");
    DataFolder::SetCurrent(&mine);
    EXPECT_EQ(DataFolder::Current().PathOf("x.json"), std::filesystem::path("/worlds/one/x.json"));
    std::thread([] {
        EXPECT_FALSE(DataFolder::Current().IsSet());
        DataFolder theirs("/worlds/two");
        DataFolder::SetCurrent(&theirs);
        EXPECT_EQ(DataFolder::Current().Root(), "/worlds/two");
        // The current folder is a pointer to a local object, so it is cleared before that object
        // goes out of scope. The main thread does the same at the end of the test.
        DataFolder::SetCurrent(nullptr);
    }).join();
    EXPECT_EQ(DataFolder::Current().Root(), "/worlds/one");
    DataFolder::SetCurrent(nullptr);
}

} // namespace
} // namespace ps
