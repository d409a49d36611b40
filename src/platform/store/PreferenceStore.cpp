#include "platform/store/PreferenceStore.h"

#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/store/DataFolder.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <system_error>
#include <vector>

namespace ps {
namespace {

// These numbers are stored in the type column and must match the order of alternatives in Value,
// because WriteRow saves value.index() and LoadValues compares with these constants. Reordering
// the variant would make existing files load wrongly. TypeNames is indexed the same way.
constexpr int TypeInt = 0;
constexpr int TypeFloat = 1;
constexpr int TypeString = 2;
constexpr const char* TypeNames[] = {"int", "float", "string"};

// A world waits this long for another connection to the same file before a write fails.
constexpr int BusyTimeoutMs = 2000;

// Borrowed pointer, whereas fallbackStore owns its store. Keeping them apart means that clearing
// the current store brings back the same fallback with the values it already held.
thread_local PreferenceStore* currentStore = nullptr;
thread_local std::unique_ptr<PreferenceStore> fallbackStore;

// sqlite3_bind_text binds NULL for a null pointer, which an empty string_view may carry.
const char* TextData(std::string_view text) {
    return text.data() != nullptr ? text.data() : "";
}

// 0.3f written as 0.3 in the trace, not as the double 0.30000001192092896.
nlohmann::json FloatJson(float value) {
    // JSON has no NaN or infinity, so these appear as null.
    if (!std::isfinite(value)) return nullptr;
    char buffer[32];
    // to_chars gives the shortest digits that still identify the float, and strtod reads them as
    // the nearest double. It writes no terminating NUL, hence the std::string built from the
    // range.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return static_cast<double>(value);
    return std::strtod(std::string(buffer, end).c_str(), nullptr);
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills a local struct; plain localtime uses a shared one that worlds on other
    // threads could overwrite.
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    // make_unique cannot reach the private constructor, so new is called here.
    return std::unique_ptr<PreferenceStore>(new PreferenceStore());
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenIn(const DataFolder& folder) {
    // A folder that refuses files cannot hold the store either; the run says so once.
    if (folder.IsSet() && !folder.Writable()) {
        auto store = OpenInMemory();
        store->fileRefused = true;
        return store;
    }
    if (auto file = folder.PathOf(FileName)) return Open(*file);
    Log::Error("the preference store has no data folder; this run keeps preferences in memory only");
    auto store = OpenInMemory();
    store->fileRefused = true;
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& path) {
    auto store = std::unique_ptr<PreferenceStore>(new PreferenceStore());
    store->path = path;
    std::string problem;
    // SQLite would open a FIFO in a companion's place and wait on it for ever; a folder there
    // fails the open. Neither is ever a companion of ours, so it goes before anything is read;
    // one that will not move leaves only the database file itself to read.
    const bool companionsClear = MoveCompanionsAside(path);
    OpenResult result = OpenResult::Failed;
    if (companionsClear)
        result = store->TryOpen(problem);
    else
        problem = "a companion file that is not a file is in the way";
    if ((result == OpenResult::Unusable || !companionsClear) && store->OpenSoundFileAlone(problem))
        return store;
    if (result == OpenResult::Unusable) {
        Log::Error("the preference store {} is unusable ({}); it is set aside and an empty store started",
                   path.string(), problem);
        if (SetAside(path))
            result = store->TryOpen(problem);
        else
            problem = "it cannot be set aside";
    }
    if (result != OpenResult::Ok) {
        Log::Error("the preference store {} cannot be opened ({}); this run keeps preferences in memory only",
                   path.string(), problem);
        store->CloseDatabase();
        store->values.clear();
        store->fileRefused = true;
    }
    return store;
}

PreferenceStore::OpenResult PreferenceStore::TryOpen(std::string& problem) {
    CloseDatabase();
    values.clear();
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    OpenResult result = OpenResult::Ok;
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and the handle carries the
        // detailed message. It must still be closed, which the CloseDatabase call at the end does.
        problem = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        result = OpenResult::Failed;
    } else {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, BusyTimeoutMs);
        result = CheckAndPrepare(problem);
        // Read before CloseDatabase, because the code lives in the connection.
        rc = sqlite3_extended_errcode(db);
    }
    if (result == OpenResult::Failed) {
        // Not a database or damaged: the file is ours and useless. A file that the system
        // will not open is no better. Busy, out of memory and the like say nothing about it.
        int primary = rc & 0xff;
        // The mask strips the extended part: SQLITE_IOERR_READ is 266, and 266 & 0xff is 10,
        // SQLITE_IOERR. The regular-file test separates a bad file from a bad place: if the folder
        // is missing, SQLite reports SQLITE_CANTOPEN, no file exists, and the result stays Failed.
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ||
            ((primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) && IsRegularFile(path))) {
            result = OpenResult::Unusable;
        }
    }
    if (result != OpenResult::Ok) CloseDatabase();
    return result;
}

PreferenceStore::OpenResult PreferenceStore::Verify(sqlite3* db, std::string& problem, std::string& layout) {
    auto fail = [&](OpenResult result) {
        problem = sqlite3_errmsg(db);
        return result;
    };
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
        return fail(OpenResult::Failed);
    }
    std::string verdict;
    int rc;
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
        const unsigned char* line = sqlite3_column_text(check, 0);
        if (line != nullptr && verdict.size() < 300) verdict += reinterpret_cast<const char*>(line);
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_DONE) return fail(OpenResult::Failed);
    if (verdict != "ok") {
        problem = "integrity check: " + verdict;
        return OpenResult::Unusable;
    }

    // An existing table must be exactly ours; anything else is another program's file or a
    // damaged one, and guessing at its meaning would be worse than starting afresh. Checked
    // before anything is changed, so a file set aside keeps its bytes.
    sqlite3_stmt* columns = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", -1, &columns,
                           nullptr) != SQLITE_OK) {
        return fail(OpenResult::Failed);
    }
    layout.clear();
    while ((rc = sqlite3_step(columns)) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(columns, 0);
        layout += name != nullptr ? reinterpret_cast<const char*>(name) : "";
        layout += sqlite3_column_int(columns, 1) != 0 ? "*," : ",";
    }
    sqlite3_finalize(columns);
    if (rc != SQLITE_DONE) return fail(OpenResult::Failed);
    if (!layout.empty() && layout != "key*,type,value,") {
        problem = "the prefs table has the columns " + layout.substr(0, layout.size() - 1);
        return OpenResult::Unusable;
    }
    return OpenResult::Ok;
}

PreferenceStore::OpenResult PreferenceStore::CheckAndPrepare(std::string& problem) {
    auto fail = [&](OpenResult result) {
        problem = sqlite3_errmsg(db);
        return result;
    };
    std::string layout;
    if (const OpenResult verdict = Verify(db, problem, layout); verdict != OpenResult::Ok) return verdict;

    // WAL: a commit is one append to the log, and with synchronous=NORMAL that append has
    // reached the kernel when the call returns, which is what a killed process needs.
    // Checkpoints (and Save) sync the log to the disk for power cuts.
    sqlite3_stmt* mode = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &mode, nullptr) != SQLITE_OK) {
        return fail(OpenResult::Failed);
    }
    std::string journal;
    if (sqlite3_step(mode) == SQLITE_ROW && sqlite3_column_text(mode, 0) != nullptr) {
        journal = reinterpret_cast<const char*>(sqlite3_column_text(mode, 0));
    }
    sqlite3_finalize(mode);
    walMode = journal == "wal";
    if (!walMode) {
        Log::Warning("the preference store {} cannot use a write-ahead log (journal mode \"{}\"); "
                     "writes are synced one by one",
                     path.string(), journal);
    }
    const char* synchronous = walMode ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
    if (sqlite3_exec(db, synchronous, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(OpenResult::Failed);

    if (layout.empty() &&
        sqlite3_exec(db,
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                     "WITHOUT ROWID",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail(OpenResult::Failed);
    }

    if (sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1,
                           SQLITE_PREPARE_PERSISTENT, &upsertStatement, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                           &deleteStatement, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &deleteAllStatement,
                           nullptr) != SQLITE_OK) {
        return fail(OpenResult::Failed);
    }
    readOnly = sqlite3_db_readonly(db, "main") == 1;
    if (readOnly) {
        Log::Error("the preference store {} is read-only; changes of this run will not be kept",
                   path.string());
    }
    LoadValues();
    return OpenResult::Ok;
}

// Reads are served from memory: the store is small and read far more often than written.
void PreferenceStore::LoadValues() {
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &all, nullptr) != SQLITE_OK) return;
    int rc;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
        // The byte count is taken after the text call, as SQLite advises, and keeps keys that
        // contain a NUL whole.
        std::string key(keyText != nullptr ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(all, 0)));
        int type = sqlite3_column_int(all, 1);
        int storage = sqlite3_column_type(all, 2);
        // Both the type tag and the storage class must fit. A stored 3000000000 is beyond int, so
        // it skips the emplace and reaches the warning below. The key is moved only in branches
        // that continue, so the warning can still print it.
        if (type == TypeInt && storage == SQLITE_INTEGER) {
            sqlite3_int64 number = sqlite3_column_int64(all, 2);
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                values.emplace(std::move(key), static_cast<int>(number));
                continue;
            }
        } else if (type == TypeFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            // Widening a float to double is exact, so this cast gives back the float that WriteRow
            // stored.
            values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(all, 2)));
            continue;
        } else if (type == TypeFloat && storage == SQLITE_NULL) {
            // SQLite keeps a NaN as NULL.
            values.emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
            continue;
        } else if (type == TypeString && storage == SQLITE_TEXT) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(all, 2));
            values.emplace(std::move(key), std::string(text != nullptr ? text : "",
                                                       static_cast<size_t>(sqlite3_column_bytes(all, 2))));
            continue;
        }
        Log::Warning("the preference store {} holds an unreadable value for \"{}\" (type {}); it reads as "
                     "its default",
                     path.string(), key, type);
    }
    // Rows read before the error stay in the map, and the store remains open.
    if (rc != SQLITE_DONE) {
        Log::Error("the preference store {} could not be read whole: {}", path.string(), sqlite3_errmsg(db));
    }
    sqlite3_finalize(all);
}

void PreferenceStore::CloseDatabase() {
    sqlite3_finalize(upsertStatement);
    sqlite3_finalize(deleteStatement);
    sqlite3_finalize(deleteAllStatement);
    upsertStatement = deleteStatement = deleteAllStatement = nullptr;
    transactionOpen = false; // closing rolls an open one back
    if (db != nullptr) {
        if (sqlite3_close(db) != SQLITE_OK) {
            Log::Error("the preference store {} did not close cleanly: {}", path.string(),
                       sqlite3_errmsg(db));
            sqlite3_close_v2(db);
        }
        db = nullptr;
    }
}

// The database file by itself, as a reader that never touches its companions: immutable, so
// SQLite opens no -wal, -shm or -journal file beside it.
sqlite3* PreferenceStore::OpenFileAlone(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const char c : path.string()) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    uri += "?mode=ro&immutable=1";
    sqlite3* alone = nullptr;
    if (sqlite3_open_v2(uri.c_str(), &alone, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        sqlite3_close(alone);
        return nullptr;
    }
    return alone;
}

// A companion that cannot be used (one the system will not let us write) makes an open fail
// just as a damaged file does; only the database's own check tells them apart.
bool PreferenceStore::OpenSoundFileAlone(const std::string& problem) {
    sqlite3* alone = OpenFileAlone(path);
    if (alone == nullptr) return false;
    std::string verdict, layout;
    const bool sound = Verify(alone, verdict, layout) == OpenResult::Ok;
    sqlite3_close(alone);
    if (!sound) return false;

    Log::Error("the preference store {} passes its check but cannot be opened ({}); it is kept",
               path.string(), problem);
    // Nothing is lost: this run starts from the stored values and keeps its changes in memory.
    CloseDatabase();
    values.clear();
    db = OpenFileAlone(path);
    if (db != nullptr) LoadValues();
    sqlite3_close(db);
    db = nullptr;
    Log::Error("the preference store {} is read as it stands; this run keeps its changes in memory only",
               path.string());
    return true;
}

bool PreferenceStore::MoveCompanionsAside(const std::filesystem::path& path) {
    bool clear = true;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string side = path.string() + suffix;
        struct stat info {};
        if (::lstat(side.c_str(), &info) != 0 || S_ISREG(info.st_mode)) continue;
        const std::string aside = side + ".blocked-" + TimeStamp();
        if (::rename(side.c_str(), aside.c_str()) != 0) {
            Log::Error("cannot rename {} to {}: {}", side, aside, std::system_category().message(errno));
            clear = false;
            continue;
        }
        Log::Error("{} is not a file and would keep the preference store from opening; it was moved to {}",
                   side, aside);
    }
    return clear;
}

bool PreferenceStore::SetAside(const std::filesystem::path& path) {
    std::string base = path.string() + ".corrupt-" + TimeStamp();
    std::string aside = base;
    std::error_code error;
    // The stamp is exact to the second, so a second file set aside within the same second gets the
    // suffix "-2".
    for (int n = 2; std::filesystem::exists(aside, error) && n < 100; ++n)
        aside = base + "-" + std::to_string(n);
    // The main file moves first; if that fails, its side files are left beside it. TryOpen has
    // closed the connection by then.
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        Log::Error("cannot rename {} to {}: {}", path.string(), aside, std::system_category().message(errno));
        return false;
    }
    // A left-over log or journal would be replayed into the new file: it goes with the old one.
    for (const char* suffix : {"-wal", "-journal"}) {
        // The suffix goes after the new name, so SQLite still pairs the log with the database if
        // the kept file is opened.
        std::string side = path.string() + suffix;
        if (IsRegularFile(side)) ::rename(side.c_str(), (aside + suffix).c_str());
    }
    ::unlink((path.string() + "-shm").c_str());
    Log::Error("the unusable preference store was kept as {}", aside);
    return true;
}

PreferenceStore::~PreferenceStore() {
    if (currentStore == this) currentStore = nullptr;
    CloseDatabase();
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    // KeyHash and equal_to<> are transparent, so the lookup takes the string_view without building
    // a std::string.
    auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const float* value = std::get_if<float>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto found = values.find(key);
    if (found != values.end()) {
        if (const std::string* value = std::get_if<std::string>(&found->second)) return *value;
    }
    return std::string(defaultValue);
}

// True for a key of whatever type, so HasKey can be true while GetInt returns its default because
// the key holds a string.
bool PreferenceStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

// The row is written first, and the trace records the change only if that worked or there is no
// file. The map is updated either way, so this run sees the new value. The trace has to read value
// before it is moved into the map.
void PreferenceStore::Put(std::string_view key, Value value) {
    bool written = db == nullptr || WriteRow(key, value);
    if (written && Trace::Enabled()) {
        nlohmann::json shown;
        if (const int* number = std::get_if<int>(&value))
            shown = *number;
        else if (const float* real = std::get_if<float>(&value))
            shown = FloatJson(*real);
        else
            shown = std::get<std::string>(value);
        // "valueType", not "type": the trace line's own "type" is "pref".
        Trace::Record("pref",
                      {{"key", std::string(key)}, {"valueType", TypeNames[value.index()]}, {"value", shown}});
    }
    auto found = values.find(key);
    if (found != values.end())
        found->second = std::move(value);
    else
        values.emplace(std::string(key), std::move(value));
}

bool PreferenceStore::WriteRow(std::string_view key, const Value& value) {
    sqlite3_stmt* s = upsertStatement;
    // SQLITE_STATIC makes SQLite keep the pointers without copying. Key and value must therefore
    // stay alive until Run has stepped the statement and cleared its bindings, which is why Run is
    // called before returning.
    sqlite3_bind_text(s, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(s, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(s, 3, *real);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return Run(s, key);
}

bool PreferenceStore::Run(sqlite3_stmt* statement, std::string_view what) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return true;
    // The first failure is worth an error; the run says once that progress is not kept, so
    // the next ones are details.
    Log::Write(writeFailures++ == 0 ? LogLevel::Error : LogLevel::Debug,
               fmt::format("the preference store {} could not write \"{}\": {}", path.string(), what,
                           sqlite3_errstr(rc)));
    return false;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    bool written = true;
    if (db != nullptr) {
        // Runs even if the map lacks the key, so a row that LoadValues skipped as unreadable can
        // still be removed.
        sqlite3_bind_text(deleteStatement, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
        written = Run(deleteStatement, key);
    }
    auto found = values.find(key);
    // Erased from memory even if the file refused, in which case the row is still there to be
    // loaded at the next open.
    if (found != values.end()) values.erase(found);
    if (written && Trace::Enabled()) Trace::Record("pref_delete", {{"key", std::string(key)}});
}

void PreferenceStore::DeleteAll() {
    bool written = db == nullptr || Run(deleteAllStatement, "all keys");
    values.clear();
    if (written && Trace::Enabled()) Trace::Record("pref_delete", {{"all", true}});
}

bool PreferenceStore::Save() {
    // Nothing to flush in memory, and without the write-ahead log each commit was already synced.
    if (db == nullptr || !walMode) return true;
    int logFrames = 0;
    int copied = 0;
    // A passive checkpoint does not wait for other connections to finish, so the busy timeout does
    // not delay it. The null name covers all attached databases.
    int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copied);
    if (rc != SQLITE_OK) {
        Log::Error("the preference store {} could not be flushed: {}", path.string(), sqlite3_errstr(rc));
        return false;
    }
    return true;
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store(store) {
    store.BeginTransaction();
}

PreferenceStore::Transaction::~Transaction() {
    store.EndTransaction();
}

void PreferenceStore::BeginTransaction() {
    if (transactionDepth++ > 0 || db == nullptr) return;
    // IMMEDIATE: the write lock is taken now (waiting for it as any write does), so the commit
    // cannot find the file taken by another connection.
    char* message = nullptr;
    transactionOpen = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, &message) == SQLITE_OK;
    if (!transactionOpen)
        Log::Error("the preference store {} could not start a transaction ({}); its writes go one by one",
                   path.string(), message != nullptr ? message : "unknown error");
    sqlite3_free(message);
}

void PreferenceStore::EndTransaction() {
    if (transactionDepth == 0 || --transactionDepth > 0 || !transactionOpen) return;
    transactionOpen = false;
    if (db == nullptr) return;
    char* message = nullptr;
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, &message) != SQLITE_OK) {
        Log::Error(
            "the preference store {} could not write a transaction ({}); its values hold for this run only",
            path.string(), message != nullptr ? message : "unknown error");
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_free(message);
}

bool PreferenceStore::ProgressKept() {
    return DataFolder::Current().Writable() && Current().KeepsChanges();
}

PreferenceStore& PreferenceStore::Current() {
    if (currentStore != nullptr) return *currentStore;
    // Made once per thread and kept until the thread ends, so values set without a store last
    // across calls.
    if (!fallbackStore) {
        Log::Debug("no preference store is open on this thread; using one in memory");
        fallbackStore = OpenInMemory();
    }
    return *fallbackStore;
}

void PreferenceStore::SetCurrent(PreferenceStore* store) {
    currentStore = store;
}

} // namespace ps
