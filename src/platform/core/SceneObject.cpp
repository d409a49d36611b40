/*
 * Keeps an object's cached active flag in step with its parents, and wakes, enables and disables
 * its components as the flag changes. SetActive and re-parenting recompute the flag and, if it
 * differs, PropagateActive runs the callbacks here and then goes down the tree. Start is not
 * called here but queued with the scene.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Scene.h"

namespace ps {

SceneObject::SceneObject(Scene& scene, std::string name)
    : name(std::move(name)), scene(&scene), transform(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::ComputeActiveInHierarchy() const {
    const Transform* parent = transform.Parent();
    // Reads the parent's cached flag, so a parent must be updated before its children.
    return activeSelf && (!parent || parent->Object().activeInHierarchy);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    const bool was = activeInHierarchy;
    activeSelf = active;
    const bool now = ComputeActiveInHierarchy();
    // Under an inactive parent only activeSelf changes and no callback runs.
    if (was != now) PropagateActive(now);
}

void SceneObject::OnHierarchyActiveMaybeChanged(bool was) {
    const bool now = ComputeActiveInHierarchy();
    if (was != now) PropagateActive(now);
}

void SceneObject::PropagateActive(bool nowActive) {
    activeInHierarchy = nowActive;
    // Index loops: a callback may add components or children.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->IsDestroying()) continue;
        if (nowActive) {
            // Awake runs once, the first time the object is active.
            if (!c->awoken) {
                c->awoken = true;
                c->Awake();
            }
            // Asked after Awake, which may have switched the object or the component off.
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
    // A callback may have switched this object (or a parent) the other way meanwhile; its own
    // propagation then took care of the children.
    if (activeInHierarchy != nowActive) return;
    for (std::size_t i = 0; i < transform.Children().size(); ++i) {
        SceneObject& child = transform.Children()[i]->Object();
        // A child switched off on its own stays inactive, and so does everything below it.
        if (child.activeSelf && child.activeInHierarchy != nowActive) child.PropagateActive(nowActive);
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
    // Awake may already have led to OnEnable by switching the object off and on; the flag keeps it
    // from running twice.
    if (c->enabled && ActiveInHierarchy() && !c->enabledCalled) {
        c->enabledCalled = true;
        c->OnEnable();
    }
    scene->QueueStart(*c);
}

} // namespace ps
