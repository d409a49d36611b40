/*
 * Turns the object's transform and the lens settings into matrices, and maps points between world,
 * viewport and pixel space. Enabling adds the camera to the engine's RenderState, whose list Main
 * and AllCameras search and whose width and height give the aspect and pixel scale. Going out, a
 * point passes through ViewMatrix, ProjectionMatrix and the divide by w; coming back,
 * PixelToCamera undoes the lens by its own arithmetic and CameraToWorld places the result. A
 * change to the projection therefore has to be matched in PixelToCamera.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderState.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace ps {

// A camera destroyed while still registered must leave the list, or its pointer there would
// dangle. After OnDisable the field is null, so nothing is removed twice.
Camera::~Camera() {
    if (registeredWith) registeredWith->RemoveCamera(*this);
}

RenderState& Camera::State() const {
    return GetScene().GetEngine().GetSystem<RenderState>();
}

void Camera::OnEnable() {
    registeredWith = &State();
    registeredWith->AddCamera(*this);
}

void Camera::OnDisable() {
    if (registeredWith) registeredWith->RemoveCamera(*this);
    registeredWith = nullptr;
}

Camera* Camera::Main() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    RenderState* state = engine->FindSystem<RenderState>();
    if (!state) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : state->Cameras()) {
        if (!c->IsActiveAndEnabled() || c->IsDestroying()) continue;
        if (c->GameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    AllCameras(out);
    return out;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
    out.clear();
    Engine* engine = Engine::TryCurrent();
    RenderState* state = engine ? engine->FindSystem<RenderState>() : nullptr;
    if (!state) return;
    for (Camera* c : state->Cameras())
        if (c->IsActiveAndEnabled() && !c->IsDestroying()) out.push_back(c);
    // The sort is stable: cameras of equal depth keep the order in which RenderState lists them.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
}

int Camera::PixelWidth() const {
    return State().width;
}
int Camera::PixelHeight() const {
    return State().height;
}
float Camera::Aspect() const {
    const RenderState& s = State();
    // An 800 x 400 screen gives 2; a height of zero gives 1 instead of a division by zero.
    return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

Mat4 Camera::CameraToWorld() const {
    const Transform& t = GetTransform();
    // The object's scale is left out, so that this stays the exact inverse of ViewMatrix.
    return glm::translate(Mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of a rotation and a translation: transpose the rotation, rotate the position back.
    const Transform& t = GetTransform();
    glm::mat3 rt = glm::transpose(glm::mat3_cast(t.Rotation()));
    Mat4 view(rt);
    // World to camera is rt * (p - position), hence this last column. Unrotated at z = -10, the
    // camera sees the world origin at depth 10.
    view[3] = Vec4(-(rt * t.Position()), 1.0f);
    return view;
}

Mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    Mat4 projection;
    if (orthographic) {
        const float h = orthographicSize, w = h * aspect;
        projection = glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
        // Clip x and y move by the shift whatever the depth (w is 1).
        projection[3][0] += lensShift.x;
        projection[3][1] += lensShift.y;
        return projection;
    }
    projection = glm::perspectiveLH_NO(fieldOfView * math::Deg2Rad, aspect, nearClipPlane, farClipPlane);
    // Clip w is the depth: adding the shift times the depth moves every point by the shift
    // after the divide.
    projection[2][0] += lensShift.x;
    projection[2][1] += lensShift.y;
    return projection;
}

Vec3 Camera::PixelToCamera(const Vec2& pixel, float depth) const {
    const RenderState& s = State();
    // Pixels become -1..1 across the screen, then the shift is taken off. With a width of 1000 and
    // a shift of 0.2, pixel 600 gives 1.2 - 1 - 0.2 = 0, the camera's axis.
    const float nx = 2.0f * pixel.x / static_cast<float>(s.width) - 1.0f - lensShift.x;
    const float ny = 1.0f - 2.0f * pixel.y / static_cast<float>(s.height) - lensShift.y;
    // Half the view's height at this depth: fixed when orthographic, growing with depth in
    // perspective. At 60 degrees and depth 10 it is tan(30 degrees) * 10, about 5.77.
    const float halfH =
        orthographic ? orthographicSize : std::tan(fieldOfView * math::Deg2Rad * 0.5f) * depth;
    return {nx * halfH * Aspect(), ny * halfH, depth};
}

Ray Camera::ScreenPointToRay(const Vec2& pixel) const {
    const Mat4 toWorld = CameraToWorld();
    const Vec3 nearPoint = Vec3(toWorld * Vec4(PixelToCamera(pixel, nearClipPlane), 1.0f));
    // Orthographic rays run parallel to the forward axis; perspective ones fan out from the
    // camera's position.
    if (orthographic) return Ray(nearPoint, GetTransform().Forward());
    return Ray(nearPoint, nearPoint - GetTransform().Position());
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 cam = Vec3(ViewMatrix() * Vec4(world, 1.0f));
    const Vec4 clip = ProjectionMatrix() * Vec4(cam, 1.0f);
    // In perspective w is the depth, which is zero for a point level with the camera; the tiny
    // value avoids dividing by it.
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, cam.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 v = WorldToViewportPoint(world);
    const RenderState& s = State();
    return {v.x * static_cast<float>(s.width), (1.0f - v.y) * static_cast<float>(s.height), v.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return Vec3(CameraToWorld() * Vec4(PixelToCamera({screen.x, screen.y}, screen.z), 1.0f));
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const RenderState& s = State();
    // Flips y for the top-left origin: viewport y 0.25 on a screen 800 high is pixel y 600.
    return ScreenToWorldPoint({viewport.x * static_cast<float>(s.width),
                               (1.0f - viewport.y) * static_cast<float>(s.height), viewport.z});
}

} // namespace ps
