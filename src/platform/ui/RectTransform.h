#pragma once
// Where a UI element sits: a rectangle placed inside its parent's rectangle by anchors, pivot,
// size delta and anchored position.
//
// Conventions:
// - Canvas units are the units of the canvas's reference resolution (1080 x 1920 portrait). Their
//   origin is the bottom-left corner of the canvas, x grows right and y grows UP, like anchors.
// - anchorMin / anchorMax / pivot are fractions 0..1 of the parent's / this rectangle, measured
//   from its bottom-left corner. Equal anchors pin the element to one point of the parent and
//   sizeDelta is its size; apart they stretch it and sizeDelta is what is added to the stretch.
//   anchoredPosition is the pivot's offset from the anchor point (blended by the pivot when the
//   anchors are apart).
// - An element's local space has its origin at its pivot; Rect() is given in it.
// - Screen pixels have their origin at the top-left corner of the screen and y grows DOWN, like
//   mouse and touch positions: px = (x * scale, screenHeight - y * scale).
// - The object's Transform adds its local scale and rotation (about the pivot; a rotation about
//   X or Y shows as the projected squash, which card flips use) and its local position as an extra
//   offset in canvas units, so transform tweens and shakes move UI as well. Leave it at zero to
//   place elements by anchoredPosition only.
// - The rectangle of a root canvas is the whole screen; its own anchors are not used.
//
// Results are cached and recomputed after a change to this element, an ancestor, its Transform,
// or its canvas (screen size, scaler settings, safe area).
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/ui/UIRect.h"

#include <array>
#include <cstdint>

namespace ps {

class Canvas;
class SceneObject;

class RectTransform : public Component {
  public:
    RectTransform();
    ~RectTransform() override;
    // A RectTransform or Canvas came or went: cached lookups of parents and canvases are redone.
    static void NotifyHierarchyChanged();

    // The element's RectTransform, added when it has none yet.
    static RectTransform& Of(SceneObject& object);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    // Offsets of the lower-left / upper-right corners from their anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
    // Fills the parent, inset by `inset` canvas units on every side.
    void Stretch(float inset = 0);
    // Pins the element to one anchor point with this pivot, size and offset.
    void Place(Vec2 anchor, Vec2 pivotFraction, Vec2 size, Vec2 position = {0, 0});

    // In the element's local space (origin at the pivot), canvas units.
    UIRect Rect() const;
    // Corners in canvas units, in order bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> CanvasCorners() const;
    // Bounds in canvas units (minimum = bottom-left).
    UIRect CanvasRect() const;
    // Corners in screen pixels (same order as CanvasCorners).
    std::array<Vec2, 4> ScreenCorners() const;
    // Bounds in screen pixels (minimum = top-left), the rectangle a renderer fills.
    UIRect ScreenRect() const;
    Vec2 ScreenCenter() const;
    bool ContainsScreenPoint(Vec2 pixels) const;

    // Local space (canvas units, origin at the pivot) <-> canvas units <-> screen pixels.
    Vec2 LocalToCanvas(Vec2 local) const;
    Vec2 CanvasToLocal(Vec2 canvasPoint) const;
    Vec2 LocalToScreen(Vec2 local) const;
    Vec2 ScreenToLocal(Vec2 pixels) const;
    // Pixels per canvas unit along the element's own x / y axes (canvas scale times the
    // Transform's scale), e.g. for the pixel size of text.
    Vec2 PixelScale() const;
    // Local space to canvas units, as a 2D affine matrix.
    const glm::mat3& LocalToCanvasMatrix() const;

    // The root canvas this element lays out under (null outside any canvas).
    Canvas* GetCanvas() const;
    // The nearest ancestor's RectTransform.
    RectTransform* ParentRect() const;

    // Changes whenever the rectangle is recomputed with a different result source.
    std::uint64_t LayoutStamp() const;
    // Forces a recomputation (a component that drives the rectangle changed its mind).
    void MarkDirty() { dirty = true; }

  private:
    void Ensure() const;
    void Recompute(const RectTransform* parent, Canvas* canvas, bool isRootCanvas) const;
    float CanvasScale() const;
    float ScreenHeight() const;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{0, 0};

    mutable bool dirty = true;
    mutable std::uint64_t stamp = 0;
    mutable std::uint64_t seenTransformVersion = 0;
    mutable std::uint64_t seenHierarchy = 0;
    mutable const RectTransform* seenParent = nullptr;
    mutable std::uint64_t seenParentStamp = 0;
    mutable const Canvas* seenCanvas = nullptr;
    mutable std::uint64_t seenCanvasStamp = 0;
    mutable UIRect rect;
    mutable glm::mat3 toCanvas{1.0f};
    mutable glm::mat3 fromCanvas{1.0f};
    mutable bool invertible = true;
};

} // namespace ps
