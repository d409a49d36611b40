/*
 * Fits a cloud of world points into the screen area left free by the cards. Collect gathers the
 * points and the view direction once; Refit measures the two candidate areas, lets FitInto search
 * a camera distance for each, and applies the nearer result. LateUpdate repeats this when the
 * screen or either area has changed since the last attempt. Rectangles are in pixels with y
 * downward, while FitInto works in screen halves with y upward.
 */
#include "presentation/ViewFraming.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ps {
namespace {

// Differences under half a pixel count as equal, so rounding noise in the layout does not set off
// a refit.
bool Same(const UIRect& a, const UIRect& b) {
    return std::abs(a.min.x - b.min.x) < 0.5f && std::abs(a.min.y - b.min.y) < 0.5f &&
           std::abs(a.size.x - b.size.x) < 0.5f && std::abs(a.size.y - b.size.y) < 0.5f;
}

// A card where it rests: its slides (a transform offset) left out.
UIRect Resting(const RectTransform& card) {
    UIRect r = card.ScreenRect();
    const Vec3 offset = card.GetTransform().LocalPosition();
    const Canvas* canvas = card.GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // Screen y runs down and local y runs up, hence the opposite signs. A card slid up by 50 units
    // at scale 2 sits 100 pixels higher, and adding 100 puts it back.
    r.min.x -= offset.x * scale;
    r.min.y += offset.y * scale;
    return r;
}

std::vector<Vec3> Corners(const Bounds& b) {
    std::vector<Vec3> out;
    out.reserve(8);
    // The bits of i pick the side on each axis: 1 for x, 2 for y, 4 for z. So i = 5 gives max x,
    // min y, max z.
    for (int i = 0; i < 8; ++i)
        out.push_back({i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z});
    return out;
}

} // namespace

// Turns canvas units into pixels: a margin of 20 at scale factor 2 is 40 pixels.
float ViewFraming::Margin() const {
    const Canvas* canvas = area ? area->GetCanvas() : nullptr;
    return margin * (canvas ? canvas->ScaleFactor() : 1.0f);
}

// Without an area the whole camera picture counts; without a camera the result is a default
// rectangle.
UIRect ViewFraming::AreaRect() const {
    if (area) return area->ScreenRect();
    const Camera* camera = GameObject().GetComponent<Camera>();
    return camera ? UIRect{0, 0, static_cast<float>(camera->PixelWidth()),
                           static_cast<float>(camera->PixelHeight())}
                  : UIRect{};
}

UIRect ViewFraming::BetweenRows() const {
    const UIRect a = AreaRect();
    const float m = Margin();
    // Starts with the full area and lets each card push one edge inward. With an area from 0 to
    // 1000, cards ending at 200 and starting at 800, and a margin of 20, the strip begins at 220
    // and is 560 high. Overlapping cards can make the height negative, which FitInto rejects.
    float top = a.min.y, bottom = a.Max().y;
    for (const Ref<RectTransform>& card : cards) {
        if (!card) continue;
        const UIRect r = Resting(*card);
        // Anchors count y upward, so 0.5 or more means the card belongs to the top row.
        if (card->AnchorMin().y >= 0.5f)
            top = std::max(top, r.Max().y);
        else
            bottom = std::min(bottom, r.min.y);
    }
    return {a.min.x + m, top + m, a.size.x - 2 * m, bottom - top - 2 * m};
}

UIRect ViewFraming::BetweenColumns() const {
    const UIRect a = AreaRect();
    const float m = Margin();
    float left = a.min.x, right = a.Max().x;
    for (const Ref<RectTransform>& card : cards) {
        if (!card) continue;
        const UIRect r = Resting(*card);
        // A card anchored exactly at the middle counts as part of the right column.
        if (card->AnchorMin().x < 0.5f)
            left = std::max(left, r.Max().x);
        else
            right = std::min(right, r.min.x);
    }
    return {left + m, a.min.y + m, right - left - 2 * m, a.size.y - 2 * m};
}

UIRect ViewFraming::OnScreen(const Camera& camera, const Bounds& box) {
    Vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    for (const Vec3& corner : Corners(box)) {
        const Vec3 p = camera.WorldToScreenPoint(corner);
        // One corner level with or behind the camera empties the whole result, since its
        // projection would be meaningless.
        if (p.z <= 0) return {};
        lo = glm::min(lo, Vec2(p.x, p.y));
        hi = glm::max(hi, Vec2(p.x, p.y));
    }
    return {lo, hi - lo};
}

// Runs on the first Refit only. Objects or boxes added to the lists later are not picked up,
// because nothing clears the collected flag.
void ViewFraming::Collect() {
    points.clear();
    for (const Ref<SceneObject>& o : framed) {
        if (!o) continue;
        std::vector<MeshRenderer*> renderers;
        o->GetComponentsInChildren<MeshRenderer>(renderers);
        for (const MeshRenderer* r : renderers) {
            const Mesh* mesh = r->GetMesh().get();
            if (!mesh) continue;
            const Mat4& toWorld = r->WorldMatrix();
            for (const Vec3& v : mesh->positions)
                points.push_back(Vec3(toWorld * Vec4(v, 1)));
        }
    }
    for (const Bounds& box : framedBoxes)
        for (const Vec3& corner : Corners(box))
            points.push_back(corner);
    // The direction the content gave, taken before anything shakes the camera.
    view = GetTransform().Rotation();
    collected = true;
}

// Finds the smallest distance at which the points' extent fits the target, then the lens shift
// that centres it. The ok flag stays false when there are no points, the target is under a pixel
// wide or high, or even the farthest distance tried is too close.
ViewFraming::Fit ViewFraming::FitInto(const Camera& camera, const UIRect& target) const {
    Fit fit;
    const float width = static_cast<float>(camera.PixelWidth()),
                height = static_cast<float>(camera.PixelHeight());
    if (points.empty() || target.size.x < 1 || target.size.y < 1 || width < 1 || height < 1) return fit;
    const Vec3 forward = view * math::Forward(), right = view * math::Right(), up = view * math::Up();
    // Screen halves (-1..1, y up) the world must fill.
    const float xl = 2 * target.min.x / width - 1, xr = 2 * target.Max().x / width - 1;
    const float yt = 1 - 2 * target.min.y / height, yb = 1 - 2 * target.Max().y / height;
    const float tanHalf = std::tan(camera.fieldOfView * math::Deg2Rad * 0.5f);
    const float aspect = width / height;
    // Seen from lookAt backed off by d along the view: a point's depth is its own depth past
    // lookAt plus d, its sideways place does not change.
    float nearest = std::numeric_limits<float>::max();
    for (const Vec3& p : points)
        nearest = std::min(nearest, glm::dot(p - lookAt, forward));
    struct Box {
        float x0, x1, y0, y1;
    };
    // Gives the extent of all points in screen halves for distance d. The field of view is
    // vertical, so only x is also divided by the aspect. Every depth z must be positive, which the
    // lower search limit ensures.
    auto project = [&](float d) {
        Box b{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
              std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
        for (const Vec3& p : points) {
            const Vec3 q = p - lookAt;
            const float z = glm::dot(q, forward) + d;
            const float x = glm::dot(q, right) / (z * tanHalf * aspect);
            const float y = glm::dot(q, up) / (z * tanHalf);
            b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
            b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
        }
        return b;
    };
    // Compares sizes only; the position does not matter because the lens shift moves the picture
    // afterwards.
    auto fits = [&](const Box& b) { return b.x1 - b.x0 <= xr - xl && b.y1 - b.y0 <= yt - yb; };
    // At lo the nearest point lies 0.1 beyond the near plane. With nearest -5 and a near plane of
    // 0.3, lo is 5.4 and hi is 1005.4.
    float lo = camera.nearClipPlane + 0.1f - nearest, hi = lo + 1000;
    if (!fits(project(hi))) return fit;
    // The nearest camera that still fits: the largest picture.
    for (int i = 0; i < 48; ++i) {
        // Throughout the halving hi is a distance that fits, so the result is taken from hi and
        // never from an untested middle.
        const float mid = (lo + hi) * 0.5f;
        (fits(project(mid)) ? hi : lo) = mid;
    }
    const Box b = project(hi);
    fit.distance = hi;
    // Centre of the target minus centre of the points: a target centred at -0.1 and points centred
    // at 0.2 give a shift of -0.3.
    fit.shift = {(xl + xr) * 0.5f - (b.x0 + b.x1) * 0.5f, (yt + yb) * 0.5f - (b.y0 + b.y1) * 0.5f};
    fit.ok = true;
    return fit;
}

void ViewFraming::Refit() {
    Camera* camera = GameObject().GetComponent<Camera>();
    if (!camera) return;
    if (!collected) Collect();
    const UIRect rows = BetweenRows(), columns = BetweenColumns();
    // Remembered before the fit is known, so a failed fit is not tried again every frame but waits
    // for the next change.
    lastRows = rows;
    lastColumns = columns;
    lastScreen = {static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight())};
    const Fit byRows = FitInto(*camera, rows), byColumns = FitInto(*camera, columns);
    // Nearer is larger: the same lens sees the same world from closer.
    const bool useRows = byRows.ok && (!byColumns.ok || byRows.distance <= byColumns.distance);
    // On equal distances the rows win; if neither fits, this is the failed column fit and the next
    // line returns.
    const Fit& fit = useRows ? byRows : byColumns;
    if (!fit.ok) return; // no room at all: the camera stays where it was
    free = useRows ? rows : columns;
    Transform& t = GetTransform();
    // Placed whole, turn included: a shake running now takes this as its new rest.
    t.SetRotation(view);
    t.SetPosition(lookAt - (view * math::Forward()) * fit.distance);
    camera->lensShift = fit.shift;
}

// The first call always fits, as nothing is collected yet. A change to lookAt or the field of view
// alone is not noticed here and needs a direct Refit.
void ViewFraming::LateUpdate() {
    const Camera* camera = GameObject().GetComponent<Camera>();
    if (!camera) return;
    const Vec2 screen{static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight())};
    if (collected && screen == lastScreen && Same(BetweenRows(), lastRows) &&
        Same(BetweenColumns(), lastColumns))
        return;
    Refit();
}

} // namespace ps
