/*
 * Looks up UI elements by scanning the scene's object list by name, then reads their place on the
 * screen from their RectTransform. The searches skip objects that are inactive or being destroyed,
 * so a later object of the same name can still be found. Nothing is cached: a lookup by name scans
 * again, and the tap check asks UISystem's own hit test.
 */
#include "platform/ui/UiQuery.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cstdint>

namespace ps {

SceneObject* UiQuery::FindElement(std::string_view name) const {
    for (auto& o : engine->GetScene().Objects())
        if (o->name == name && !o->IsDestroying() && o->ActiveInHierarchy() &&
            o->GetComponent<RectTransform>())
            return o.get();
    return nullptr;
}

Button* UiQuery::FindButton(std::string_view name) const {
    for (auto& o : engine->GetScene().Objects())
        if (o->name == name && !o->IsDestroying() && o->ActiveInHierarchy())
            if (Button* b = o->GetComponent<Button>()) return b;
    return nullptr;
}

// The result runs parallel to `names`: slot i belongs to names[i] and stays null until a button
// fills it. With no names, `missing` starts at 0 and the scan stops at the first object.
std::vector<Button*> UiQuery::FindButtons(std::span<const std::string> names) const {
    std::vector<Button*> found(names.size(), nullptr);
    std::size_t missing = names.size();
    // Most objects' names differ in length from all of those asked for: one bit per length
    // (names of 64 characters and more share the last) rules them out before any comparison.
    auto lengthBit = [](std::size_t length) { return std::uint64_t{1} << std::min<std::size_t>(length, 63); };
    // Names of 4 and 11 characters set bits 4 and 11, so an object with a 7-character name is
    // skipped. A set bit proves nothing by itself; the full comparison below decides.
    std::uint64_t lengths = 0;
    for (const std::string& name : names)
        lengths |= lengthBit(name.size());
    for (auto& o : engine->GetScene().Objects()) {
        if (missing == 0) break;
        const std::string& name = o->name;
        if (!(lengths & lengthBit(name.size()))) continue;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (found[i] || name != names[i]) continue;
            // Leaves the slot open, so a later active object of this name can still fill it.
            if (o->IsDestroying() || !o->ActiveInHierarchy()) break;
            if (Button* b = o->GetComponent<Button>()) {
                found[i] = b;
                --missing;
            }
            break;
        }
    }
    return found;
}

std::optional<UIRect> UiQuery::ScreenRect(std::string_view name) const {
    SceneObject* o = FindElement(name);
    if (!o) return std::nullopt;
    // FindElement only returns objects that have a RectTransform, so the pointer is not null here.
    return o->GetComponent<RectTransform>()->ScreenRect();
}

std::optional<Vec2> UiQuery::ScreenCenter(std::string_view name) const {
    SceneObject* o = FindElement(name);
    if (!o) return std::nullopt;
    return o->GetComponent<RectTransform>()->ScreenCenter();
}

std::optional<Vec2> UiQuery::ButtonCenter(std::string_view name) const {
    Button* b = FindButton(name);
    if (!b) return std::nullopt;
    return RectTransform::Of(b->GameObject()).ScreenCenter();
}

bool UiQuery::IsTappable(std::string_view name) const {
    Button* b = FindButton(name);
    return b && IsTappable(*b);
}

bool UiQuery::IsTappable(Button& b) const {
    if (!b.IsInteractable()) return false;
    UISystem& ui = engine->GetSystem<UISystem>();
    const Vec2 centre = RectTransform::Of(b.GameObject()).ScreenCenter();
    // A hit on a child, such as a label, resolves upwards to its nearest handler, so it still
    // counts as this button. The cast gives both sides the same base type for the identity
    // comparison.
    return ui.FindHandler(ui.HitTest(centre)) == static_cast<IPointerHandler*>(&b);
}

} // namespace ps
