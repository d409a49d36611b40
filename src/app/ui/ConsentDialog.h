#pragma once
// The consent dialog: a dimmed screen that takes every press, and a card that says what is asked
// with three buttons: accept all, reject all (each answers both questions and closes the dialog)
// and learn more (the privacy policy in the browser). Switched off until the consent manager
// shows it.
namespace ps {

class Scene;
class SceneObject;
class Transform;

class ConsentDialog {
  public:
    ConsentDialog() = delete;

    static constexpr const char* AcceptButtonName = "ConsentAcceptButton";
    static constexpr const char* RejectButtonName = "ConsentRejectButton";
    static constexpr const char* LearnMoreButtonName = "ConsentLearnMoreButton";

    // `parent` is the canvas: the dialog lies above every screen.
    static SceneObject& Build(Scene& scene, Transform& parent);
};

} // namespace ps
