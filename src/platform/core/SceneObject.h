#pragma once
// A scene object: name, layer, tag, active flag, a Transform and the components that give it
// behaviour. The scene owns its objects; an object owns its components.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeId.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace ps {

class Scene;

class SceneObject : public Object {
  public:
    std::string name;
    std::string tag = "Untagged";

    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    Scene& GetScene() const { return *scene; }
    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    int Layer() const { return layer; }
    void SetLayer(int layerIndex) { layer = layerIndex; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    bool ActiveSelf() const { return activeSelf; }
    // Cached: kept up to date by SetActive and re-parenting (asked for every component every pass).
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        static_cast<Component*>(raw)->passes = Component::PassesOf<T>();
        static_cast<Component*>(raw)->typeId = TypeId::Of<T>();
        Attach(std::move(c));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (auto& c : components)
            if (!c->IsDestroying())
                if (T* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (!c->IsDestroying())
                if (T* t = As<T>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first. Inactive objects are searched only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform.Children())
            if (T* t = child->Object().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : components)
            if (!c->IsDestroying())
                if (T* t = As<T>(c.get())) out.push_back(t);
        for (Transform* child : transform.Children())
            child->Object().GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->Parent())
            if (T* c = t->Object().GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Called by Transform when the parent changes, with whether the object was active before.
    void OnHierarchyActiveMaybeChanged(bool wasActiveInHierarchy);

  private:
    friend class Scene;
    // The component as a T, or null. Whether a class of component is a T never changes, so the
    // answer is kept per class: lookups that miss (most of them) skip the cast.
    template <class T> static T* As(Component* c) {
        const std::uint32_t id = c->typeId;
        if constexpr (std::is_base_of_v<Component, T> && requires { static_cast<T*>(c); })
            if (id == TypeId::Of<T>()) return static_cast<T*>(c);
        if (id == 0) return dynamic_cast<T*>(c);
        thread_local std::vector<std::int8_t> known; // by class: 0 not asked yet, 1 a T, -1 not
        if (id < known.size() && known[id] != 0) return known[id] > 0 ? dynamic_cast<T*>(c) : nullptr;
        T* t = dynamic_cast<T*>(c);
        if (id >= known.size()) known.resize(id + 1, 0);
        known[id] = t ? 1 : -1;
        return t;
    }
    void Attach(std::unique_ptr<Component> component);
    void PropagateActive(bool nowActive);
    bool ComputeActiveInHierarchy() const;

    Scene* scene;
    Transform transform;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool keptAcrossLoads = false;
    std::vector<std::unique_ptr<Component>> components;
};

} // namespace ps
