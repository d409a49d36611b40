/*
 * Keeps the process-wide table that pairs layer names with indices 0 to 31, where an empty name
 * marks a free slot. Lookups take the lock shared and definitions take it exclusively, holding it
 * from the search to the write, so two threads defining the same name get the same index.
 */
#include "platform/physics/Layers.h"

#include "platform/core/Log.h"

#include <array>
#include <mutex>
#include <shared_mutex>

namespace ps {
namespace {

struct LayerTable {
    std::shared_mutex mutex;
    std::array<std::string, Layers::Count> names{"Default", "TransparentFX", "Ignore Raycast",
                                                 "",        "Water",         "UI"};
};

LayerTable& Table() {
    // A function-local static is built once, on first use, even when several threads arrive
    // together.
    static LayerTable table;
    return table;
}

// The caller must hold the table's lock and have refused an empty name, which would match a free
// slot.
int Find(const LayerTable& table, std::string_view name) {
    for (int i = 0; i < Layers::Count; ++i)
        if (table.names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

} // namespace

int Layers::Define(std::string_view name) {
    if (name.empty()) {
        Log::Error("A layer needs a name.");
        return -1;
    }
    LayerTable& table = Table();
    std::unique_lock lock(table.mutex);
    if (int found = Find(table, name); found >= 0) return found;
    // User layers first; 3, 6 and 7 are the built-in range's spare slots.
    static constexpr std::array<int, 27> order{8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                               22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 3,  6,  7};
    for (int i : order) {
        auto& slot = table.names[static_cast<std::size_t>(i)];
        if (slot.empty()) {
            slot = std::string(name);
            return i;
        }
    }
    Log::Error("No free layer left for \"{}\".", name);
    return -1;
}

int Layers::Define(std::string_view name, int layer) {
    if (name.empty() || layer < 0 || layer >= Count) {
        Log::Error("Cannot name layer {} \"{}\".", layer, name);
        return -1;
    }
    LayerTable& table = Table();
    std::unique_lock lock(table.mutex);
    auto& slot = table.names[static_cast<std::size_t>(layer)];
    const int found = Find(table, name);
    // Repeating an existing pairing succeeds, so setup code may run more than once.
    if (found == layer) return layer;
    if (found >= 0) {
        Log::Error("Cannot name layer {} \"{}\": that name is layer {}.", layer, name, found);
        return -1;
    }
    if (!slot.empty()) {
        Log::Error("Cannot name layer {} \"{}\": it is \"{}\".", layer, name, slot);
        return -1;
    }
    slot = std::string(name);
    return layer;
}

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    LayerTable& table = Table();
    std::shared_lock lock(table.mutex);
    return Find(table, name);
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) return {};
    LayerTable& table = Table();
    std::shared_lock lock(table.mutex);
    // The name is returned as a copy made while the lock is still held, so a later definition
    // cannot change it under the caller.
    return table.names[static_cast<std::size_t>(layer)];
}

} // namespace ps
