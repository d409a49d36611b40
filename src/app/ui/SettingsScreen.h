#pragma once
// The settings, opened by a round button in the title screen's corner: a card over a dimmed
// screen with the sound effects, ambient sound and vibration buttons, the two consent switches
// (shown while the consent question applies to the player), the version and a close button.
namespace ps {

class Scene;
class SceneObject;
class Transform;

class SettingsScreen {
  public:
    SettingsScreen() = delete;

    static constexpr const char* OpenButtonName = "SettingsButton";
    static constexpr const char* CloseButtonName = "SettingsCloseButton";

    // `menuView` receives the open button, `canvas` the settings card (above every screen).
    // Returns the card's layer, switched off.
    static SceneObject& Build(Scene& scene, Transform& menuView, Transform& canvas);
};

} // namespace ps
