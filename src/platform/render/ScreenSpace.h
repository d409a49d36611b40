#pragma once
// Screen <-> world through the main camera, for hit tests, floating numbers and the headless
// bots. Pixels as in Camera: top-left origin, y down; z is the depth in front of the camera.
// Without a main camera every conversion returns false / a zero vector (check HasCamera()).
#include "platform/core/MathTypes.h"
#include "platform/render/Ray.h"

namespace ps {

class ScreenSpace {
  public:
    static bool HasCamera();
    static Vec3 WorldToScreen(const Vec3& world);
    static Vec3 ScreenToWorld(const Vec3& screen);
    static Ray ScreenPointToRay(const Vec2& pixel);
    // Where the ray through the pixel meets the horizontal plane y = height.
    static bool ScreenToPlane(const Vec2& pixel, float height, Vec3& world);
    // Whether the world point is in front of the main camera and inside the screen.
    static bool IsOnScreen(const Vec3& world);
};

} // namespace ps
