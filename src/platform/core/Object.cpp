#include "platform/core/Object.h"

namespace ps {
namespace {

struct SlotEntry {
    Object* object = nullptr;
    std::uint32_t generation = 1; // 0 is never live, so an empty Ref reads null
};

// Each thread runs its own world (the simulator runs several), so the table is per thread.
thread_local std::vector<SlotEntry> slots;
thread_local std::vector<std::uint32_t> freeSlots;

} // namespace

Object::Object() {
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[slot].object = this;
    generation = slots[slot].generation;
}

Object::~Object() {
    SlotEntry& entry = slots[slot];
    entry.object = nullptr;
    ++entry.generation;
    if (entry.generation == 0) entry.generation = 1;
    freeSlots.push_back(slot);
}

bool Object::IsAlive(std::uint32_t s, std::uint32_t g) {
    return s < slots.size() && slots[s].generation == g && slots[s].object != nullptr;
}

} // namespace ps
