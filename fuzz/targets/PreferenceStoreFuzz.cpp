// prefs_store: a damaged preference store. The first byte says what the rest is:
//   0: the store file's bytes, as a crash or a bad disk may leave them;
//   1: rows written into a store of the game's own layout (any key, type and stored value);
//   2: the same rows in a table of another layout (a column missing, added or renamed, ...).
// Rows are [type][storage][key length][key][value length][value] bytes. The store must open
// whatever it finds: never null, a file of its own layout that passes its check kept in place
// with every readable row, and a write made on a persistent store found after reopening.
#include "platform/store/PreferenceStore.h"
#include "targets/FuzzTargets.h"
#include "targets/FuzzWorld.h"

#include <sqlite3.h>

#include <cstring>
#include <limits>
#include <map>

namespace ps::fuzz {
namespace {

constexpr const char* OurLayout =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* OtherLayouts[] = {
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)", // with rowids
    "CREATE TABLE prefs(key TEXT, type INTEGER, value)",
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)",
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, value, extra)",
    "CREATE TABLE prefs(name TEXT PRIMARY KEY, type INTEGER, value)",
    "CREATE TABLE other(key TEXT PRIMARY KEY, type INTEGER, value); CREATE VIEW prefs AS SELECT * FROM other",
};

struct Row {
    int type;
    int storage; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
    std::string key;
    std::string value;
};

std::vector<Row> ReadRows(std::string_view bytes) {
    std::vector<Row> rows;
    auto take = [&](std::size_t count) {
        const std::string_view piece = bytes.substr(0, std::min(count, bytes.size()));
        bytes.remove_prefix(piece.size());
        return piece;
    };
    while (bytes.size() >= 3 && rows.size() < 64) {
        Row row;
        row.type = static_cast<signed char>(take(1)[0]) % 4;
        row.storage = 1 + static_cast<unsigned char>(take(1)[0]) % 5;
        row.key = take(static_cast<unsigned char>(take(1)[0]));
        row.value = take(bytes.empty() ? 0 : static_cast<unsigned char>(take(1)[0]));
        rows.push_back(std::move(row));
    }
    return rows;
}

void Bind(sqlite3_stmt* statement, int index, const Row& row) {
    const std::string& v = row.value;
    switch (row.storage) {
    case SQLITE_INTEGER: {
        std::int64_t number = 0;
        std::memcpy(&number, v.data(), std::min(v.size(), sizeof number));
        sqlite3_bind_int64(statement, index, number);
        break;
    }
    case SQLITE_FLOAT: {
        double real = 0;
        std::memcpy(&real, v.data(), std::min(v.size(), sizeof real));
        sqlite3_bind_double(statement, index, real);
        break;
    }
    case SQLITE_TEXT:
        sqlite3_bind_text(statement, index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        break;
    case SQLITE_BLOB:
        sqlite3_bind_blob(statement, index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        break;
    default:
        sqlite3_bind_null(statement, index);
        break;
    }
}

// The rows written through SQLite itself: a file that passes every check of the library.
void WriteStore(const std::filesystem::path& path, const char* layout, const std::vector<Row>& rows) {
    sqlite3* db = nullptr;
    FuzzTargets::Require(sqlite3_open(path.c_str(), &db) == SQLITE_OK, "cannot make a store file");
    sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr);
    FuzzTargets::Require(sqlite3_exec(db, layout, nullptr, nullptr, nullptr) == SQLITE_OK, "bad layout");
    // Layouts of another number of columns (or a view) take no rows.
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES(?1, ?2, ?3)", -1, &statement, nullptr) ==
        SQLITE_OK) {
        for (const Row& row : rows) {
            sqlite3_bind_text(statement, 1, row.key.data(), static_cast<int>(row.key.size()),
                              SQLITE_TRANSIENT);
            sqlite3_bind_int(statement, 2, row.type);
            Bind(statement, 3, row);
            sqlite3_step(statement);
            sqlite3_reset(statement);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

bool SetAsideExists(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt") != std::string::npos) return true;
    return false;
}

// The value that a row of our layout must read back as; nullopt when it reads as absent.
std::optional<std::string> Expected(const Row& row) {
    std::int64_t number = 0;
    std::memcpy(&number, row.value.data(), std::min(row.value.size(), sizeof number));
    if (row.type == 0 && row.storage == SQLITE_INTEGER && number >= std::numeric_limits<int>::min() &&
        number <= std::numeric_limits<int>::max())
        return std::to_string(number);
    if (row.type == 2 && row.storage == SQLITE_TEXT) return row.value;
    return std::nullopt;
}

void Run(std::string_view input) {
    if (input.empty()) return;
    const std::filesystem::path folder = FuzzWorld::Get().FreshFolder("prefs");
    const std::filesystem::path path = folder / std::string(PreferenceStore::FileName);
    const int mode = static_cast<unsigned char>(input[0]) % 3;
    input.remove_prefix(1);
    std::vector<Row> rows;
    if (mode == 0) {
        FuzzWorld::WriteFile(path, input);
    } else if (mode == 1) {
        rows = ReadRows(input);
        WriteStore(path, OurLayout, rows);
    } else {
        const std::size_t pick =
            input.empty() ? 0 : static_cast<unsigned char>(input[0]) % std::size(OtherLayouts);
        rows = ReadRows(input.substr(input.empty() ? 0 : 1));
        WriteStore(path, OtherLayouts[pick], rows);
    }

    {
        auto store = PreferenceStore::Open(path);
        FuzzTargets::Require(store != nullptr, "the store did not open");
        if (mode == 1) {
            FuzzTargets::Require(store->IsPersistent() && !SetAsideExists(folder),
                                 "a sound store of the game's own layout was set aside");
            std::map<std::string, const Row*> last; // INSERT OR REPLACE: the last row of a key counts
            for (const Row& row : rows)
                last[row.key] = &row;
            for (const auto& [key, row] : last) {
                const auto expected = Expected(*row);
                if (!expected) continue;
                const std::string read =
                    row->type == 0 ? std::to_string(store->GetInt(key, 0)) : store->GetString(key);
                FuzzTargets::Require(read == *expected, "a readable row reads back as another value");
            }
        }
        store->SetInt("FuzzWritten", 7);
        store->SetString("FuzzText", "\xff\xfe not UTF-8");
        if (!store->IsPersistent()) return;
    }
    auto again = PreferenceStore::Open(path);
    FuzzTargets::Require(again->IsPersistent(), "a store that was usable cannot be opened again");
    FuzzTargets::Require(again->GetInt("FuzzWritten") == 7 &&
                             again->GetString("FuzzText") == "\xff\xfe not UTF-8",
                         "a write of the last run is lost");
}

const bool added = FuzzTargets::Add("prefs_store", Run);

} // namespace
} // namespace ps::fuzz
