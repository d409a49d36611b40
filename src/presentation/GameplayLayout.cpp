/*
 * Fits the announcement banners and the two tutorial panels into the screen room left above and
 * below the board. On each late update Arrange projects the board's bounds to the screen, measures
 * the two rooms inside the framing's free rectangle and picks one for each panel; Place turns that
 * choice into a scale and an anchored position. KeepParked comes last and holds panels waiting
 * off-screen at their parking place without disturbing a slide. Rooms are measured in screen
 * pixels with y down, anchored positions in canvas units with y up.
 */
#include "presentation/GameplayLayout.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "presentation/GameplayPanel.h"
#include "presentation/ViewFraming.h"

#include <algorithm>
#include <cmath>

namespace ps {

UIRect GameplayLayout::BoardRect() const {
    const Camera* camera = Camera::Main();
    SceneObject* tray = board.Get();
    // An empty rectangle stands for no known board; Arrange then leaves everything as it is.
    if (!camera || !tray) return {};
    // The tray's parts are fixed: looked up once, not every frame.
    if (trayParts.empty()) {
        std::vector<MeshRenderer*> found;
        tray->GetComponentsInChildren<MeshRenderer>(found);
        for (MeshRenderer* r : found)
            trayParts.emplace_back(r);
    }
    // The first bounds start the union, so the default value of all never enters it.
    bool any = false;
    Bounds all;
    for (const Ref<MeshRenderer>& r : trayParts) {
        if (!r) continue;
        const Bounds b = r->WorldBounds();
        if (!any)
            all = b;
        else
            all.Encapsulate(b);
        any = true;
    }
    return any ? ViewFraming::OnScreen(*camera, all) : UIRect{};
}

void GameplayLayout::Place(SceneObject* object, float centreY, float widthLimit, float heightLimit,
                           float scaleCap) {
    if (!object) return;
    auto* rect = object->GetComponent<RectTransform>();
    const RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!rect || !parent || !canvas) return;
    const float scale = canvas->ScaleFactor();
    const Vec2 size = rect->Rect().size * scale; // pixels at scale 1
    // The tightest limit decides: 400 x 200 pixels in a room of 300 x 100 gives min(1, 0.75, 0.5)
    // = 0.5. The floors of 1 avoid a division by zero.
    float fit =
        std::min({scaleCap, widthLimit / std::max(size.x, 1.0f), heightLimit / std::max(size.y, 1.0f)});
    // minScale wins over the room, so a panel can reach past limits that ask for a smaller scale.
    fit = std::clamp(fit, minScale, 1.0f);
    Transform& t = object->GetTransform();
    // Tiny differences are ignored here and for the position below, so a steady layout writes
    // nothing.
    if (std::abs(t.LocalScale().x - fit) > 1e-3f) t.SetLocalScale(Vec3(fit, fit, 1));
    // Anchored at the parent's middle: the offset from it, in canvas units (y up).
    const UIRect p = parent->ScreenRect();
    const float free = framing ? framing->FreeRect().Center().x : p.Center().x;
    // With the parent's middle at y 480, centreY 180 and scale 2, the panel goes (480 - 180) / 2 =
    // 150 units up.
    const Vec2 at{(free - p.Center().x) / scale, (p.Center().y - centreY) / scale};
    if (glm::length(rect->AnchoredPosition() - at) > 0.5f) rect->SetAnchoredPosition(at);
}

void GameplayLayout::Arrange() {
    auto* panel = GameObject().GetComponent<GameplayPanel>();
    const ViewFraming* view = framing.Get();
    const UIRect boardRect = BoardRect();
    if (!panel || !view || boardRect.size.x <= 0) return;
    const UIRect free = view->FreeRect();
    const RectTransform& own = RectTransform::Of(GameObject());
    const Canvas* canvas = own.GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const float gap = boardGap * scale;
    // The room above the board (the computer's side) and below it (the player's).
    const float aboveTop = free.min.y, aboveBottom = boardRect.min.y - gap;
    const float belowTop = boardRect.Max().y + gap, belowBottom = free.Max().y;
    // Zero when the board and its gap reach past the free area.
    const float above = std::max(0.0f, aboveBottom - aboveTop),
                below = std::max(0.0f, belowBottom - belowTop);
    // Banners span the screen between rows of cards; in a column they keep to its width.
    const UIRect screenArea = own.ScreenRect();
    // On a screen 1000 pixels high, a free area of 850 counts as a column and one of 700 does not.
    const bool column = free.size.y > screenArea.size.y * 0.8f;
    const float width = column ? free.size.x : screenArea.size.x;

    // Announcements: centred in the room above the board, or below when that is roomier and
    // the room above would shrink them.
    auto announce = [&](SceneObject* banner) {
        if (!banner) return;
        const auto* r = banner->GetComponent<RectTransform>();
        const float height = r ? r->Rect().size.y * scale : 0;
        const bool useAbove = above >= height || above >= below;
        const float room = useAbove ? above : below;
        const float centre = useAbove ? (aboveTop + aboveBottom) * 0.5f : (belowTop + belowBottom) * 0.5f;
        Place(banner, centre, width, room, 1.0f);
    };
    announce(panel->parentInfoManche.Get());
    announce(panel->parentTurnPlayer.Get());
    announce(panel->parentTurnOpponent.Get());

    // The tutorial: the hint right above the tiles it points at, the "no hurry" panel above
    // the hint; each goes below the board instead when the room above is too short for it.
    SceneObject* hint = panel->parentTuto.Get();
    SceneObject* warning = panel->parentTutoWarning.Get();
    // A missing panel counts as 0 high, and Place ignores it.
    auto heightOf = [&](SceneObject* o) {
        const auto* r = o ? o->GetComponent<RectTransform>() : nullptr;
        return r ? r->Rect().size.y * scale : 0.0f;
    };
    const float hintHeight = heightOf(hint), warningHeight = heightOf(warning);
    const float both = hintHeight + gap + warningHeight;
    const float hintWidth = std::min(width, free.size.x);
    if (above >= both || above >= below) {
        // With hint 100, gap 20 and warning 80, a room of 150 gives s = 150 / 200 = 0.75. The hint
        // takes the 75 pixels next to the board, the gap 15 and the warning the last 60.
        const float s = std::min(1.0f, above / std::max(both, 1.0f));
        Place(hint, aboveBottom - hintHeight * s * 0.5f, hintWidth, hintHeight * s, 1.0f);
        Place(warning, aboveBottom - (hintHeight + gap) * s - warningHeight * s * 0.5f, hintWidth,
              warningHeight * s, 1.0f);
    } else if (above >= hintHeight * minScale && below >= warningHeight * minScale) {
        // The pair is split only when each panel fits its own room at minScale. The smaller of
        // height and room keeps the panel against the board's gap, shrunk or not.
        Place(hint, aboveBottom - std::min(hintHeight, above) * 0.5f, hintWidth, above, 1.0f);
        Place(warning, belowTop + std::min(warningHeight, below) * 0.5f, hintWidth, below, 1.0f);
    } else {
        // The first case mirrored: the hint stays nearest the board and the warning goes beneath
        // it.
        const float s = std::min(1.0f, below / std::max(both, 1.0f));
        Place(hint, belowTop + hintHeight * s * 0.5f, hintWidth, hintHeight * s, 1.0f);
        Place(warning, belowTop + (hintHeight + gap) * s + warningHeight * s * 0.5f, hintWidth,
              warningHeight * s, 1.0f);
    }
    KeepParked(*panel);
}

void GameplayLayout::KeepParked(GameplayPanel& panel) {
    // Filled once. Each lastX starts at the present position, so the first pass takes every panel
    // as still.
    if (parked.empty())
        for (const Ref<SceneObject>& o :
             {panel.parentInfoManche, panel.parentTurnPlayer, panel.parentTurnOpponent, panel.parentTuto,
              panel.parentTutoWarning})
            if (o) parked.push_back({o, o->GetTransform().LocalPosition().x});
    for (Parked& p : parked) {
        SceneObject* o = p.object.Get();
        if (!o) continue;
        Transform& t = o->GetTransform();
        const float x = t.LocalPosition().x;
        const bool still = x == p.lastX; // a slide moves it every frame
        p.lastX = x;
        if (!still) continue;
        const bool tuto = o == panel.parentTuto.Get() || o == panel.parentTutoWarning.Get();
        // The sign of this threshold also tells the side: with -800, an x of -900 is parked and
        // -300 is not.
        const float least = tuto    ? GameplayPanel::TutoOff
                            : x > 0 ? GameplayPanel::BannerOffRight
                                    : GameplayPanel::BannerOffLeft;
        const bool isParked = least < 0 ? x <= least : x >= least;
        if (!isParked) continue;
        const float want = GameplayPanel::ParkedX(*o, least);
        if (want != x) {
            const Vec3 lp = t.LocalPosition();
            t.SetLocalPosition({want, lp.y, lp.z});
            // Remembered so that this move is not taken for a slide on the next frame.
            p.lastX = want;
        }
    }
}

// Repeated every frame because the board's place on the screen changes with the camera.
void GameplayLayout::LateUpdate() {
    Arrange();
}

} // namespace ps
