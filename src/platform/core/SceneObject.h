#pragma once
// A scene object: name, layer, tag, active flag, a Transform and the components that give it
// behaviour. The scene owns its objects; an object owns its components.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

#include <memory>
#include <string>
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
        Attach(std::move(c));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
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
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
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
