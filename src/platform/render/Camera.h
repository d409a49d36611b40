#pragma once
// A camera looking down its object's +Z with +Y up (left-handed). Its picture fills the screen
// (Screen::Width() x Screen::Height()); the aspect ratio follows the screen size.
//
// Matrices are the ones a GL renderer uploads as they are: the view matrix keeps the left-handed
// axes (+Z into the screen), the projection maps depth to [-1, 1] (OpenGL's default clip range),
// and triangles that run clockwise on screen are front faces (glFrontFace(GL_CW)).
//
// Screen points are in pixels with the origin at the top-left corner and y growing downwards,
// like touch positions. A screen point's z is a depth in world units along the camera's forward
// axis, measured from the camera (not from the near plane).
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/render/Ray.h"

#include <cstdint>
#include <vector>

namespace ps {

class RenderState;

class Camera : public Component {
  public:
    enum class ClearFlags { SolidColor, DepthOnly, Nothing };

    bool orthographic = false;
    float fieldOfView = 60.0f;     // vertical, degrees
    float orthographicSize = 5.0f; // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor = Color::Hex(0x314D79);
    float depth = 0; // cameras draw in increasing depth
    // Moves the picture across the screen without turning the camera, in halves of the screen
    // (x right, y up; 0.2 puts what was in the middle 10 % of the width to the right): a
    // tilt-shift lens, for centring a view on part of the screen.
    Vec2 lensShift{0, 0};
    std::uint32_t cullingMask = 0xffffffffu; // bit n set: objects on layer n are drawn

    ~Camera() override;

    // The main camera of the current engine's scene: the first switched-on camera tagged
    // "MainCamera", else the first switched-on camera; null when there is none.
    static Camera* Main();
    // Every switched-on camera, in increasing depth (the drawing order).
    static std::vector<Camera*> AllCameras();
    // The same into a list kept by the caller (no allocation once it has grown).
    static void AllCameras(std::vector<Camera*>& out);

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u); }

    Mat4 ViewMatrix() const;       // world -> camera
    Mat4 CameraToWorld() const;    // camera placement without scale
    Mat4 ProjectionMatrix() const; // camera -> clip
    Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    // The ray from the near plane through the pixel.
    Ray ScreenPointToRay(const Vec2& pixel) const;
    // x, y in pixels (top-left origin, y down), z the depth in front of the camera (negative
    // behind it; x and y are then mirrored and meaningless).
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // The world point at pixel (x, y) and depth z in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    // Viewport coordinates: (0, 0) bottom-left, (1, 1) top-right, z as above.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderState& State() const;
    // Pixel to the camera-space point on the plane z = depth.
    Vec3 PixelToCamera(const Vec2& pixel, float depth) const;

    RenderState* registeredWith = nullptr;
};

} // namespace ps
