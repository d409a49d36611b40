/*
 * Walks the canvas trees to build the draw list and to find what lies under a point, and routes
 * pointer, text and key input to the handlers found. Drawing goes parent first and in sort order;
 * hit testing takes the reverse, so the topmost element wins. A pointer lives in pointers from
 * PointerDown to PointerUp or CancelPointers, with its press and drag handlers fixed along the
 * way. Callbacks may change that list, so no reference into it is used once one has run. Text and
 * keys go to the focused field alone.
 */
#include "platform/ui/UISystem.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderState.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FixedFontMetrics.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerHandler.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace ps {
namespace {

// What the display groups and masks above an element leave of it.
struct Walk {
    // Passed by value down the tree, so what one branch adds does not reach its siblings.
    CanvasGroup::State group;
    bool clipped = false;
    UIRect clip;
};

Walk EnterGroups(const SceneObject& o, Walk w) {
    for (auto& c : o.Components())
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->Enabled() && !g->IsDestroying())
            w.group = g->Apply(w.group);
    return w;
}

Walk ClipChildren(const SceneObject& o, Walk w) {
    auto* mask = o.GetComponent<RectMask>();
    if (!mask || !mask->Enabled()) return w;
    const auto* rt = o.GetComponent<RectTransform>();
    if (!rt) return w;
    const UIRect r = rt->ScreenRect();
    w.clip = w.clipped ? UIRect::Intersect(w.clip, r) : r;
    w.clipped = true;
    return w;
}

bool Live(const SceneObject& o) {
    // Looks at the object's own flag alone; inactive parents within the tree have already ended
    // the walk higher up.
    return o.ActiveSelf() && !o.IsDestroying();
}

bool TakesPresses(const SceneObject& o) {
    for (auto& c : o.Components()) {
        if (!c->Enabled() || c->IsDestroying()) continue;
        if (auto* g = dynamic_cast<const Graphic*>(c.get())) {
            // A graphic answers through raycastTarget even if it also handles pointers; one
            // switched off leaves the decision to the other components.
            if (g->raycastTarget) return true;
        } else if (dynamic_cast<const IPointerHandler*>(c.get())) {
            return true;
        }
    }
    return false;
}

void CollectDraw(SceneObject& o, Walk w, std::vector<UIDrawItem>& out) {
    if (!Live(o)) return;
    w = EnterGroups(o, w);
    for (auto& c : o.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->Enabled() && !g->IsDestroying())
            out.push_back({g, w.group.alpha, w.clipped, w.clip});
    // Only the children get the clip; the masking object's own graphics were added above without
    // it.
    const Walk inner = ClipChildren(o, w);
    for (Transform* child : o.GetTransform().Children())
        CollectDraw(child->Object(), inner, out);
}

// Children lie above their parent and later siblings above earlier ones: search in reverse.
SceneObject* HitIn(SceneObject& o, Walk w, Vec2 p) {
    if (!Live(o)) return nullptr;
    w = EnterGroups(o, w);
    const Walk inner = ClipChildren(o, w);
    const auto& children = o.GetTransform().Children();
    // Children are tried before the object's own rectangle is tested, so a child that sticks out
    // of its parent can still be hit.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (SceneObject* hit = HitIn((*it)->Object(), inner, p)) return hit;
    if (!w.group.blocksRaycasts || (w.clipped && !w.clip.Contains(p)) || !TakesPresses(o)) return nullptr;
    const auto* rt = o.GetComponent<RectTransform>();
    return rt && rt->ContainsScreenPoint(p) ? &o : nullptr;
}

IPointerHandler* HandlerOf(const Ref<Component>& ref) {
    return dynamic_cast<IPointerHandler*>(ref.Get());
}
Ref<Component> RefOf(IPointerHandler* h) {
    // Handlers and components are separate bases, so the cast goes across the object; a null
    // handler passes null on.
    return Ref<Component>(dynamic_cast<Component*>(h));
}

PointerEventData EventOf(int id, Vec2 position, Vec2 press, Vec2 delta, SceneObject* pressed, bool eligible) {
    PointerEventData e;
    e.pointerId = id;
    e.position = position;
    e.pressPosition = press;
    e.delta = delta;
    e.pressedObject = pressed;
    e.eligibleForClick = eligible;
    return e;
}

} // namespace

UISystem::UISystem(Engine& e)
    : engine(&e), render(&e.GetSystem<RenderState>()), fonts(std::make_unique<FixedFontMetrics>()) {}

UISystem::~UISystem() = default;

UISystem& UISystem::Of(const Component& component) {
    return component.GetScene().GetEngine().GetSystem<UISystem>();
}

Vec2 UISystem::ScreenSize() const {
    return {static_cast<float>(render->width), static_cast<float>(render->height)};
}

void UISystem::SetFontMetrics(std::unique_ptr<FontMetrics> metrics) {
    // A null argument brings back the fixed metrics, so fonts is not left empty.
    fonts = metrics ? std::move(metrics) : std::make_unique<FixedFontMetrics>();
}

void UISystem::RegisterCanvas(Canvas& canvas) {
    // Kept as a plain pointer, so a canvas must unregister before it is destroyed. A second
    // registration is ignored.
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
}

void UISystem::UnregisterCanvas(Canvas& canvas) {
    canvases.erase(std::remove(canvases.begin(), canvases.end(), &canvas), canvases.end());
}

std::vector<Canvas*> UISystem::RootCanvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases)
        if (c->IsActiveAndEnabled() && !c->IsDestroying() && c->IsRootCanvas()) out.push_back(c);
    // Stable, so canvases with equal sort order stay in registration order, for drawing and hits
    // alike.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    return out;
}

const std::vector<UIDrawItem>& UISystem::DrawList() {
    // The same vector is refilled on each call, so a list returned earlier changes with it.
    drawList.clear();
    for (Canvas* c : RootCanvases())
        CollectDraw(c->GameObject(), Walk{}, drawList);
    return drawList;
}

SceneObject* UISystem::HitTest(Vec2 p) const {
    const auto roots = RootCanvases();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (SceneObject* hit = HitIn((*it)->GameObject(), Walk{}, p)) return hit;
    return nullptr;
}

IPointerHandler* UISystem::FindHandler(const SceneObject* hit) const {
    for (const Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
        for (auto& c : t->Object().Components()) {
            auto* h = dynamic_cast<IPointerHandler*>(c.get());
            if (!h || !c->Enabled() || c->IsDestroying()) continue;
            // The nearest handler decides: a disabled button is not bypassed to reach a parent.
            return h->IsInteractable() ? h : nullptr;
        }
    return nullptr;
}

IPointerHandler* UISystem::FindDragHandler(const SceneObject* hit) const {
    for (const Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
        for (auto& c : t->Object().Components()) {
            auto* h = dynamic_cast<IPointerHandler*>(c.get());
            // Unlike FindHandler, this climbs past handlers that refuse, so a drag begun on a
            // button can reach the list around it.
            if (h && c->Enabled() && !c->IsDestroying() && h->AcceptsDrag()) return h;
        }
    return nullptr;
}

UIRect UISystem::ScreenRectOf(const SceneObject& element) const {
    const auto* rt = element.GetComponent<RectTransform>();
    return rt ? rt->ScreenRect() : UIRect{};
}

UIRect UISystem::ScreenRectOf(const RectTransform& element) const {
    return element.ScreenRect();
}

int UISystem::FindPointer(int id) const {
    for (std::size_t i = 0; i < pointers.size(); ++i)
        if (pointers[i].id == id) return static_cast<int>(i);
    return -1;
}

bool UISystem::OwnsPointer(int id) const {
    return FindPointer(id) >= 0;
}

bool UISystem::PointerDown(int id, Vec2 p) {
    if (OwnsPointer(id)) PointerUp(id, p); // a release we never saw

    SceneObject* hit = HitTest(p);
    IPointerHandler* handler = FindHandler(hit);

    // Pressing anywhere but the field being edited ends the editing.
    if (InputField* field = FocusedField(); field && static_cast<IPointerHandler*>(field) != handler)
        field->DeactivateInputField();
    // Checked only after the editing has ended, so a press on empty space ends it too.
    if (!hit) return false;

    PointerState st;
    st.id = id;
    st.pressPosition = st.position = p;
    st.pressed = hit;
    st.pressHandler = RefOf(handler);
    // Stored before the callback, so the handler already finds the pointer owned and may cancel
    // it.
    pointers.push_back(st);
    if (handler) handler->OnPointerDown(EventOf(id, p, p, {0, 0}, hit, true));
    return true;
}

bool UISystem::PointerMove(int id, Vec2 p) {
    const int index = FindPointer(id);
    if (index < 0) return false;
    PointerState& st = pointers[static_cast<std::size_t>(index)];
    const Vec2 delta = p - st.position;
    st.position = p;

    IPointerHandler* beginDrag = nullptr;
    IPointerHandler* releasePress = nullptr;
    // Crossed once per press: eligibility stays off, so a drag handler is sought a single time,
    // even if none is found.
    if (st.eligibleForClick && glm::length(p - st.pressPosition) > dragThreshold) {
        st.eligibleForClick = false;
        if (IPointerHandler* d = FindDragHandler(st.pressed.Get())) {
            IPointerHandler* press = HandlerOf(st.pressHandler);
            // When a list takes over from a button, the button gets its release now, and the
            // cleared reference keeps PointerUp from sending a second.
            if (press && press != d) {
                releasePress = press;
                st.pressHandler = {};
            }
            st.dragHandler = RefOf(d);
            st.dragging = true;
            beginDrag = d;
        }
    }
    // Handlers run on a copy: a callback may start or cancel presses.
    const PointerState copy = st;
    const PointerEventData e =
        EventOf(id, p, copy.pressPosition, delta, copy.pressed.Get(), copy.eligibleForClick);
    if (releasePress) releasePress->OnPointerUp(e);
    if (beginDrag) beginDrag->OnBeginDrag(e);
    // The move that starts the drag also delivers its first OnDrag. The handler is looked up again
    // because OnBeginDrag has run in between.
    if (copy.dragging)
        if (IPointerHandler* d = HandlerOf(copy.dragHandler)) d->OnDrag(e);
    return true;
}

bool UISystem::PointerUp(int id, Vec2 p) {
    const int index = FindPointer(id);
    if (index < 0) return false;
    const PointerState st = pointers[static_cast<std::size_t>(index)];
    // Removed before the callbacks, so the pointer is free for a new press made inside them.
    pointers.erase(pointers.begin() + index);

    const PointerEventData e =
        EventOf(id, p, st.pressPosition, p - st.position, st.pressed.Get(), st.eligibleForClick);
    IPointerHandler* press = HandlerOf(st.pressHandler);
    // Decided before OnPointerUp, which could move or hide elements. The release must find the
    // same handler, still interactable, with the threshold never crossed.
    const bool click = press && st.eligibleForClick && FindHandler(HitTest(p)) == press;
    if (press) press->OnPointerUp(e);
    if (click) press->OnPointerClick(e);
    if (st.dragging)
        if (IPointerHandler* d = HandlerOf(st.dragHandler)) d->OnEndDrag(e);
    return true;
}

void UISystem::CancelPointers() {
    // The list is emptied first, so presses started from these callbacks survive the loop.
    // Eligibility is false and no click follows.
    auto cancelled = std::move(pointers);
    pointers.clear();
    for (auto& st : cancelled) {
        const PointerEventData e =
            EventOf(st.id, st.position, st.pressPosition, {0, 0}, st.pressed.Get(), false);
        if (IPointerHandler* press = HandlerOf(st.pressHandler)) press->OnPointerUp(e);
        if (st.dragging)
            if (IPointerHandler* d = HandlerOf(st.dragHandler)) d->OnEndDrag(e);
    }
}

InputField* UISystem::FocusedField() const {
    auto* f = dynamic_cast<InputField*>(focused.Get());
    // A disabled field counts as no focus, though it stays stored.
    return f && f->IsActiveAndEnabled() ? f : nullptr;
}

void UISystem::SetFocusedField(InputField* field) {
    if (focused.Get() == field) return;
    // Stored before the callback, so listeners that ask see the new field.
    focused = Ref<Component>(field);
    onFocusChanged.Invoke(field);
}

bool UISystem::HandleText(std::string_view utf8) {
    InputField* f = FocusedField();
    if (!f) return false;
    f->ProcessText(utf8);
    return true;
}

bool UISystem::HandleKey(KeyCode key) {
    InputField* f = FocusedField();
    if (!f) return false;
    f->ProcessKey(key);
    return true;
}

void UISystem::OnSceneUnloaded() {
    // Dropped silently: unlike CancelPointers, no release, drag end or focus change is reported.
    pointers.clear();
    focused = {};
}

} // namespace ps
