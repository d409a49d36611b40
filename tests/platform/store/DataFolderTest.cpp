/*
 * Tests where the data folder is placed, how opening it creates it and clears leftovers of
 * interrupted saves, which names may become files in it, and that the current folder belongs to
 * one thread. The choice of place is tested on plain arguments, without touching the environment;
 * opening works on real temporary folders. Refusals return no value and leave an error in the log.
 */
#include "platform/store/DataFolder.h"

#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace ps {
namespace {

using test::CapturedLog;
using test::TempFolder;

TEST(DataFolderTest, TheFolderIsChosenFromTheOptionThenTheEnvironment) {
    struct Case {
        const char* name;
        const char* explicitPath;
        const char* xdg;
        const char* home;
        std::optional<std::filesystem::path> expected;
    };
    // Null stands for a variable that is not set. The option is taken as it is, while the other
    // two places get a "pairsiege" folder of their own.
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
    // Neither "a" nor "b" exists yet, so both levels have to be created.
    auto explicitFolder = DataFolder::Open((temp / "a" / "b").string());
    ASSERT_TRUE(explicitFolder);
    EXPECT_TRUE(std::filesystem::is_directory(temp / "a" / "b"));
    EXPECT_EQ(explicitFolder->PathOf("prefs.sqlite3"), temp / "a" / "b" / "prefs.sqlite3");

    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied before setenv(), which may invalidate the pointer; the pointer itself is then only
    // compared with null, to tell unset from empty.
    std::string savedValue = saved != nullptr ? saved : "";
    setenv("XDG_DATA_HOME", (temp / "xdg").c_str(), 1);
    auto fromEnvironment = DataFolder::Open();
    // Put back before the assertions, because a failed ASSERT leaves the test at once and later
    // tests would see the changed variable.
    if (saved != nullptr)
        setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(fromEnvironment);
    EXPECT_EQ(fromEnvironment->Root(), temp / "xdg" / "pairsiege");
    EXPECT_TRUE(std::filesystem::is_directory(temp / "xdg" / "pairsiege"));

    // A plain file where the folder should be makes its creation fail.
    TempFolder::WriteBytes(temp / "a-file", "x");
    CapturedLog log;
    EXPECT_FALSE(DataFolder::Open((temp / "a-file").string()));
    EXPECT_TRUE(log.Has(LogLevel::Error, {"cannot create the data folder"}));
}

// A save killed between its temporary file and the rename leaves ".<name>.tmp-XXXXXX" behind;
// opening the folder clears those that are old enough not to be a write in progress.
TEST(DataFolderTest, OpeningRemovesStaleTemporaryFilesOfInterruptedSavesOnly) {
    TempFolder temp;
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
    struct Entry {
        const char* name;
        bool stale; // changed five minutes ago
        bool kept;
    };
    // What goes must have a leading dot, a name, ".tmp-" and exactly six characters after it, and
    // must be old. Each kept entry breaks one of these rules.
    const Entry entries[] = {
        {".HAT.tmp-a1B2c3", true, false},
        {".prefs.sqlite3.tmp-ZZZZZZ", true, false},
        {".HAT.tmp-x9y8z7", false, true},    // written just now: maybe another instance's save
        {"HAT", true, true},                 // the save itself
        {".HAT.tmp-a1B2", true, true},       // not the pattern: too short
        {".HAT.tmp-a1B2c3.bak", true, true}, // not the pattern
        {"HAT.tmp-a1B2c3", true, true},      // not hidden
        {".tmp-a1B2c3", true, true},         // no file name before the suffix
    };
    for (const Entry& e : entries) {
        TempFolder::WriteBytes(temp / e.name, "x");
        if (e.stale) std::filesystem::last_write_time(temp / e.name, old);
    }
    std::filesystem::create_directory(temp / ".COLOR.tmp-q1w2e3"); // not a file: not ours
    // As old as the stale files, so only its being a folder can save it.
    std::filesystem::last_write_time(temp / ".COLOR.tmp-q1w2e3", old);

    CapturedLog log;
    ASSERT_TRUE(DataFolder::Open(temp.Path().string()));
    std::vector<std::string> expected{".COLOR.tmp-q1w2e3"};
    for (const Entry& e : entries)
        if (e.kept) expected.push_back(e.name);
    // Names() lists in sorted order, while the table is in the order of its cases.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(temp.Names(), expected);
    // The two are the first two entries of the table.
    EXPECT_TRUE(log.Has(LogLevel::Info, {"removed 2 temporary file(s) of interrupted saves"}));
}

TEST(DataFolderTest, OnlyPlainFileNamesNameAFile) {
    DataFolder folder("/data");
    // One more than the 255 bytes Linux file systems commonly allow for a name.
    const std::string tooLong(256, 'n');
    // Two dots are refused even inside a name, and so is a backslash. The view with a NUL needs
    // its length, as it would otherwise end after "a".
    const std::string_view refused[] = {
        "", ".", "..", "../x", "a/b", "/etc/passwd", "a\\b", "x..y", std::string_view("a\0b", 3), tooLong,
    };
    for (std::string_view name : refused) {
        SCOPED_TRACE(std::string(name));
        CapturedLog log;
        EXPECT_EQ(folder.PathOf(name), std::nullopt);
        EXPECT_TRUE(log.Has(LogLevel::Error, {"refused data file name"}));
    }
    // A leading dot, a blank and letters beyond ASCII are all allowed.
    for (std::string_view name : {"prefs.sqlite3", ".hidden", "countdown_Gift 1.json", "Zoé"}) {
        EXPECT_EQ(folder.PathOf(name), std::filesystem::path("/data") / std::string(name));
    }
}

TEST(DataFolderTest, EachThreadHasItsOwnCurrentFolder) {
    CapturedLog log;
    // With nothing set Current() still returns an object to ask; it just gives no paths.
    EXPECT_FALSE(DataFolder::Current().IsSet());
    EXPECT_EQ(DataFolder::Current().PathOf("x.json"), std::nullopt);
    EXPECT_TRUE(log.Has(LogLevel::Error, {"no data folder"}));

    DataFolder mine("/worlds/one");
    // The thread's current folder is a pointer to this local object, so it is cleared before the
    // object goes.
    DataFolder::SetCurrent(&mine);
    EXPECT_EQ(DataFolder::Current().PathOf("x.json"), std::filesystem::path("/worlds/one/x.json"));
    std::thread([] {
        EXPECT_FALSE(DataFolder::Current().IsSet());
        DataFolder theirs("/worlds/two");
        DataFolder::SetCurrent(&theirs);
        EXPECT_EQ(DataFolder::Current().Root(), "/worlds/two");
        DataFolder::SetCurrent(nullptr);
    }).join();
    // What the other thread set and cleared has not touched this one.
    EXPECT_EQ(DataFolder::Current().Root(), "/worlds/one");
    // Later tests on this thread also expect to start with no folder set.
    DataFolder::SetCurrent(nullptr);
}

} // namespace
} // namespace ps
