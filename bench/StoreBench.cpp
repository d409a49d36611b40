// The preference store on a real file: the cost of one write (durable against a killed
// process when it returns) and of one read.
#include "platform/store/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

// Times single writes and reads against a database file in a temporary folder made for each
// benchmark call. The folder is declared before the store, so the store goes first and its file is
// removed afterwards.
class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pairsiege-bench-XXXXXX").string();
        // mkdtemp replaces the six X's in the string itself. If it fails, root stays empty and the
        // destructor removes nothing.
        if (mkdtemp(pattern.data()) != nullptr) root = pattern;
    }
    ~BenchFolder() {
        std::error_code error;
        // The overload taking an error code reports failure without throwing, which a destructor
        // must not do.
        if (!root.empty()) std::filesystem::remove_all(root, error);
    }
    std::filesystem::path root;
};

void BM_PreferenceStoreSetInt(benchmark::State& state) {
    BenchFolder folder;
    auto store = ps::PreferenceStore::Open(folder.root / "prefs.sqlite3");
    if (!store->IsPersistent()) state.SkipWithError("no store file");
    int value = 0;
    // The value changes every time, so no write repeats what is already stored.
    for (auto _ : state)
        store->SetInt("TotalCurrencyKey", ++value);
    benchmark::DoNotOptimize(value);
}
BENCHMARK(BM_PreferenceStoreSetInt);

void BM_PreferenceStoreGetInt(benchmark::State& state) {
    BenchFolder folder;
    auto store = ps::PreferenceStore::Open(folder.root / "prefs.sqlite3");
    if (!store->IsPersistent()) state.SkipWithError("no store file");
    for (int i = 0; i < 40; ++i)
        store->SetInt("SHOP_item_" + std::to_string(i), i);
    store->SetInt("TotalCurrencyKey", 120);
    for (auto _ : state)
        benchmark::DoNotOptimize(store->GetInt("TotalCurrencyKey", 0));
}
BENCHMARK(BM_PreferenceStoreGetInt);

} // namespace
