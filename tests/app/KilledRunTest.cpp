// Headless runs killed (SIGKILL) at random instants, one after the other on one data folder:
// after every kill the store passes its integrity check and holds exactly what the run's trace
// says it wrote (but for the one write that may have been on its way when the kill came), no
// counter has gone backwards, every save file still reads and nothing was set aside.
//
// The instants come from the run's own progress, never from a clock: before it has written
// anything, after a number of trace lines, right after a preference write (writes come in bursts,
// so the next one is likely under way), or in the middle of a line. PAIRSIEGE_KILLS sets the
// number of kills (scripts/soak runs a thousand), PAIRSIEGE_KILL_SEED the seed of the instants.
#include "ChildProcess.h"
#include "ads/MonetizationManager.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "rewards/MysteryManager.h"
#include "shop/DictionaryToJson.h"
#include "shop/ShopCategoryItem.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <charconv>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>

namespace ps::test {
namespace {

// Every preference as one comparable text: "i:12", "f:0.5", "f:nan", "s:text".
using Prefs = std::map<std::string, std::string>;

std::string FloatText(double value) {
    if (value != value) return "f:nan";
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value)).ptr;
    return "f:" + std::string(buffer, end);
}

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// One run of the game with its trace on a pipe (fd 3), killed when the test decides.
class KilledRun {
  public:
    KilledRun(const std::filesystem::path& data, std::uint64_t seed) {
        int trace[2];
        if (pipe2(trace, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        // A small pipe keeps the run close behind what the test has read.
        fcntl(trace[0], F_SETPIPE_SZ, 4096);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, trace[1], 3);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string binary = ChildProcess::BinaryPath();
        std::vector<std::string> words = {binary,       "--headless",  "--human-bot", "perfect",
                                          "--data-dir", data.string(), "--seed",      std::to_string(seed),
                                          "--trace",    "/dev/fd/3",   "--matches",   "100000"};
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(trace[1]);
        fd = trace[0];
        if (spawned != 0) throw std::runtime_error("cannot start " + binary);
    }
    ~KilledRun() {
        if (pid > 0) Kill();
        if (fd >= 0) close(fd);
    }
    KilledRun(const KilledRun&) = delete;
    KilledRun& operator=(const KilledRun&) = delete;

    // Reads on until `enough` says so (given every complete line) or the trace ends; false when
    // the run ended or went silent for half a minute on its own.
    template <class Enough> bool ReadUntil(Enough enough) {
        for (;;) {
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
                std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                ++lineCount;
                Take(line);
                if (enough(line)) return true;
            }
            if (enough(std::string_view{})) return true;
            if (!ReadSome(30000)) return false;
        }
    }
    // Reads until at least `bytes` more bytes arrived (the kill then falls inside a line).
    bool ReadBytes(std::size_t bytes) {
        const std::size_t target = received + bytes;
        while (received < target)
            if (!ReadSome(30000)) return false;
        return true;
    }

    // SIGKILL, then every record the run had handed to the pipe before it died.
    void Kill() {
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        while (ReadSome(30000)) {
        }
        ReadUntil([](std::string_view) { return false; });
    }

    // The preference writes in the order the trace shows them, applied to `prefs`.
    void ApplyWrites(Prefs& prefs) const {
        for (const auto& [key, value] : writes) {
            if (value)
                prefs[key] = *value;
            else if (key.empty())
                prefs.clear();
            else
                prefs.erase(key);
        }
    }
    std::size_t Lines() const { return lineCount; }
    std::size_t Writes() const { return writes.size(); }

  private:
    bool ReadSome(int timeoutMs) {
        if (fd < 0) return false;
        pollfd polled{fd, POLLIN, 0};
        if (poll(&polled, 1, timeoutMs) <= 0) return false;
        char buffer[4096];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            close(fd);
            fd = -1;
            return false;
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        received += static_cast<std::size_t>(n);
        return true;
    }
    void Take(const std::string& line) {
        const auto record = nlohmann::json::parse(line, nullptr, false);
        if (!record.is_object()) return;
        const std::string type = record.value("type", "");
        if (type == "pref") {
            const std::string valueType = record.value("valueType", "");
            const nlohmann::json& value = record["value"];
            std::string text;
            if (valueType == "int")
                text = "i:" + std::to_string(value.get<long long>());
            else if (valueType == "float")
                text = value.is_null() ? "f:nan" : FloatText(value.get<double>());
            else
                text = "s:" + value.get<std::string>();
            writes.emplace_back(record.value("key", ""), text);
        } else if (type == "pref_delete") {
            writes.emplace_back(record.value("all", false) ? "" : record.value("key", ""), std::nullopt);
        }
    }

    pid_t pid = -1;
    int fd = -1;
    std::string pending;
    std::size_t received = 0;
    std::size_t lineCount = 0;
    std::vector<std::pair<std::string, std::optional<std::string>>> writes;
};

// The store as the next run will find it, checked whole. The connection leaves the write-ahead
// log as the kill left it, so the next run recovers it itself.
Prefs ReadStore(const std::filesystem::path& file) {
    Prefs prefs;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "the store does not open: " << sqlite3_errmsg(db);
        sqlite3_close(db);
        return prefs;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    std::string verdict;
    while (sqlite3_step(check) == SQLITE_ROW)
        verdict += reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
    EXPECT_EQ(verdict, "ok") << "integrity check of the store";
    sqlite3_stmt* all = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &all, nullptr);
    while (sqlite3_step(all) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
        switch (sqlite3_column_int(all, 1)) {
        case 0:
            prefs[key] = "i:" + std::to_string(sqlite3_column_int64(all, 2));
            break;
        case 1:
            prefs[key] = sqlite3_column_type(all, 2) == SQLITE_NULL
                             ? "f:nan"
                             : FloatText(sqlite3_column_double(all, 2));
            break;
        default:
            prefs[key] = std::string("s:") + reinterpret_cast<const char*>(sqlite3_column_text(all, 2));
            break;
        }
    }
    sqlite3_finalize(all);
    sqlite3_close(db);
    return prefs;
}

std::vector<std::string> Differences(const Prefs& expected, const Prefs& actual) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : expected)
        if (auto it = actual.find(key); it == actual.end() || it->second != value) keys.push_back(key);
    for (const auto& [key, value] : actual)
        if (!expected.contains(key)) keys.push_back(key);
    return keys;
}

std::string Describe(const std::vector<std::string>& keys, const Prefs& expected, const Prefs& actual) {
    std::ostringstream out;
    for (const std::string& key : keys) {
        auto e = expected.find(key), a = actual.find(key);
        out << "\n  " << key << ": traced " << (e != expected.end() ? e->second : "(none)") << ", stored "
            << (a != actual.end() ? a->second : "(none)");
    }
    return out.str();
}

// Counters that only ever grow in play.
const std::string_view Counters[] = {
    MonetizationManager::SessionCountKey,
    GameManager::Key_PlayerStart,
    GameManager::KEY_VICTORY,
    GameManager::KEY_LOOSE,
    LevelManager::Key_CurrentLevel,
    MonetizationManager::InterstitialCountKey,
    MonetizationManager::RewardedCountKey,
    MonetizationManager::RewardedWatchedCountKey,
    MysteryManager::LAST_GIFT_INDEX_COUNT,
};

long long Counter(const Prefs& prefs, std::string_view key) {
    const auto it = prefs.find(std::string(key));
    return it == prefs.end() ? 0 : std::strtoll(it->second.c_str() + 2, nullptr, 10);
}

// Every file the game saves beside the store reads back; nothing was set aside as damaged.
void CheckSaveFiles(const TempFolder& data) {
    for (const std::string& name : data.Names()) {
        const std::filesystem::path path = data / name;
        EXPECT_EQ(name.find(".corrupt"), std::string::npos) << "the game set " << name << " aside";
        if (const auto category = ShopCategoryItemFromName(name)) {
            const std::string text = TempFolder::ReadBytes(path);
            for (ShopCategoryItem c :
                 {ShopCategoryItem::HAT, ShopCategoryItem::ANIMATION, ShopCategoryItem::COLOR}) {
                const auto id = SavedIdIn(text, c);
                EXPECT_TRUE(id && !id->empty())
                    << "equip save file " << name << " has no item of " << EnumName(c) << ": " << text;
            }
        } else if (name.starts_with("Timer_")) {
            EXPECT_TRUE(nlohmann::json::accept(TempFolder::ReadBytes(path))) << name;
        } else if (name.ends_with(".jsonl")) {
            std::istringstream lines(TempFolder::ReadBytes(path));
            int number = 0;
            for (std::string line; std::getline(lines, line);)
                EXPECT_TRUE(nlohmann::json::accept(line)) << name << " line " << ++number << ": " << line;
        }
    }
}

TEST(KilledRunTest, KillsAtRandomInstantsLoseNothingAndDamageNothing) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer build runs ten times slower and adds nothing to what a kill can break.
    const std::uint64_t kills = FromEnvironment("PAIRSIEGE_KILLS", 6);
#else
    const std::uint64_t kills = FromEnvironment("PAIRSIEGE_KILLS", 24);
#endif
    const std::uint64_t seed = FromEnvironment("PAIRSIEGE_KILL_SEED", 14);
    std::mt19937_64 random(seed);
    TempFolder data;
    const std::filesystem::path store = data / "prefs.sqlite3";
    Prefs before; // the store as the last check found it
    std::size_t lines = 0, writes = 0;

    for (std::uint64_t round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1) + " of " + std::to_string(kills) +
                     " (PAIRSIEGE_KILL_SEED=" + std::to_string(seed) + ")");
        KilledRun run(data.Path(), round + 1);
        bool running = true;
        switch (random() % 4) {
        case 0:
            break; // at once: opening the store, recovering the last kill's log
        case 1: {
            const std::size_t count = 1 + random() % 3000;
            running = run.ReadUntil([&](std::string_view) { return run.Lines() >= count; });
            break;
        }
        case 2: {
            const std::size_t count = 1 + random() % 60;
            running = run.ReadUntil([&](std::string_view line) {
                return run.Writes() >= count && line.find("\"type\":\"pref") != std::string_view::npos;
            });
            break;
        }
        default:
            running = run.ReadBytes(1 + random() % 200000);
            break;
        }
        ASSERT_TRUE(running) << "the run ended or went silent before it was killed";
        run.Kill();
        lines += run.Lines();
        writes += run.Writes();

        Prefs expected = before;
        run.ApplyWrites(expected);
        if (!std::filesystem::exists(store)) { // killed before the store was made
            EXPECT_TRUE(expected.empty());
            continue;
        }
        const Prefs after = ReadStore(store);
        // The write whose trace line the kill cut off is the only one the trace may not show.
        const auto different = Differences(expected, after);
        EXPECT_LE(different.size(), 1u)
            << "the store is not what the run wrote:" << Describe(different, expected, after);
        for (std::string_view counter : Counters)
            EXPECT_GE(Counter(after, counter), Counter(before, counter)) << counter << " went backwards";
        CheckSaveFiles(data);
        if (HasFailure()) return;
        before = after;
    }

    // And the game goes on from there.
    ChildProcess last({"--headless", "--human-bot", "perfect", "--data-dir", data.Path().string(), "--seed",
                       "99", "--matches", "1", "--log-level", "warning"});
    EXPECT_EQ(last.Finish(), 0) << last.Err();
    CheckSaveFiles(data);
    // One more game is counted, won or lost (even a perfect memory loses some).
    const Prefs end = ReadStore(store);
    EXPECT_GE(Counter(end, GameManager::KEY_VICTORY) + Counter(end, GameManager::KEY_LOOSE),
              Counter(before, GameManager::KEY_VICTORY) + Counter(before, GameManager::KEY_LOOSE) + 1);
    std::printf("%llu kills after %zu trace lines and %zu preference writes in all\n",
                static_cast<unsigned long long>(kills), lines, writes);
}

} // namespace
} // namespace ps::test
