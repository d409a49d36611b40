#pragma once
// Ref<T>: a reference to a scene object or component kept across frames. It reads null once
// its target has been destroyed ("does it still exist?" is asked often: a tile gone before its
// projectile lands, a button destroyed before its reward arrives).
#include "platform/core/Object.h"

#include <cassert>
#include <type_traits>
#include <vector>

namespace ps {

template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>> Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    void Reset(T* target = nullptr) {
        ptr = target;
        if (target) {
            const Object* o = target;
            slot = o->Slot();
            generation = o->Generation();
        } else {
            slot = 0;
            generation = 0;
        }
    }

    T* Get() const { return ptr && Object::IsAlive(slot, generation) ? ptr : nullptr; }
    T* operator->() const {
        T* p = Get();
        assert(p && "dereferencing a destroyed or empty Ref");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Identity, whether alive or not.
    bool operator==(const Ref& o) const { return ptr == o.ptr && generation == o.generation; }
    bool operator==(const T* p) const { return Get() == p; }

  private:
    T* ptr = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

// The targets of a list of handles still alive, in the list's order. A list kept across frames
// is read through this, so an entry whose target was destroyed is skipped, never followed.
template <class T> std::vector<T*> Alive(const std::vector<Ref<T>>& refs) {
    std::vector<T*> alive;
    alive.reserve(refs.size());
    for (const Ref<T>& r : refs)
        if (T* p = r.Get()) alive.push_back(p);
    return alive;
}

} // namespace ps
