#include "presentation/UIWorldToCam.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace ps {

void UIWorldToCam::Start() {
    mainCamera = Camera::Main();
    if (!mainCamera) Log::Warning("{}: no main camera to face", GameObject().name);
}

// Late, after anything that moves the camera in its own update.
void UIWorldToCam::LateUpdate() {
    // A camera made after this object started (or a new one after a switch) is picked up here.
    if (!mainCamera) mainCamera = Camera::Main();
    Camera* camera = mainCamera.Get();
    if (!camera) return;
    const Vec3 forward = camera->GetTransform().Forward() * (inverse ? -1.0f : 1.0f);
    GetTransform().SetRotation(math::LookRotation(forward));
}

} // namespace ps
