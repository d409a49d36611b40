/*
 * Tests a key and value store kept in an SQLite file, and the static PlayerPrefs calls that pass
 * on to the store current for the thread. Most tests write through one store, close it and open
 * the file again, so they see what really reached the disk. Child processes stand in for a killed
 * game, a full disk and another user. Damaged files, blocked companion files and unreachable paths
 * are laid out by hand; the tests then check which file was moved, which values remain and what
 * the log says.
 */
#include "platform/store/PreferenceStore.h"
#include "platform/core/Trace.h"
#include "platform/store/PlayerPrefs.h"

#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <limits>
#include <thread>

namespace ps {
namespace {

using test::CapturedLog;
using test::TempFolder;

// Gives each test a temporary folder and a store path in it where nothing exists yet. OpenFile()
// may be called again and again; the stores are closed by their destructors, so the scopes in the
// tests decide when a file is closed.
class PreferenceStoreTest : public ::testing::Test {
  protected:
    std::unique_ptr<PreferenceStore> OpenFile() { return PreferenceStore::Open(file); }

    // Runs body in a child process and returns its exit status (body returns the code).
    template <class F> static int InChild(F body) {
        // No store is open in the parent when these tests fork, as an SQLite connection must not
        // be carried into a child.
        pid_t child = fork();
        // _exit leaves out destructors and exit handlers, so the child does not remove the folder
        // the parent goes on using.
        if (child == 0) _exit(body());
        int status = 0;
        waitpid(child, &status, 0);
        // This is the raw wait status, to be taken apart with WIFEXITED, WTERMSIG and the like;
        // the code itself is not readable from it directly.
        return status;
    }

    // Must stay above the path, whose initialiser uses it.
    TempFolder folder;
    std::filesystem::path file = folder / "prefs.sqlite3";
};

TEST_F(PreferenceStoreTest, KeysKeepTheirTypeAndOtherTypesReadAsDefaults) {
    {
        auto store = OpenFile();
        ASSERT_TRUE(store->IsPersistent());
        store->SetInt("i", 5);
        store->SetFloat("f", 0.25f);
        store->SetString("s", "text");
        store->SetString("changes", "was text");
        store->SetInt("changes", 9); // the last write decides the type
    }
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // Nothing is converted: the int 5 asked for as a float gives the default -1.5, and the float
    // 0.25 asked for as an int gives -1, not 0. A key written as text and then as an int answers
    // only as an int.
    const Case cases[] = {
        {"i", 5, -1.5f, "def"},       {"f", -1, 0.25f, "def"},       {"s", -1, -1.5f, "text"},
        {"changes", 9, -1.5f, "def"}, {"missing", -1, -1.5f, "def"},
    };
    // The same answers while written and after a reopen from the file.
    auto fresh = PreferenceStore::OpenInMemory();
    fresh->SetInt("i", 5);
    fresh->SetFloat("f", 0.25f);
    fresh->SetString("s", "text");
    fresh->SetString("changes", "was text");
    fresh->SetInt("changes", 9);
    auto reopened = OpenFile();
    // One store still holds its values from the writes, the other had to read them from the file;
    // both must answer alike.
    for (PreferenceStore* store : {fresh.get(), reopened.get()}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            EXPECT_EQ(store->GetInt(c.key, -1), c.asInt);
            EXPECT_EQ(store->GetFloat(c.key, -1.5f), c.asFloat);
            EXPECT_EQ(store->GetString(c.key, "def"), c.asString);
        }
        EXPECT_TRUE(store->HasKey("f"));
        EXPECT_FALSE(store->HasKey("missing"));
    }
}

TEST_F(PreferenceStoreTest, ValuesRoundTripThroughTheFileExactly) {
    // The length keeps the NUL and the "b" after it, which a plain C string would lose.
    const std::string withNul("a\0b", 3);
    // The smallest positive float, which is lost as soon as a value is rounded or written with too
    // few digits.
    const float tiny = std::numeric_limits<float>::denorm_min();
    {
        auto store = OpenFile();
        store->SetInt("min", INT_MIN);
        store->SetInt("max", INT_MAX);
        store->SetFloat("tiny", tiny);
        store->SetFloat("third", 1.0f / 3.0f);
        store->SetFloat("inf", -std::numeric_limits<float>::infinity());
        // SQLite turns a NaN bound as a number into NULL, so this value does not come back by
        // itself.
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->SetString("empty", "");
        store->SetString("utf8", "Zoé ⚔ 塔");
        store->SetString("nul", withNul);
        store->SetInt("", 42);
    }
    auto store = OpenFile();
    EXPECT_EQ(store->GetInt("min", 0), INT_MIN);
    EXPECT_EQ(store->GetInt("max", 0), INT_MAX);
    EXPECT_EQ(store->GetFloat("tiny", 0), tiny);
    EXPECT_EQ(store->GetFloat("third", 0), 1.0f / 3.0f);
    EXPECT_EQ(store->GetFloat("inf", 0), -std::numeric_limits<float>::infinity());
    // NaN is unequal even to itself, so it cannot be compared with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 0)));
    EXPECT_TRUE(store->HasKey("empty"));
    // A stored empty text is a value, so the default is not used.
    EXPECT_EQ(store->GetString("empty", "def"), "");
    EXPECT_EQ(store->GetString("utf8"), "Zoé ⚔ 塔");
    EXPECT_EQ(store->GetString("nul"), withNul);
    EXPECT_EQ(store->GetInt("", 0), 42);
}

TEST_F(PreferenceStoreTest, DeletionsAreKeptInTheFile) {
    {
        auto store = OpenFile();
        store->SetInt("a", 1);
        store->SetString("b", "x");
        store->SetFloat("c", 2.0f);
        store->DeleteKey("b");
        // Deleting a key that is not there is allowed and changes nothing.
        store->DeleteKey("never-there");
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_EQ(store->GetString("b", "gone"), "gone");
    }
    {
        auto store = OpenFile();
        EXPECT_TRUE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_TRUE(store->HasKey("c"));
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("a"));
        // The store stays usable after DeleteAll(), and only what is written afterwards is found
        // on the next open.
        store->SetInt("after", 3);
    }
    auto store = OpenFile();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("after", 0), 3);
}

TEST_F(PreferenceStoreTest, AWriteSurvivesTheProcessBeingKilledRightAfter) {
    // The temporary store closes at the end of this statement, so the child finds a finished file
    // with a key it can delete.
    OpenFile()->SetInt("before", 1);
    int status = InChild([&] {
        auto store = OpenFile();
        store->SetInt("KEY_VICTORY", 7);
        store->SetString("KEY_PlayerName", "Zoé");
        store->SetFloat("volume", 0.5f);
        store->DeleteKey("before");
        kill(getpid(), SIGKILL); // no destructor, no close, no flush
        // Reached only if the kill failed; the parent then sees a normal exit and the assertion
        // below reports it.
        return 99;
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    auto store = OpenFile();
    EXPECT_EQ(store->GetInt("KEY_VICTORY", 0), 7);
    EXPECT_EQ(store->GetString("KEY_PlayerName", "Player"), "Zoé");
    EXPECT_EQ(store->GetFloat("volume", 1.0f), 0.5f);
    EXPECT_FALSE(store->HasKey("before"));
}

// A payment and what it bought: a process killed inside the transaction keeps neither, one killed
// after its end keeps both. The transaction's writes are read back at once all the same.
TEST_F(PreferenceStoreTest, ATransactionsWritesReachTheFileTogetherOrNotAtAll) {
    OpenFile()->SetInt("gold", 500);
    // The killed round goes first: it leaves gold at 500 and no crown, so the second round starts
    // from the same state.
    for (const bool killedInside : {true, false}) {
        const int status = InChild([&] {
            auto store = OpenFile();
            {
                PreferenceStore::Transaction together(*store);
                store->SetInt("gold", 200);
                {
                    PreferenceStore::Transaction inner(*store); // ends here without committing
                    store->SetInt("SHOP_Crown", 1);
                }
                // Read inside the transaction, before anything is committed. Code 1 ends the child
                // normally, so the parent can tell this failure from a lost write.
                if (store->GetInt("gold") != 200 || store->GetInt("SHOP_Crown") != 1) return 1;
                // The outer transaction is still open here and its destructor does not run, so
                // neither write may be found later.
                if (killedInside) kill(getpid(), SIGKILL);
            }
            // The block's end has committed the transaction, but the store has not been closed:
            // the commit alone must have put both writes in the file.
            kill(getpid(), SIGKILL);
            return 99;
        });
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
        auto store = OpenFile();
        // Killed inside, the file still has 500 and no SHOP_Crown; killed after, it has 200 and
        // the crown.
        EXPECT_EQ(store->GetInt("gold"), killedInside ? 500 : 200) << killedInside;
        EXPECT_EQ(store->HasKey("SHOP_Crown"), !killedInside) << killedInside;
    }
}

TEST_F(PreferenceStoreTest, SaveMovesWritesIntoTheMainFile) {
    auto store = OpenFile();
    store->SetInt("gold", 120);
    ASSERT_TRUE(store->Save());
    // A copy of the main file alone, without the write-ahead log, must hold the value.
    std::filesystem::path copy = folder / "copy.sqlite3";
    // Copied while the store is still open. Closing the last connection would move the log into
    // the main file as well and hide a Save() that did nothing.
    std::filesystem::copy_file(file, copy);
    auto copied = PreferenceStore::Open(copy);
    EXPECT_EQ(copied->GetInt("gold", 0), 120);
}

// Makes a database with SQLite directly, so it can have a layout the store would not create. It is
// closed before its bytes are read, so they are complete.
std::string SqliteFileWith(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return TempFolder::ReadBytes(path);
}

// "prefs.sqlite3.corrupt-YYYYMMDD-HHMMSS", maybe followed by "-N" when the second is taken.
bool IsAsideName(std::string_view name) {
    constexpr std::string_view prefix = "prefs.sqlite3.corrupt-";
    if (name.substr(0, prefix.size()) != prefix) return false;
    std::string_view stamp = name.substr(prefix.size());
    // The stamp YYYYMMDD-HHMMSS has 15 characters with its dash at index 8; the length is checked
    // first so that index exists.
    if (stamp.size() < 15 || stamp[8] != '-') return false;
    for (size_t i = 0; i < stamp.size(); ++i) {
        // Index 15 is the place of the dash before "-N"; it may be a dash, while the other places
        // need a digit.
        if (i == 8 || (i == 15 && stamp[i] == '-')) continue;
        if (stamp[i] < '0' || stamp[i] > '9') return false;
    }
    // 15 is the bare stamp and 17 or more has a number after the dash, as in "-2". Exactly 16
    // would be a dash with nothing behind it.
    return stamp.size() == 15 || stamp.size() > 16;
}

TEST_F(PreferenceStoreTest, AnUnusableFileIsSetAsideAndAnEmptyStoreStarts) {
    std::string validHeaderThenGarbage = "SQLite format 3";
    // An SQLite file starts with 16 bytes, this text and a NUL. With them right, the damage lies
    // in the fields after them.
    validHeaderThenGarbage.push_back('\0');
    validHeaderThenGarbage += std::string(4096, '\x5a');
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The last case is a sound SQLite file whose prefs table has other columns. It holds a "gold"
    // row, so the check for that key also shows that nothing is taken over from it.
    const Case cases[] = {
        {"garbage", std::string("\x01\x02garbage bytes, not a database\xff\xfe") + std::string(5000, '\x13')},
        {"damaged header", validHeaderThenGarbage},
        {"wrong layout",
         SqliteFileWith(folder / "other.sqlite3", "CREATE TABLE prefs(name TEXT, amount REAL); "
                                                  "INSERT INTO prefs VALUES('gold', 3.5);")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so that exactly one file set aside can be expected in it.
        TempFolder local;
        std::filesystem::path path = local / "prefs.sqlite3";
        TempFolder::WriteBytes(path, c.bytes);
        CapturedLog log;
        {
            auto store = PreferenceStore::Open(path);
            EXPECT_TRUE(store->IsPersistent());
            EXPECT_FALSE(store->HasKey("gold"));
            store->SetInt("gold", 5);
        }
        EXPECT_TRUE(log.Has(LogLevel::Error, {"prefs.sqlite3", "unusable"}));

        std::vector<std::string> aside;
        for (const std::string& name : local.Names()) {
            if (IsAsideName(name)) aside.push_back(name);
        }
        ASSERT_EQ(aside.size(), 1u) << testing::PrintToString(local.Names());
        // Compared as a truth value, so a failure does not print thousands of binary bytes.
        EXPECT_TRUE(TempFolder::ReadBytes(local / aside[0]) == c.bytes) << "the file set aside was changed";
        // The new file must be usable in its turn, with the value written after the old one was
        // moved.
        EXPECT_EQ(PreferenceStore::Open(path)->GetInt("gold", 0), 5);
    }
}

// A folder where SQLite puts a companion file fails the open as a damaged file would, and SQLite
// waits for ever on a FIFO there: the store is kept with every value, the thing moved aside.
TEST_F(PreferenceStoreTest, ASoundStoreIsKeptWhenACompanionFileIsInTheWay) {
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        for (const bool fifo : {false, true}) {
            SCOPED_TRACE(std::string(suffix) + (fifo ? " FIFO" : " folder"));
            TempFolder local;
            const auto path = local / "prefs.sqlite3";
            {
                auto store = PreferenceStore::Open(path);
                store->SetInt("TotalCurrencyKey", 1234);
                store->SetString("KEY_PlayerName", "Ana");
            }
            const auto companion = local / (std::string("prefs.sqlite3") + suffix);
            // Clears the name first, since mkfifo() fails if something is there; removing a file
            // that does not exist is no error.
            std::filesystem::remove(companion);
            if (fifo)
                ASSERT_EQ(::mkfifo(companion.c_str(), 0600), 0);
            else
                std::filesystem::create_directory(companion);

            CapturedLog log;
            {
                auto store = PreferenceStore::Open(path);
                EXPECT_TRUE(store->IsPersistent());
                EXPECT_EQ(store->GetInt("TotalCurrencyKey", 0), 1234);
                EXPECT_EQ(store->GetString("KEY_PlayerName"), "Ana");
                // The store must also take writes again, and the open below has to find this one
                // in the file.
                store->SetInt("TotalCurrencyKey", 1300);
            }
            EXPECT_EQ(PreferenceStore::Open(path)->GetInt("TotalCurrencyKey", 0), 1300);
            int blocked = 0;
            for (const std::string& name : local.Names()) {
                // The main file is sound, so it must not be the one that is moved.
                EXPECT_FALSE(IsAsideName(name)) << name;
                // The thing in the way gets a name of its own, such as
                // "prefs.sqlite3-wal.blocked-" with an ending, and is moved once although the
                // store is opened twice.
                blocked += name.starts_with(std::string("prefs.sqlite3") + suffix + ".blocked-") ? 1 : 0;
            }
            EXPECT_EQ(blocked, 1) << testing::PrintToString(local.Names());
            EXPECT_TRUE(log.Has(LogLevel::Error, {suffix, "is not a file", "moved to"}));
            EXPECT_FALSE(log.Has(LogLevel::Error, {"unusable"}));
        }
    }
}

// Companions this user may not open (left by a run under another user): the open fails as for a
// damaged file, yet the file passes its check, so it is read as it stands and never set aside.
TEST_F(PreferenceStoreTest, ASoundStoreWhoseCompanionsCannotBeOpenedIsReadAndKept) {
    {
        auto store = OpenFile();
        store->SetInt("TotalCurrencyKey", 1234);
    }
    // Folder and file are opened to everyone so that only the two companions can stop the other
    // user.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    std::filesystem::permissions(file, std::filesystem::perms::all);
    for (const char* suffix : {"-wal", "-shm"}) {
        const auto companion = file.string() + suffix;
        // Written before its mode is set to 0, after which an ordinary user could not open it.
        TempFolder::WriteBytes(companion, "x");
        ::chmod(companion.c_str(), 0);
    }
    // The group is given up before the user, because the right to change it goes with root. The
    // exit codes tell the steps apart: 10 could not change user, 11 the store claims to be
    // persistent, 12 the value was not read, 13 a log line is absent.
    const int status = InChild([&] {
        // Root opens anything: the one who may not is another user.
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 10;
        CapturedLog log;
        auto store = OpenFile();
        if (store->IsPersistent()) return 11;
        if (store->GetInt("TotalCurrencyKey", 0) != 1234) return 12;
        if (!log.Has(LogLevel::Error, {"passes its check"}) || !log.Has(LogLevel::Error, {"in memory only"}))
            return 13;
        store->SetInt("TotalCurrencyKey", 5); // this run only
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    for (const std::string& name : folder.Names())
        EXPECT_FALSE(IsAsideName(name)) << name;
    // Removing a file needs rights on its folder, not on the file, so mode 0 does not matter here.
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
    // Still 1234: the 5 set by the child stayed in its memory.
    EXPECT_EQ(OpenFile()->GetInt("TotalCurrencyKey", 0), 1234);
}

TEST_F(PreferenceStoreTest, AStoreThatCannotBeOpenedKeepsValuesInMemory) {
    // Two different obstacles: a path whose folder does not exist, and a path that is itself a
    // folder. In both the store works from memory and says so.
    std::filesystem::path inMissingFolder = folder / "missing" / "prefs.sqlite3";
    std::filesystem::path aFolder = folder / "a-folder";
    std::filesystem::create_directory(aFolder);
    for (const auto& path : {inMissingFolder, aFolder}) {
        SCOPED_TRACE(path.string());
        CapturedLog log;
        auto store = PreferenceStore::Open(path);
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(log.Has(LogLevel::Error, {"cannot be opened", "in memory"}));
        store->SetInt("k", 4);
        EXPECT_EQ(store->GetInt("k", 0), 4);
    }
    // Opening a store does not create folders on the way to it.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    EXPECT_TRUE(std::filesystem::is_directory(aFolder)); // never renamed aside
}

TEST_F(PreferenceStoreTest, AFailedWriteIsLoggedAndTheGameGoesOn) {
    OpenFile()->SetInt("kept", 1);
    int status = InChild([&] {
        CapturedLog log;
        auto store = OpenFile();
        // The disk "fills up": no file may grow past 64 KiB.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        // Only the soft limit is lowered; the hard one is kept, so the child may raise the soft
        // limit again later.
        rlimit small = old;
        small.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        // 1 MiB against a limit of 64 KiB, so this write cannot fit.
        const std::string big(1 << 20, 'x');
        store->SetString("big", big);
        if (!log.Has(LogLevel::Error, {"could not write", "big"})) return 10;
        if (store->GetString("big") != big) return 11; // still there for this run
        setrlimit(RLIMIT_FSIZE, &old);
        // Counted once there is room again: the next write must go through without another error,
        // so a failed write may not leave the store stuck.
        int errorsBefore = log.Count(LogLevel::Error);
        store->SetInt("after", 2);
        if (log.Count(LogLevel::Error) != errorsBefore) return 12;
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    ASSERT_EQ(WEXITSTATUS(status), 0);
    auto store = OpenFile();
    EXPECT_EQ(store->GetInt("kept", 0), 1);
    EXPECT_EQ(store->GetInt("after", 0), 2);
    // The value that could not be written was kept for the child's run only, while the keys
    // written before and after it are in the file.
    EXPECT_FALSE(store->HasKey("big"));
}

TEST_F(PreferenceStoreTest, EveryWriteIsTraced) {
    std::filesystem::path traceFile = folder / "trace.jsonl";
    ASSERT_TRUE(Trace::Open(traceFile.string()));
    {
        auto store = OpenFile();
        store->SetInt("KEY_VICTORY", 3);
        store->SetFloat("volume", 0.3f);
        store->SetString("KEY_PlayerName", "Ann");
        store->DeleteKey("volume");
        store->DeleteAll();
    }
    // Closed before the file is read, so every record is in it.
    Trace::Close();
    std::vector<nlohmann::json> records;
    std::ifstream in(traceFile);
    for (std::string line; std::getline(in, line);) {
        auto record = nlohmann::json::parse(line);
        // Other kinds of record may be in the trace and are passed over. Frame and time differ
        // from run to run, so they are taken out before comparing.
        if (record["type"] == "pref" || record["type"] == "pref_delete") {
            record.erase("frame");
            record.erase("time");
            records.push_back(record);
        }
    }
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].dump(), R"({"key":"KEY_VICTORY","type":"pref","value":3,"valueType":"int"})");
    // The float is traced with its short digits, 0.3, and not as the double 0.30000001192092896 it
    // widens to.
    EXPECT_EQ(records[1].dump(), R"({"key":"volume","type":"pref","value":0.3,"valueType":"float"})");
    EXPECT_EQ(records[2].dump(),
              R"({"key":"KEY_PlayerName","type":"pref","value":"Ann","valueType":"string"})");
    EXPECT_EQ(records[3].dump(), R"({"key":"volume","type":"pref_delete"})");
    // DeleteAll() gives one record for everything, not one for each key.
    EXPECT_EQ(records[4].dump(), R"({"all":true,"type":"pref_delete"})");
}

TEST_F(PreferenceStoreTest, WorldsOnSeveralThreadsKeepToTheirOwnFiles) {
    constexpr int worlds = 4;
    std::vector<std::thread> threads;
    for (int w = 0; w < worlds; ++w) {
        // The number is captured by value, because the loop changes its own while the threads run.
        threads.emplace_back([this, w] {
            auto store = PreferenceStore::Open(folder / ("world" + std::to_string(w) + ".sqlite3"));
            PreferenceStore::SetCurrent(store.get());
            for (int i = 0; i < 200; ++i) {
                // Each round reads the total and adds w + 1, so a value from another world's store
                // would spoil the sum: world 2 ends at 200 * 3 = 600.
                PlayerPrefs::SetInt("TotalCurrencyKey", PlayerPrefs::GetInt("TotalCurrencyKey", 0) + w + 1);
            }
            PlayerPrefs::SetString("KEY_PlayerName", "world " + std::to_string(w));
            // Cleared while the store still exists; it is closed when the lambda ends.
            PreferenceStore::SetCurrent(nullptr);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int w = 0; w < worlds; ++w) {
        auto store = PreferenceStore::Open(folder / ("world" + std::to_string(w) + ".sqlite3"));
        EXPECT_EQ(store->GetInt("TotalCurrencyKey", 0), 200 * (w + 1));
        EXPECT_EQ(store->GetString("KEY_PlayerName"), "world " + std::to_string(w));
    }
}

TEST(PreferenceStoreCurrentTest, EachThreadHasItsOwnCurrentStore) {
    auto mine = PreferenceStore::OpenInMemory();
    PreferenceStore::SetCurrent(mine.get());
    PlayerPrefs::SetInt("TotalCurrencyKey", 50);
    EXPECT_EQ(mine->GetInt("TotalCurrencyKey", 0), 50);

    std::thread other([] {
        // Nothing opened here: a store in memory of this thread's own.
        EXPECT_FALSE(PlayerPrefs::HasKey("TotalCurrencyKey"));
        // Goes to the thread's own store in memory, as the 50 read after the join shows.
        PlayerPrefs::SetInt("TotalCurrencyKey", 7);
        EXPECT_EQ(PlayerPrefs::GetInt("TotalCurrencyKey", 0), 7);
        auto theirs = PreferenceStore::OpenInMemory();
        // Takes the place of the store this thread had by itself, so the 7 written there is no
        // longer seen.
        PreferenceStore::SetCurrent(theirs.get());
        EXPECT_FALSE(PlayerPrefs::HasKey("TotalCurrencyKey"));
    });
    other.join();
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCurrencyKey", 0), 50);

    mine.reset(); // clears itself as current
    // No store is set on this thread any more, so the default comes back and not the 50 of the
    // store just destroyed.
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCurrencyKey", -1), -1);
    PreferenceStore::SetCurrent(nullptr);
}

TEST(PlayerPrefsTest, ForwardsEveryCallToTheCurrentStore) {
    auto store = PreferenceStore::OpenInMemory();
    PreferenceStore::SetCurrent(store.get());
    PlayerPrefs::SetInt("i", 1);
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetString("s", "x");
    EXPECT_EQ(store->GetInt("i", 0), 1);
    EXPECT_EQ(store->GetFloat("f", 0), 1.5f);
    EXPECT_EQ(store->GetString("s"), "x");
    // Written the other way round, straight into the store, to show that PlayerPrefs keeps no copy
    // that could go out of date.
    store->SetInt("back", 8);
    EXPECT_EQ(PlayerPrefs::GetInt("back", 0), 8);
    EXPECT_EQ(PlayerPrefs::GetFloat("f", 0), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("s", "d"), "x");
    EXPECT_EQ(PlayerPrefs::GetString("none", "d"), "d");
    PlayerPrefs::DeleteKey("i");
    EXPECT_FALSE(store->HasKey("i"));
    EXPECT_TRUE(PlayerPrefs::HasKey("f"));
    // Saving succeeds for a store in memory too, though it has no file.
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store->HasKey("f"));
    PreferenceStore::SetCurrent(nullptr);
}

} // namespace
} // namespace ps
