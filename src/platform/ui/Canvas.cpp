/*
 * Derives a canvas's scale, size and safe area from the screen size on each call, so nothing has
 * to be refreshed when the screen changes. LayoutStamp tells callers when those inputs have
 * changed. Enabling and disabling register the canvas with its UISystem.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace ps {

Canvas::Canvas() {
    RectTransform::NotifyHierarchyChanged();
}
Canvas::~Canvas() {
    RectTransform::NotifyHierarchyChanged();
}

float Canvas::ScaleFor(Vec2 screen, Vec2 reference, float match) {
    // Zero or negative sizes have no usable logarithm, so the scale falls back to 1.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    // Blending in log space keeps the two ways of missing the reference shape symmetric.
    const float logW = std::log2(screen.x / reference.x);
    const float logH = std::log2(screen.y / reference.y);
    // A 2160 x 1920 screen against 1080 x 1920 has logs 1 and 0; a match of 0.5 gives 2^0.5, about
    // 1.41.
    return std::exp2(logW + (logH - logW) * std::clamp(match, 0.0f, 1.0f));
}

void Canvas::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight = std::clamp(match, 0.0f, 1.0f);
}

UISystem& Canvas::System() const {
    if (!ui) ui = &UISystem::Of(*this);
    return *ui;
}

Vec2 Canvas::ScreenSize() const {
    return ownScreenSize ? *ownScreenSize : System().ScreenSize();
}

float Canvas::ScaleFactor() const {
    return ScaleFor(ScreenSize(), referenceResolution, matchWidthOrHeight);
}

Vec2 Canvas::Size() const {
    return ScreenSize() / ScaleFactor();
}

EdgeInsets Canvas::SafeAreaInsets() const {
    return System().SafeArea();
}

UIRect Canvas::SafeAreaRect() const {
    const EdgeInsets in = SafeAreaInsets();
    const Vec2 screen = ScreenSize();
    const float scale = ScaleFactor();
    const Vec2 lo{in.left, in.bottom};
    const Vec2 hi{screen.x - in.right, screen.y - in.top};
    // Insets that add up to more than the screen give an empty rectangle, not a negative size.
    return {lo / scale, glm::max(hi - lo, Vec2(0, 0)) / scale};
}

Vec2 Canvas::ScreenToCanvas(Vec2 p) const {
    const float scale = ScaleFactor();
    // Pixels count down from the top, canvas units up from the bottom: at height 1920 and scale 2,
    // pixel (100, 1820) becomes (50, 50).
    return {p.x / scale, (ScreenSize().y - p.y) / scale};
}

Vec2 Canvas::CanvasToScreen(Vec2 c) const {
    const float scale = ScaleFactor();
    return {c.x * scale, ScreenSize().y - c.y * scale};
}

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (t->Object().GetComponent<Canvas>()) return false;
    return true;
}

std::uint64_t Canvas::LayoutStamp() const {
    // Compared rather than pushed: the screen size belongs to the renderer and changes under us.
    const Key key{ScreenSize(), referenceResolution, matchWidthOrHeight, SafeAreaInsets()};
    // lastKey starts with a match of -1, outside the clamped range, so the first call returns 1.
    if (!(key == lastKey)) {
        lastKey = key;
        ++version;
    }
    return version;
}

void Canvas::Awake() {
    RectTransform::Of(GameObject());
}

void Canvas::OnEnable() {
    System().RegisterCanvas(*this);
}

void Canvas::OnDisable() {
    System().UnregisterCanvas(*this);
}

} // namespace ps
