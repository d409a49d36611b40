#pragma once
// The preference store: every counter, flag and setting of the game, by key. Each key
// keeps the type it was last written with; reading it as another type gives the default.
// A write is on the disk's side of the process once the call returns, so killing the
// game right after loses nothing. One store per game world, used from the world's thread.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace ps {

class DataFolder;

class PreferenceStore {
  public:
    static constexpr std::string_view FileName = "prefs.sqlite3";

    // Opens or creates the store file. A file that is not a usable store (not a database,
    // failing its check, another layout) is logged, renamed to "<file>.corrupt-YYYYMMDD-HHMMSS"
    // and replaced by an empty store. Anything but a file where SQLite keeps its companions
    // ("-wal", "-shm", "-journal": a folder, a FIFO) is moved to "<it>.blocked-YYYYMMDD-HHMMSS"
    // first. A store that passes its check is never set aside: when it still will not open, its
    // values are read and this run keeps its changes in memory. Never null: when no file can be used, the
    // store keeps its values in memory for this run (IsPersistent() is false).
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& path);
    // The store file of a data folder (FileName inside it).
    static std::unique_ptr<PreferenceStore> OpenIn(const DataFolder& folder);
    static std::unique_ptr<PreferenceStore> OpenInMemory();

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // A write the file refuses (disk full, read-only) is logged; the value still holds for
    // the rest of the run.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes already survive a killed process; Save also makes them survive a power cut.
    bool Save();

    // The writes made while one lives reach the file together when it ends: a process killed
    // before that keeps none of them, one killed after keeps them all (a payment and what it
    // bought). Reads see every write at once. Transactions nest; the outermost one commits.
    class Transaction {
      public:
        explicit Transaction(PreferenceStore& store = Current());
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

      private:
        PreferenceStore& store;
    };

    bool IsPersistent() const { return db != nullptr; }
    // Nothing of this run is lost: no file that should hold the store was refused, it is not
    // read-only, and no write failed (a store opened in memory on purpose keeps what it was
    // asked to).
    bool KeepsChanges() const { return !fileRefused && !readOnly && writeFailures == 0; }
    const std::filesystem::path& Path() const { return path; }

    // This thread's store; an in-memory one (made on first use) when none was set, so
    // code that runs without a store never crashes.
    static PreferenceStore& Current();
    // This run's progress is kept: the thread's data folder takes files and its store keeps
    // its changes.
    static bool ProgressKept();
    // The store must outlive its time as current; nullptr clears it. A store destroyed on
    // the thread where it is current clears itself.
    static void SetCurrent(PreferenceStore* store);

  private:
    using Value = std::variant<int, float, std::string>; // index = the type column
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    enum class OpenResult { Ok, Unusable, Failed };

    PreferenceStore() = default;
    OpenResult TryOpen(std::string& problem);
    OpenResult CheckAndPrepare(std::string& problem);
    // The quick check and the table's layout; layout is the table's columns ("" with no table).
    static OpenResult Verify(sqlite3* db, std::string& problem, std::string& layout);
    static sqlite3* OpenFileAlone(const std::filesystem::path& path);
    bool OpenSoundFileAlone(const std::string& problem);
    // False when one could not be moved.
    static bool MoveCompanionsAside(const std::filesystem::path& path);
    void LoadValues();
    void CloseDatabase();
    static bool SetAside(const std::filesystem::path& path);
    void Put(std::string_view key, Value value);
    bool WriteRow(std::string_view key, const Value& value);
    bool Run(sqlite3_stmt* statement, std::string_view what);
    void BeginTransaction();
    void EndTransaction();

    std::filesystem::path path;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsertStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
    sqlite3_stmt* deleteAllStatement = nullptr;
    bool walMode = false;
    int transactionDepth = 0;
    bool transactionOpen = false; // the file's transaction (none when BEGIN failed)
    bool readOnly = false;
    bool fileRefused = false;
    int writeFailures = 0;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values;
};

} // namespace ps
