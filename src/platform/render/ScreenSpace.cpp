/*
 * Looks up the main camera anew on each call and lets it do the conversion, adding the answers for
 * when there is none.
 */
#include "platform/render/ScreenSpace.h"

#include "platform/render/Camera.h"

namespace ps {

bool ScreenSpace::HasCamera() {
    return Camera::Main() != nullptr;
}

Vec3 ScreenSpace::WorldToScreen(const Vec3& world) {
    Camera* c = Camera::Main();
    return c ? c->WorldToScreenPoint(world) : Vec3(0);
}

Vec3 ScreenSpace::ScreenToWorld(const Vec3& screen) {
    Camera* c = Camera::Main();
    return c ? c->ScreenToWorldPoint(screen) : Vec3(0);
}

Ray ScreenSpace::ScreenPointToRay(const Vec2& pixel) {
    Camera* c = Camera::Main();
    // Without a camera this is the default ray, from the world origin along +Z.
    return c ? c->ScreenPointToRay(pixel) : Ray();
}

bool ScreenSpace::ScreenToPlane(const Vec2& pixel, float height, Vec3& world) {
    Camera* c = Camera::Main();
    if (!c) return false;
    Ray ray = c->ScreenPointToRay(pixel);
    float t = 0;
    // On failure `world` keeps its old value.
    if (!ray.IntersectPlane({0, height, 0}, {0, 1, 0}, t)) return false;
    world = ray.GetPoint(t);
    return true;
}

bool ScreenSpace::IsOnScreen(const Vec3& world) {
    Camera* c = Camera::Main();
    if (!c) return false;
    Vec3 s = c->WorldToScreenPoint(world);
    // A point behind the camera can still project to pixels inside the screen, so depth is tested
    // too.
    return s.z > 0 && s.x >= 0 && s.y >= 0 && s.x <= static_cast<float>(c->PixelWidth()) &&
           s.y <= static_cast<float>(c->PixelHeight());
}

} // namespace ps
