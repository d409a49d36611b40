/*
 * Creates scene objects, runs their components' starts and frame passes, and destroys them in two
 * steps. Destroy flags the target and lists it, or keeps it in a delayed list until its time;
 * DestroyMarked later runs the callbacks and frees the memory. The pass lists hold plain pointers,
 * so components must leave them before they are freed. EndOfFrame handles due delays, then
 * destruction, then a requested reload, in that order.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace ps {

Scene::Scene(Engine& engine) : engine(&engine) {}

Scene::~Scene() {
    // Finishing components cancels their calls through the engine, so the engine must still be
    // usable here.
    Clear();
}

SceneObject* Scene::CreateObject(std::string name, Transform* parent) {
    objects.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject* o = objects.back().get();
    if (parent) o->GetTransform().SetParent(parent, false);
    return o;
}

void Scene::RegisterComponent(Component& component) {
    // Set by AddComponent before it attaches the component; with no bit set the component joins no
    // list.
    const std::uint8_t passes = component.passes;
    if (passes & Component::UpdatePass) updateList.push_back(&component);
    if (passes & Component::LateUpdatePass) lateUpdateList.push_back(&component);
    if (passes & Component::FixedUpdatePass) fixedUpdateList.push_back(&component);
}

void Scene::QueueStart(Component& component) {
    pendingStart.emplace_back(&component);
}

static SceneObject& RootOf(SceneObject& o) {
    Transform* t = &o.GetTransform();
    while (t->Parent())
        t = t->Parent();
    return t->Object();
}

void Scene::DontDestroyOnLoad(SceneObject* object) {
    // The flag sits on the root of the moment, so an object later moved under another root follows
    // that root's flag.
    if (object) RootOf(*object).keptAcrossLoads = true;
}

bool Scene::IsKeptAcrossLoads(const SceneObject& object) const {
    return RootOf(const_cast<SceneObject&>(object)).keptAcrossLoads;
}

void Scene::Destroy(SceneObject* object, float delay) {
    if (!object || object->IsDestroying()) return;
    if (delay > 0) {
        // Held as a Ref, which reads null if the object is gone before its time.
        delayed.push_back({Ref<SceneObject>(object), {}, engine->GetTime().time + delay});
        return;
    }
    MarkForDestroy(*object);
}

void Scene::Destroy(Component* component, float delay) {
    if (!component || component->IsDestroying()) return;
    if (delay > 0) {
        delayed.push_back({{}, Ref<Component>(component), engine->GetTime().time + delay});
        return;
    }
    component->destroying = true;
    markedComponents.push_back(component);
}

void Scene::MarkForDestroy(SceneObject& object) {
    if (object.destroying) return;
    object.destroying = true;
    markedObjects.push_back(&object);
    // Flagged at once, so lookups and passes skip them from now on; their callbacks run later,
    // through the object.
    for (auto& c : object.components)
        c->destroying = true;
    for (Transform* child : object.GetTransform().Children())
        MarkForDestroy(child->Object());
}

SceneObject* Scene::Find(std::string_view name) const {
    for (auto& o : objects)
        if (!o->IsDestroying() && o->name == name && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

void Scene::Load() {
    if (builder) builder(*this);
    ++loadCount;
}

void Scene::RunStarts() {
    while (!pendingStart.empty()) {
        // Taken out first, because Start may add components and so queue more; the loop picks
        // those up in this same call.
        auto batch = std::move(pendingStart);
        pendingStart.clear();
        for (auto& ref : batch) {
            Component* c = ref.Get();
            // Skipped components leave the queue; PropagateActive queues them again when their
            // object is switched on. One queued twice still starts once.
            if (!c || c->started || !c->awoken || c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
            c->started = true;
            c->Start();
        }
    }
}

// Walks the count at the start of the pass: components added during it wait for the next one.
// Those destroyed, disabled or switched off during it are skipped from then on.
template <class F> static void RunPass(const std::vector<Component*>& list, F&& f) {
    const std::size_t count = list.size();
    // By index, as a callback that adds a component can reallocate the list.
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        Component* c = list[i];
        if (c->IsDestroying() || !c->HasStarted() || !c->Enabled() || !c->GameObject().ActiveInHierarchy())
            continue;
        f(*c);
    }
}

void Scene::RunFixedUpdate() {
    RunPass(fixedUpdateList, [](Component& c) { c.FixedUpdate(); });
}
void Scene::RunUpdate() {
    RunPass(updateList, [](Component& c) { c.Update(); });
}
void Scene::RunLateUpdate() {
    RunPass(lateUpdateList, [](Component& c) { c.LateUpdate(); });
}

void Scene::DropDestroyingFromPasses() {
    for (auto* list : {&updateList, &lateUpdateList, &fixedUpdateList})
        list->erase(
            std::remove_if(list->begin(), list->end(), [](Component* c) { return c->IsDestroying(); }),
            list->end());
}

void Scene::DestroyMarked() {
    // Callbacks may destroy more: loop until nothing new is marked.
    while (!markedObjects.empty() || !markedComponents.empty()) {
        auto objs = std::move(markedObjects);
        auto comps = std::move(markedComponents);
        markedObjects.clear();
        markedComponents.clear();

        auto finish = [this](Component& c) {
            // Flagged here too: a component added to an object already on its way out goes with it.
            c.destroying = true;
            engine->Calls().CancelAll(c);
            // OnDisable comes before OnDestroy, and each flag is cleared before its call. A
            // component that never woke gets no OnDestroy.
            if (c.enabledCalled) {
                c.enabledCalled = false;
                c.OnDisable();
            }
            // Once only: a component destroyed on its own and with its object in the same frame
            // is finished twice.
            if (c.awoken) {
                c.awoken = false;
                c.OnDestroy();
            }
        };
        for (Component* c : comps)
            finish(*c);
        for (SceneObject* o : objs)
            for (std::size_t i = 0; i < o->components.size(); ++i)
                finish(*o->components[i]);

        // Every component finished above is flagged: out of the passes before any is freed.
        DropDestroyingFromPasses();
        // Freed before the objects, while the owner is still there to be searched.
        for (Component* c : comps) {
            auto& list = c->owner->components;
            list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }),
                       list.end());
        }
        // Links are cut in both directions, so no transform is left pointing at one about to be
        // freed.
        for (SceneObject* o : objs) {
            Transform& t = o->GetTransform();
            t.DetachFromParent();
            for (Transform* child : t.children)
                child->parent = nullptr;
            t.children.clear();
        }
        objects.erase(std::remove_if(objects.begin(), objects.end(), [](auto& o) { return o->destroying; }),
                      objects.end());
    }
}

void Scene::EndOfFrame() {
    if (!delayed.empty()) {
        const double now = engine->GetTime().time;
        // Entries not yet due go to the front, so the due ones form a tail to move out: at time
        // 12, one due at 12 is taken and one due at 12.5 stays.
        auto due =
            std::partition(delayed.begin(), delayed.end(), [now](const Delayed& d) { return d.due > now; });
        std::vector<Delayed> ready(std::make_move_iterator(due), std::make_move_iterator(delayed.end()));
        delayed.erase(due, delayed.end());
        for (auto& d : ready) {
            if (SceneObject* o = d.object.Get()) MarkForDestroy(*o);
            if (Component* c = d.component.Get(); c && !c->IsDestroying()) {
                c->destroying = true;
                markedComponents.push_back(c);
            }
        }
    }
    DestroyMarked();

    if (reloadRequested) {
        // Reset before loading, so a request made by the builder holds until the end of the next
        // frame.
        reloadRequested = false;
        for (auto& o : objects)
            if (!o->GetTransform().Parent() && !o->keptAcrossLoads) MarkForDestroy(*o);
        DestroyMarked();
        delayed.clear();
        // Called after the old objects are freed and before the builder makes new ones.
        engine->NotifySceneUnloaded();
        Load();
    }
}

void Scene::Clear() {
    // Objects kept across loads go too.
    for (auto& o : objects)
        if (!o->GetTransform().Parent()) MarkForDestroy(*o);
    DestroyMarked();
    delayed.clear();
    pendingStart.clear();
}

} // namespace ps
