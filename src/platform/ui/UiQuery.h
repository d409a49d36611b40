#pragma once
// Finding UI for bots and tests: a button by its object's name, where it is on the screen in
// pixels, and whether a tap there would reach it. A bot taps through HeadlessInput at these
// positions, so its presses take the same path as a finger's.
#include "platform/core/MathTypes.h"
#include "platform/ui/UIRect.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

class Engine;
class Button;
class SceneObject;

class UiQuery {
  public:
    explicit UiQuery(Engine& engine) : engine(&engine) {}

    // The first active object of that name (in creation order) that has a RectTransform.
    SceneObject* FindElement(std::string_view objectName) const;
    // The first active object of that name that has a Button.
    Button* FindButton(std::string_view objectName) const;
    // FindButton for each name, in one pass over the scene; null where there is none.
    std::vector<Button*> FindButtons(std::span<const std::string> objectNames) const;

    std::optional<UIRect> ScreenRect(std::string_view objectName) const;
    std::optional<Vec2> ScreenCenter(std::string_view objectName) const;
    // The centre of the named button in pixels; none when there is no such active button.
    std::optional<Vec2> ButtonCenter(std::string_view buttonName) const;
    // True when the button is interactable and a press at its centre would reach it (nothing
    // covers it).
    bool IsTappable(std::string_view buttonName) const;
    bool IsTappable(Button& button) const;

  private:
    Engine* engine;
};

} // namespace ps
