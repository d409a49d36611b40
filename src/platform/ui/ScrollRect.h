#pragma once
// A scroll list: a content rectangle moved inside a viewport by dragging. The content follows the
// pointer along the enabled axes; past its bounds it is held (Clamped), stretched with resistance
// and sprung back over `elasticity` seconds (Elastic), or let go (Unrestricted). Released with
// inertia it glides on, slowing by decelerationRate per second. With scrollingEnabled off a drag
// does nothing. A drag that starts on a button inside the list scrolls it and cancels the click.
//
// The content should be a direct child of the viewport (the ScrollRect's own rectangle unless
// set). Normalised positions run 0..1 along each axis: 0 shows the left / bottom end, 1 the
// right / top end. Motion uses unscaled time, so lists scroll while the game is paused.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/ui/CallbackList.h"
#include "platform/ui/IPointerHandler.h"
#include "platform/ui/UIRect.h"

namespace ps {

class RectTransform;

class ScrollRect : public Component, public IPointerHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // empty: this object's rectangle
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    bool scrollingEnabled = true;

    CallbackList<Vec2> onValueChanged; // the normalised position

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {0, 0}; }
    bool IsDragging() const { return dragging; }

    bool IsInteractable() const override;
    bool AcceptsDrag() const override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    RectTransform& View() const;
    RectTransform* ContentParent() const;
    // Bounds of the view and of the content in the content parent's space. A content smaller
    // than the view counts as the view's size, placed by the content's pivot.
    bool Bounds(UIRect& view, UIRect& contentBounds, bool expandSmallContent) const;
    // How far the content must move (in the content parent's space) to be back in bounds after
    // moving by `delta`.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    Vec2 AxisMask() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }

    bool dragging = false;
    Vec2 pointerStartLocal{0, 0};
    Vec2 contentStartPosition{0, 0};
    Vec2 velocity{0, 0};
    Vec2 previousPosition{0, 0};
    bool hasPrevious = false;
};

} // namespace ps
