#pragma once
// Places the main camera so that what a player must see of the world fills the part of the
// screen that the gameplay screen's cards leave free: both towers whole, the player's figure,
// the largest board of the content and the air above the towers where the numbers rise. The
// camera keeps the direction and lens the content gives it; only its distance along that
// direction and a lens shift (which centres the picture on the free part) change.
//
// Two compositions are tried and the one that shows the world larger is kept: the world
// between the cards along the top and those along the bottom (a portrait screen), or between
// the cards on the left and those on the right (a landscape one, where the world stands in a
// column with the scenery on its sides). The fit is redone whenever the free part changes:
// another window size, the safe area, the banner's strip raising the screens.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/render/Bounds.h"
#include "platform/ui/UIRect.h"

#include <vector>

namespace ps {

class Camera;
class RectTransform;
class SceneObject;

// The view's content value (board.json), declared once: the content reader fills it and the
// scene builder sets it whole (the camera is aimed at the same point).
struct ViewFramingSettings {
    Vec3 lookAt{0, 0, 0};
};

class ViewFraming : public Component, public ViewFramingSettings {
  public:
    // Every drawn piece under these objects, as they stand at the first fit (a dance or a
    // collapse later does not move the camera).
    std::vector<Ref<SceneObject>> framed;
    // World boxes that must show as well (the largest board, the air over the towers, the
    // tallest hat the figure may wear).
    std::vector<Bounds> framedBoxes;
    // The cards the world stays clear of, at their resting places (a slide does not count).
    std::vector<Ref<RectTransform>> cards;
    // What the cards lie in: the safe area above the banner's strip.
    Ref<RectTransform> area;
    float margin = 20; // canvas units between the world and a card or the area's edge

    void LateUpdate() override;

    // The part of the screen the world was fitted into (pixels, top-left origin).
    UIRect FreeRect() const { return free; }
    // The free part beside the cards of each composition, for the screen as it is now.
    UIRect BetweenRows() const;
    UIRect BetweenColumns() const;
    // Where the world points of `box` show on the screen (pixels); empty when behind.
    static UIRect OnScreen(const Camera& camera, const Bounds& box);
    // Fits now, whether or not anything changed.
    void Refit();

  private:
    struct Fit {
        float distance = 0;
        Vec2 shift{0, 0};
        bool ok = false;
    };
    void Collect();
    Fit FitInto(const Camera& camera, const UIRect& target) const;
    UIRect AreaRect() const;
    float Margin() const;

    std::vector<Vec3> points;
    bool collected = false;
    Quat view{1, 0, 0, 0};
    UIRect free;
    UIRect lastRows, lastColumns;
    Vec2 lastScreen{0, 0};
};

} // namespace ps
