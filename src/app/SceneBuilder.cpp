/*
 * Fills a scene with two objects, Game and Managers, and gives the second one the vibration
 * component.
 */
#include "app/SceneBuilder.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "screens/VibrationManager.h"

namespace ps {

SceneBuilder::SceneBuilder(const ContentDocument& content) : content(content) {}

void SceneBuilder::Build(Scene& scene) const {
    scene.CreateObject("Game");
    SceneObject* managers = scene.CreateObject("Managers");
    managers->AddComponent<VibrationManager>();
}

} // namespace ps
