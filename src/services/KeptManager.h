#pragma once
// Base of the services' managers that live for the whole run: the first one becomes Instance and
// is kept across scene reloads; the copies that later loads of the scene bring destroy themselves.
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ps {

template <class T> class KeptManager : public Component {
  public:
    static T* Instance() { return instance.Get(); }

  protected:
    // True when this one is (now) the instance. Otherwise its object is on its way out and the
    // caller stops there.
    bool ClaimInstance() {
        if (T* live = instance.Get(); live && live != this) {
            Destroy(&GameObject());
            return false;
        }
        instance.Reset(static_cast<T*>(this));
        DontDestroyOnLoad(&GameObject());
        return true;
    }

  private:
    // Per thread: every simulator thread runs a game of its own.
    static inline thread_local Ref<T> instance;
};

} // namespace ps
