#include "platform/ui/UiQuery.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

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

std::optional<UIRect> UiQuery::ScreenRect(std::string_view name) const {
    SceneObject* o = FindElement(name);
    if (!o) return std::nullopt;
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
    if (!b || !b->IsInteractable()) return false;
    UISystem& ui = engine->GetSystem<UISystem>();
    const Vec2 centre = RectTransform::Of(b->GameObject()).ScreenCenter();
    return ui.FindHandler(ui.HitTest(centre)) == static_cast<IPointerHandler*>(b);
}

} // namespace ps
