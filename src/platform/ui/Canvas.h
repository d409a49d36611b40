#pragma once
// The root of a UI tree. Its rectangle is the whole screen, measured in canvas units: the screen
// in pixels divided by the scale factor, where the scale factor blends "match the reference
// width" and "match the reference height" in log space (matchWidthOrHeight 0 = width, 1 = height,
// 0.5 = halfway, so a screen twice as wide and half as high keeps scale 1).
//
// Canvases draw in increasing sort order (equal orders in the order they were switched on);
// within a canvas, elements draw in tree order (a parent under its children, earlier siblings
// under later ones). The screen size is the device's (the render Screen) unless set here.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/ui/EdgeInsets.h"
#include "platform/ui/UIRect.h"

#include <cstdint>
#include <optional>

namespace ps {

class UISystem;

class Canvas : public Component {
  public:
    Canvas();
    ~Canvas() override;
    static Vec2 DefaultReferenceResolution() { return {1080, 1920}; }
    static float ScaleFor(Vec2 screenPixels, Vec2 referenceResolution, float matchWidthOrHeight);

    Vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vec2 resolution) { referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int order) { sortOrder = order; }

    // Screen size in pixels this canvas scales to.
    Vec2 ScreenSize() const;
    void SetScreenSize(Vec2 pixels) { ownScreenSize = pixels; }
    void UseDeviceScreenSize() { ownScreenSize.reset(); }

    float ScaleFactor() const;
    // The canvas in canvas units.
    Vec2 Size() const;
    // The device safe area: insets in pixels, and the safe rectangle in canvas units.
    EdgeInsets SafeAreaInsets() const;
    UIRect SafeAreaRect() const;

    Vec2 ScreenToCanvas(Vec2 pixels) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;

    // False for a canvas nested in another one; it then lays out like any element.
    bool IsRootCanvas() const;
    // Changes when anything that moves the canvas's rectangles changes.
    std::uint64_t LayoutStamp() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    UISystem& System() const;

    Vec2 referenceResolution = DefaultReferenceResolution();
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;
    std::optional<Vec2> ownScreenSize;
    mutable UISystem* ui = nullptr;

    struct Key {
        Vec2 screen{0, 0};
        Vec2 reference{0, 0};
        float match = -1;
        EdgeInsets insets;
        bool operator==(const Key&) const = default;
    };
    mutable Key lastKey;
    mutable std::uint64_t version = 0;
};

} // namespace ps
