/*
 * Moves a content rectangle under a viewport by drag, glide and spring-back, and maps its place to
 * a 0..1 position. Pointer callbacks set the drag state and move the content at once; LateUpdate
 * measures velocity during a drag and spends it afterwards. CalculateOffset decides how far the
 * content is out of bounds, and drag and glide both correct themselves by it. Moves end in
 * SetContentPosition, which notifies listeners. Offsets are taken in the content parent's space,
 * so they can be added to the anchored position.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ps {
namespace {

// A spring that arrives without overshoot in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True once the step has passed the target, so the content snaps to it and the spring stops
    // instead of swinging back.
    if ((target - current > 0) == (output > target)) {
        output = target;
        speed = 0;
    }
    return output;
}

// Resistance past the bounds: the further out, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    // The result stays below viewSize however far the pull. With a view of 400, a pull of 100
    // gives (1 - 1/1.1375) * 400, about 48.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

constexpr float Epsilon = 1e-3f;

} // namespace

void ScrollRect::Awake() {
    RectTransform::Of(GameObject());
}

RectTransform& ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return *v;
    return RectTransform::Of(GameObject());
}

RectTransform* ScrollRect::ContentParent() const {
    RectTransform* c = content.Get();
    return c ? c->ParentRect() : nullptr;
}

bool ScrollRect::Bounds(UIRect& view, UIRect& bounds, bool expandSmallContent) const {
    RectTransform* c = content.Get();
    RectTransform* parent = ContentParent();
    if (!c || !parent) return false;
    auto toParent = [parent](std::array<Vec2, 4> corners) {
        for (Vec2& p : corners)
            p = parent->CanvasToLocal(p);
        return UIRect::Bounds(corners.data(), 4);
    };
    view = toParent(View().CanvasCorners());
    bounds = toParent(c->CanvasCorners());
    if (expandSmallContent)
        for (int axis = 0; axis < 2; ++axis) {
            if (bounds.size[axis] >= view.size[axis]) continue;
            // Grows the content around its pivot. Content 200..300 with pivot 1 in a view 300 high
            // becomes 0..300: the top edge stays and the free space lies below.
            const float pivotAt = bounds.min[axis] + bounds.size[axis] * c->Pivot()[axis];
            bounds.size[axis] = view.size[axis];
            bounds.min[axis] = pivotAt - view.size[axis] * c->Pivot()[axis];
        }
    return true;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{0, 0};
    if (movementType == MovementType::Unrestricted) return offset;
    UIRect view, bounds;
    if (!Bounds(view, bounds, true)) return offset;
    const Vec2 mask = AxisMask();
    for (int axis = 0; axis < 2; ++axis) {
        if (mask[axis] == 0) continue;
        // View 0..300, content -200..300: a delta of 250 puts the low edge at 50, giving -50; a
        // delta of -40 puts the high edge at 260, giving 40. Expanded bounds are at least as large
        // as the view, so both gaps cannot be open together.
        const float lo = bounds.min[axis] + delta[axis];
        const float hi = bounds.Max()[axis] + delta[axis];
        if (lo > view.min[axis] + Epsilon)
            offset[axis] = view.min[axis] - lo;
        else if (hi < view.Max()[axis] - Epsilon)
            offset[axis] = view.Max()[axis] - hi;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c || c->AnchoredPosition() == position) return;
    c->SetAnchoredPosition(position);
    onValueChanged.Invoke(NormalizedPosition());
}

Vec2 ScrollRect::NormalizedPosition() const {
    UIRect view, bounds;
    if (!Bounds(view, bounds, true)) return {0, 0};
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        // Content -200..300 in view 0..300 hides 200, and (0 + 200) / 200 = 1 is the top end. Not
        // clamped: overstretched content reads below 0 or above 1.
        const float hidden = bounds.size[axis] - view.size[axis];
        if (hidden <= Epsilon)
            out[axis] = view.min[axis] > bounds.min[axis] + Epsilon ? 1.0f : 0.0f;
        else
            out[axis] = (view.min[axis] - bounds.min[axis]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    UIRect view, bounds;
    RectTransform* c = content.Get();
    if (!c || !Bounds(view, bounds, true)) return;
    Vec2 position = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.size[axis] - view.size[axis];
        if (hidden <= Epsilon) continue;
        // Inverse of NormalizedPosition: for 0.5 with 200 hidden, the low edge belongs 100 below
        // the view's, and the content shifts by the difference.
        const float targetMin = view.min[axis] - std::clamp(value[axis], 0.0f, 1.0f) * hidden;
        position[axis] += targetMin - bounds.min[axis];
    }
    StopMovement();
    SetContentPosition(position);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, NormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({NormalizedPosition().x, value});
}

bool ScrollRect::IsInteractable() const {
    return IsActiveAndEnabled() && !IsDestroying() && CanvasGroup::Effective(GameObject()).interactable;
}

bool ScrollRect::AcceptsDrag() const {
    return scrollingEnabled && content && IsInteractable();
}

void ScrollRect::OnPointerDown(const PointerEventData&) {
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    RectTransform* parent = ContentParent();
    if (!AcceptsDrag() || !parent) return;
    StopMovement();
    dragging = true;
    // Makes the next LateUpdate only record a position, so the velocity is not measured against
    // one from an earlier drag.
    hasPrevious = false;
    // From where the drag is recognised, so the content does not jump by the threshold.
    pointerStartLocal = parent->ScreenToLocal(e.position);
    contentStartPosition = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    RectTransform* parent = ContentParent();
    if (!dragging || !parent || !content) return;
    if (!scrollingEnabled) {
        dragging = false; // switched off mid-drag: the content stays where it is
        return;
    }
    const Vec2 current = content->AnchoredPosition();
    // Measured from the start of the drag, not from the last event, so corrections at the bounds
    // do not build up.
    const Vec2 pointerDelta = parent->ScreenToLocal(e.position) - pointerStartLocal;
    Vec2 position = contentStartPosition + pointerDelta;
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;

    const Vec2 offset = CalculateOffset(position - current);
    position += offset;
    if (movementType == MovementType::Elastic) {
        UIRect view, bounds;
        Bounds(view, bounds, true);
        // The offset has put the content exactly on the edge; this gives back a damped part.
        // Pulled 100 past it in a view of 400, the content rests about 48 beyond.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view.size[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging = false;
}

void ScrollRect::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::UnscaledDeltaTime();
    if (dt <= 0) return;

    const Vec2 offset = CalculateOffset({0, 0});
    if (!dragging && (offset != Vec2(0, 0) || velocity != Vec2(0, 0))) {
        Vec2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                velocity[axis] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes slowing independent of frame rate: at 0.135, 1000
                // units per second become 135 after one second.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity[axis]) < 1) velocity[axis] = 0;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->AnchoredPosition());
        SetContentPosition(position);
    }

    if (dragging && inertia) {
        const Vec2 now = c->AnchoredPosition();
        if (hasPrevious) {
            const Vec2 measured = (now - previousPosition) / dt;
            // Smooths out jitter: at 60 frames per second a new sample weighs about 1/6, at 0.1
            // seconds or more it replaces the old value. Holding still before release lets the
            // velocity fade.
            velocity = glm::mix(velocity, measured, std::min(dt * 10, 1.0f));
        }
        previousPosition = now;
        hasPrevious = true;
    }
}

} // namespace ps
