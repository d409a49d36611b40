/*
 * Copies templates into the current engine's scene and passes destroy requests to the scene of the
 * object concerned. Each Instantiate builds the copy first, then parents it, then sets any given
 * placement; a null from Build goes back to the caller.
 */
#include "platform/core/Prefab.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace ps {

SceneObject* Prefab::Build(Scene& scene) const {
    if (!factory) {
        Log::Error("copy of an empty template {}", name);
        return nullptr;
    }
    return factory(scene);
}

SceneObject* Instantiate(const Prefab& prefab, Transform* parent) {
    SceneObject* o = prefab.Build(Engine::Current().GetScene());
    if (o && parent) o->GetTransform().SetParent(parent, false);
    return o;
}

SceneObject* Instantiate(const Prefab& prefab, const Vec3& position, Transform* parent) {
    SceneObject* o = prefab.Build(Engine::Current().GetScene());
    if (!o) return nullptr;
    // Read before parenting, so the new parent can't affect the rotation set below.
    Quat rotation = o->GetTransform().Rotation();
    if (parent) o->GetTransform().SetParent(parent, false);
    o->GetTransform().SetPositionAndRotation(position, rotation);
    return o;
}

SceneObject* Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                         Transform* parent) {
    SceneObject* o = prefab.Build(Engine::Current().GetScene());
    if (!o) return nullptr;
    if (parent) o->GetTransform().SetParent(parent, false);
    // Set after parenting, so the placement given by the caller has the last word.
    o->GetTransform().SetPositionAndRotation(position, rotation);
    return o;
}

// Null is ignored, so callers needn't test first.
void Destroy(SceneObject* object, float delay) {
    if (object) object->GetScene().Destroy(object, delay);
}

void Destroy(Component* component, float delay) {
    if (component) component->GetScene().Destroy(component, delay);
}

void DontDestroyOnLoad(SceneObject* object) {
    if (object) object->GetScene().DontDestroyOnLoad(object);
}

} // namespace ps
