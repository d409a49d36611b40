#pragma once
// The game scene: every live scene object, the per-frame passes over their components, deferred
// destruction, and reloading (everything not kept across loads is destroyed and the builder
// makes the scene again, at the end of the frame in which the reload was asked for).
#include "platform/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

class Engine;
class SceneObject;
class Component;
class Transform;

class Scene {
  public:
    using Builder = std::function<void(Scene&)>;

    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& GetEngine() const { return *engine; }

    SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
    void Destroy(SceneObject* object, float delay = 0);
    void Destroy(Component* component, float delay = 0);
    // Keeps the object's root (and all below it) across reloads.
    void DontDestroyOnLoad(SceneObject* object);
    bool IsKeptAcrossLoads(const SceneObject& object) const;

    void SetBuilder(Builder builder) { this->builder = std::move(builder); }
    // Builds the scene now (the first load).
    void Load();
    void RequestReload() { reloadRequested = true; }
    bool ReloadRequested() const { return reloadRequested; }
    int LoadCount() const { return loadCount; }

    // An active object by name, the first in creation order.
    SceneObject* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects; }
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Frame passes, called by the engine.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void EndOfFrame();
    // Destroys every object at once (the engine is going away).
    void Clear();

    // Called by SceneObject.
    void RegisterComponent(Component& component);
    void QueueStart(Component& component);

  private:
    void MarkForDestroy(SceneObject& object);
    void DestroyMarked();
    void DropDestroyingFromPasses();

    Engine* engine;
    Builder builder;
    std::vector<std::unique_ptr<SceneObject>> objects;
    // The components whose class overrides each pass, in creation order. Destroyed ones leave
    // at the end of the frame, before they are freed.
    std::vector<Component*> updateList;
    std::vector<Component*> lateUpdateList;
    std::vector<Component*> fixedUpdateList;
    std::vector<Ref<Component>> pendingStart;
    std::vector<SceneObject*> markedObjects;
    std::vector<Component*> markedComponents;
    struct Delayed {
        Ref<SceneObject> object;
        Ref<Component> component;
        double due;
    };
    std::vector<Delayed> delayed;
    bool reloadRequested = false;
    int loadCount = 0;
};

} // namespace ps

#include "platform/core/SceneObject.h"

namespace ps {
template <class T> T* Scene::FindObjectOfType(bool includeInactive) const {
    for (auto& o : objects) {
        if (o->IsDestroying() || (!includeInactive && !o->ActiveInHierarchy())) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}
template <class T> std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& o : objects) {
        if (o->IsDestroying() || (!includeInactive && !o->ActiveInHierarchy())) continue;
        for (T* t : o->GetComponents<T>())
            out.push_back(t);
    }
    return out;
}
} // namespace ps
