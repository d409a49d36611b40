#pragma once
// A template of scene objects: a factory that builds a fresh copy in the scene. The scene
// builder makes them from the content; components hold them as fields ("the tile template").
#include "platform/core/MathTypes.h"

#include <functional>
#include <string>

namespace ps {

class Scene;
class SceneObject;
class Transform;
class Component;

class Prefab {
  public:
    using Factory = std::function<SceneObject*(Scene&)>;

    Prefab() = default;
    Prefab(std::string name, Factory factory) : name(std::move(name)), factory(std::move(factory)) {}

    explicit operator bool() const { return static_cast<bool>(factory); }
    const std::string& Name() const { return name; }
    // Builds a root object with the template's own placement.
    SceneObject* Build(Scene& scene) const;

  private:
    std::string name;
    Factory factory;
};

// A copy of the template under `parent` (world placement kept as the template sets it).
SceneObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// A copy at a world position with the template's own rotation.
SceneObject* Instantiate(const Prefab& prefab, const Vec3& position, Transform* parent);
// A copy at a world position and rotation.
SceneObject* Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                         Transform* parent = nullptr);

// Destroys at the end of the frame (or after `delay` seconds of game time), children included.
void Destroy(SceneObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
void DontDestroyOnLoad(SceneObject* object);

} // namespace ps
