#pragma once
// Base of the managers of which one live instance exists per scene (shop, mystery gifts,
// treasure room). Instance finds the scene's one, or makes one when the scene has none, so
// callers never get null; the record goes stale by itself when the scene is reloaded.
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace ps {

template <class T> class SceneSingleton : public Component {
  public:
    static T* Instance() {
        if (!_instance) {
            Scene& scene = Engine::Current().GetScene();
            // Inactive ones count too: a manager may sit on a screen that is hidden at the time.
            auto found = scene.template FindObjectsOfType<T>(true);
            if (!found.empty()) {
                _instance.Reset(found.front());
                if (found.size() > 1) Log::Error("There is more than one {} in the scene.", TypeName());
            }
        }
        if (!_instance) {
            SceneObject* holder = Engine::Current().GetScene().CreateObject(TypeName());
            _instance.Reset(holder->template AddComponent<T>());
        }
        return _instance.Get();
    }

    // The class name as written in the code, without the namespace.
    static std::string TypeName() {
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && demangled ? demangled : typeid(T).name();
        std::free(demangled);
        if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
        return name;
    }

  private:
    // One per concrete manager and per thread (every simulator thread runs its own scene).
    static inline thread_local Ref<T> _instance;
};

} // namespace ps
