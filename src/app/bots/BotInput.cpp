/*
 * Turns world points and button names into screen pixels and queues them as taps on HeadlessInput.
 * TapWorld and TapButton both check their target first and end in TapScreen, which checks nothing
 * itself.
 */
#include "app/bots/BotInput.h"

#include "platform/core/Engine.h"
#include "platform/input/HeadlessInput.h"
#include "platform/render/ScreenSpace.h"
#include "platform/ui/UiQuery.h"

namespace ps {

BotInput::BotInput(Engine& e) : engine(&e), input(&e.GetSystem<HeadlessInput>()) {}

std::optional<Vec2> BotInput::ScreenPointOf(const Vec3& world) const {
    // Checked before projecting, since a point behind the camera can still project to plausible
    // pixel coordinates.
    if (!ScreenSpace::IsOnScreen(world)) return std::nullopt;
    const Vec3 screen = ScreenSpace::WorldToScreen(world);
    return Vec2(screen.x, screen.y);
}

bool BotInput::TapWorld(const Vec3& world) {
    const auto pixel = ScreenPointOf(world);
    if (!pixel) return false;
    TapScreen(*pixel);
    return true;
}

bool BotInput::IsButtonTappable(std::string_view buttonName) const {
    return UiQuery(*engine).IsTappable(buttonName);
}

bool BotInput::TapButton(std::string_view buttonName) {
    UiQuery query(*engine);
    if (!query.IsTappable(buttonName)) return false;
    // The centre is a separate lookup that may come back empty; nothing is queued then.
    const auto centre = query.ButtonCenter(buttonName);
    if (!centre) return false;
    TapScreen(*centre);
    return true;
}

void BotInput::TapScreen(Vec2 pixels) {
    input->Tap(pixels);
}

bool BotInput::Busy() const {
    return input->Busy();
}

} // namespace ps
