#include "platform/core/SceneObject.h"

#include "platform/core/Scene.h"

namespace ps {

SceneObject::SceneObject(Scene& scene, std::string name) : name(std::move(name)), scene(&scene), transform(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
    for (const Transform* t = &transform; t; t = t->Parent())
        if (!t->Object().activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    const bool was = ActiveInHierarchy();
    activeSelf = active;
    const bool now = ActiveInHierarchy();
    if (was != now) PropagateActive(now);
}

void SceneObject::OnHierarchyActiveMaybeChanged(bool was) {
    const bool now = ActiveInHierarchy();
    if (was != now) PropagateActive(now);
}

void SceneObject::PropagateActive(bool nowActive) {
    // Index loops: a callback may add components or children.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->IsDestroying()) continue;
        if (nowActive) {
            if (!c->awoken) {
                c->awoken = true;
                c->Awake();
            }
            if (c->enabled && !c->enabledCalled && ActiveInHierarchy()) {
                c->enabledCalled = true;
                c->OnEnable();
            }
            if (!c->started) scene->QueueStart(*c);
        } else if (c->enabledCalled) {
            c->enabledCalled = false;
            c->OnDisable();
        }
    }
    for (std::size_t i = 0; i < transform.Children().size(); ++i) {
        SceneObject& child = transform.Children()[i]->Object();
        if (child.activeSelf) child.PropagateActive(nowActive);
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner = this;
    components.push_back(std::move(component));
    scene->RegisterComponent(*c);
    if (!ActiveInHierarchy()) return; // wakes when the object is first switched on
    c->awoken = true;
    c->Awake();
    if (c->enabled && ActiveInHierarchy() && !c->enabledCalled) {
        c->enabledCalled = true;
        c->OnEnable();
    }
    scene->QueueStart(*c);
}

} // namespace ps
