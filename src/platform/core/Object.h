#pragma once
// Base of everything that lives in a scene (scene objects and components). Each object holds
// a slot in its thread's slot table; the slot's generation changes when the object dies, so a
// Ref<T> can tell a live target from a destroyed one without owning it.
#include <cstdint>
#include <vector>

namespace ps {

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t Slot() const { return slot; }
    std::uint32_t Generation() const { return generation; }
    // True once Destroy was asked for; the object itself goes at the end of the frame.
    bool IsDestroying() const { return destroying; }

    static bool IsAlive(std::uint32_t slot, std::uint32_t generation);

  private:
    friend class Scene;
    std::uint32_t slot;
    std::uint32_t generation;
    bool destroying = false;
};

} // namespace ps
