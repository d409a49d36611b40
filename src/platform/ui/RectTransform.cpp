/*
 * Turns anchors, pivot, size and the Transform into a local rectangle and matrices to and from
 * canvas units; corners, bounds and screen points are derived from these. Setters only mark the
 * element dirty. Readers go through Ensure, which brings the parent up to date first, compares
 * stamps and calls Recompute when something has changed. Each recomputation takes a new stamp, so
 * children notice a parent's change the next time they are read, without being told.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/UISystem.h"

#include <cmath>

namespace ps {
namespace {

// Starts at 1 because stamp 0 marks an element never laid out. Each thread has its own counters,
// so stamps compare only within one thread.
thread_local std::uint64_t nextStamp = 1;
thread_local std::uint64_t hierarchyEpoch = 1;

// The axes get z 0 and the origin z 1, so a point extended with 1 is both turned and shifted.
glm::mat3 Affine(Vec2 xAxis, Vec2 yAxis, Vec2 origin) {
    return glm::mat3(Vec3(xAxis, 0), Vec3(yAxis, 0), Vec3(origin, 1));
}

Vec2 Apply(const glm::mat3& m, Vec2 p) {
    return Vec2(m * Vec3(p, 1));
}

// The nearest ancestor's RectTransform and the outermost canvas above (or on) this object.
struct Context {
    const RectTransform* parent = nullptr;
    Canvas* canvas = nullptr;
};

Context ContextOf(const SceneObject& self) {
    Context c;
    for (const Transform* t = &self.GetTransform(); t; t = t->Parent()) {
        const SceneObject& o = t->Object();
        // The object itself is skipped as parent but counts as canvas. The first parent found
        // stays, while each canvas higher up replaces the last, so the outermost wins.
        if (t != &self.GetTransform() && !c.parent) c.parent = o.GetComponent<RectTransform>();
        if (Canvas* cv = o.GetComponent<Canvas>()) c.canvas = cv;
    }
    return c;
}

} // namespace

RectTransform::RectTransform() {
    NotifyHierarchyChanged();
}
RectTransform::~RectTransform() {
    NotifyHierarchyChanged();
}
void RectTransform::NotifyHierarchyChanged() {
    ++hierarchyEpoch;
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    anchorMin = v;
    dirty = true;
}
void RectTransform::SetAnchorMax(Vec2 v) {
    anchorMax = v;
    dirty = true;
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    dirty = true;
}
void RectTransform::SetPivot(Vec2 v) {
    pivot = v;
    dirty = true;
}
void RectTransform::SetSizeDelta(Vec2 v) {
    sizeDelta = v;
    dirty = true;
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchoredPosition = v;
    dirty = true;
}

Vec2 RectTransform::OffsetMin() const {
    // Size 100 x 40 with a centred pivot at position (10, 0) gives offsets (-40, -20) and (60,
    // 20).
    return anchoredPosition - sizeDelta * pivot;
}
Vec2 RectTransform::OffsetMax() const {
    return anchoredPosition + sizeDelta * (Vec2(1, 1) - pivot);
}

// The inverse of OffsetMin and OffsetMax. The size must be set first because the position is
// derived from it.
void RectTransform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    sizeDelta = offsetMax - offsetMin;
    anchoredPosition = offsetMin + sizeDelta * pivot;
    dirty = true;
}

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsets({inset, inset}, {-inset, -inset});
}

void RectTransform::Place(Vec2 anchor, Vec2 pivotFraction, Vec2 size, Vec2 position) {
    anchorMin = anchorMax = anchor;
    pivot = pivotFraction;
    sizeDelta = size;
    anchoredPosition = position;
    dirty = true;
}

void RectTransform::Ensure() const {
    // The walk up for the parent and the canvas is redone only when the hierarchy may have
    // changed: a reparenting bumps the Transform's version, new or gone RectTransforms and
    // canvases bump the epoch.
    const std::uint64_t transformVersion = GetTransform().Version();
    const bool sameHierarchy =
        stamp != 0 && seenTransformVersion == transformVersion && seenHierarchy == hierarchyEpoch;
    // The cached pointers are reused only while the epoch stands still, so a parent that has since
    // been destroyed is not followed.
    const Context ctx =
        sameHierarchy ? Context{seenParent, const_cast<Canvas*>(seenCanvas)} : ContextOf(GameObject());
    // Must run before the parent's stamp is read, or a pending change further up would be missed.
    if (ctx.parent) ctx.parent->Ensure();
    const bool isRoot = ctx.canvas && &ctx.canvas->GameObject() == &GameObject();
    const std::uint64_t parentStamp = ctx.parent ? ctx.parent->stamp : 0;
    const std::uint64_t canvasStamp = ctx.canvas ? ctx.canvas->LayoutStamp() : 0;
    // A changed Transform version makes sameHierarchy false, so it forces a recomputation even
    // when the walk finds the same parent.
    if (!dirty && sameHierarchy && seenParentStamp == parentStamp && canvasStamp == seenCanvasStamp) return;
    Recompute(ctx.parent, ctx.canvas, isRoot);
    dirty = false;
    seenTransformVersion = transformVersion;
    seenHierarchy = hierarchyEpoch;
    seenParent = ctx.parent;
    seenParentStamp = parentStamp;
    seenCanvas = ctx.canvas;
    seenCanvasStamp = canvasStamp;
    stamp = nextStamp++;
}

void RectTransform::Recompute(const RectTransform* parent, Canvas* canvas, bool isRootCanvas) const {
    if (isRootCanvas) {
        const Vec2 size = canvas->Size();
        // The origin is the centre, whatever the pivot: a 1080 x 1920 canvas spans from (-540,
        // -960), and the shift by (540, 960) puts its bottom-left corner at (0, 0).
        rect = {-size * 0.5f, size};
        toCanvas = Affine({1, 0}, {0, 1}, size * 0.5f);
        fromCanvas = glm::inverse(toCanvas);
        // The shift alone could be inverted at any size; the flag makes hit tests fail on an empty
        // canvas.
        invertible = size.x > 0 && size.y > 0;
        return;
    }

    UIRect parentRect;
    glm::mat3 parentToCanvas(1.0f);
    if (parent) {
        parentRect = parent->rect;
        parentToCanvas = parent->toCanvas;
    } else {
        // Outside any canvas: lay out against the screen at one canvas unit per pixel.
        parentRect = {{0, 0}, UISystem::Of(*this).ScreenSize()};
    }

    Vec2 size;
    Vec2 pivotInParent;
    const SafeArea* safe = GameObject().GetComponent<SafeArea>();
    // An enabled SafeArea under a canvas overrides anchors, size delta and anchored position; the
    // pivot still sets the local origin.
    if (safe && safe->Enabled() && canvas) {
        // Driven: the safe rectangle of the canvas, brought into the parent's space.
        const UIRect s = canvas->SafeAreaRect();
        const glm::mat3 toParent = glm::inverse(parentToCanvas);
        const Vec2 lo = Apply(toParent, s.min), hi = Apply(toParent, s.Max());
        size = hi - lo;
        pivotInParent = lo + size * pivot;
    } else {
        const Vec2 span = anchorMax - anchorMin;
        size = parentRect.size * span + sizeDelta;
        // Parent 400 wide starting at -200, anchors 0 and 1, size delta -20, pivot 0.5: the width
        // is 380 and the pivot lands at 0, so the edges are at -190 and 190.
        pivotInParent = parentRect.min + parentRect.size * (anchorMin + span * pivot) + anchoredPosition;
    }
    const Transform& t = GetTransform();
    pivotInParent += Vec2(t.LocalPosition());

    // Rotation and scale about the pivot, projected onto the canvas plane.
    const Vec3 xAxis = t.LocalRotation() * Vec3(t.LocalScale().x, 0, 0);
    const Vec3 yAxis = t.LocalRotation() * Vec3(0, t.LocalScale().y, 0);
    rect = {-size * pivot, size};
    // Right to left: local to parent, then parent to canvas, so every ancestor's scale and
    // rotation carries down.
    toCanvas = parentToCanvas * Affine(Vec2(xAxis), Vec2(yAxis), pivotInParent);
    const float det = toCanvas[0][0] * toCanvas[1][1] - toCanvas[1][0] * toCanvas[0][1];
    // A zero scale on one axis flattens the element and makes the determinant 0. The identity then
    // avoids dividing by it.
    invertible = std::fabs(det) > 1e-12f;
    fromCanvas = invertible ? glm::inverse(toCanvas) : glm::mat3(1.0f);
}

std::uint64_t RectTransform::LayoutStamp() const {
    Ensure();
    return stamp;
}

const glm::mat3& RectTransform::LocalToCanvasMatrix() const {
    Ensure();
    return toCanvas;
}

UIRect RectTransform::Rect() const {
    Ensure();
    return rect;
}

std::array<Vec2, 4> RectTransform::CanvasCorners() const {
    Ensure();
    const Vec2 lo = rect.min, hi = rect.Max();
    return {Apply(toCanvas, lo), Apply(toCanvas, {lo.x, hi.y}), Apply(toCanvas, hi),
            Apply(toCanvas, {hi.x, lo.y})};
}

UIRect RectTransform::CanvasRect() const {
    const auto c = CanvasCorners();
    // A rotated element's corners are not aligned with the axes, so this can be larger than the
    // element.
    return UIRect::Bounds(c.data(), 4);
}

float RectTransform::CanvasScale() const {
    Ensure();
    // Ensure has just refreshed seenCanvas, so it must come first.
    const Canvas* c = seenCanvas;
    return c ? c->ScaleFactor() : 1.0f;
}

float RectTransform::ScreenHeight() const {
    Ensure();
    const Canvas* c = seenCanvas;
    return c ? c->ScreenSize().y : UISystem::Of(*this).ScreenSize().y;
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
    auto c = CanvasCorners();
    // At scale 0.5 on a screen 1000 high, canvas point (100, 200) becomes pixel (50, 900).
    const float scale = CanvasScale(), height = ScreenHeight();
    for (Vec2& p : c)
        p = {p.x * scale, height - p.y * scale};
    return c;
}

UIRect RectTransform::ScreenRect() const {
    const auto c = ScreenCorners();
    return UIRect::Bounds(c.data(), 4);
}

Vec2 RectTransform::ScreenCenter() const {
    return LocalToScreen(Rect().Center());
}

Vec2 RectTransform::LocalToCanvas(Vec2 local) const {
    Ensure();
    return Apply(toCanvas, local);
}

Vec2 RectTransform::CanvasToLocal(Vec2 canvasPoint) const {
    Ensure();
    return Apply(fromCanvas, canvasPoint);
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
    const Vec2 c = LocalToCanvas(local);
    const float scale = CanvasScale();
    return {c.x * scale, ScreenHeight() - c.y * scale};
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixels) const {
    // Undoes LocalToScreen in reverse order, and needs a canvas scale other than zero.
    const float scale = CanvasScale();
    const Vec2 c{pixels.x / scale, (ScreenHeight() - pixels.y) / scale};
    return CanvasToLocal(c);
}

bool RectTransform::ContainsScreenPoint(Vec2 pixels) const {
    Ensure();
    // Checked first because fromCanvas may be just the identity here. The test itself is made in
    // local space, so a rotated element is hit by its true shape and not by its bounds.
    if (!invertible) return false;
    return rect.Contains(ScreenToLocal(pixels));
}

Vec2 RectTransform::PixelScale() const {
    Ensure();
    const float scale = CanvasScale();
    // The matrix columns are the element's axes in canvas units, so their lengths include the
    // ancestors' scales: 2 under a canvas scale of 0.5 gives 1.
    return {glm::length(Vec2(toCanvas[0])) * scale, glm::length(Vec2(toCanvas[1])) * scale};
}

Canvas* RectTransform::GetCanvas() const {
    // Walks up afresh, so asking for the canvas triggers no layout, unlike ParentRect.
    return ContextOf(GameObject()).canvas;
}

RectTransform* RectTransform::ParentRect() const {
    Ensure();
    return const_cast<RectTransform*>(seenParent);
}

} // namespace ps
