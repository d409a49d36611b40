#pragma once
// The press feel of a button: held down it shrinks with a little bounce and gives a medium
// haptic; let go it springs back. Sits on the button's own object.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace ps {

class Button;
class SceneObject;

class JuicyButton : public Component {
  public:
    Ref<SceneObject> scaledObject; // what shrinks; none: the button's own object
    float transitionTime = 0.3f;   // seconds
    float scaleFactor = 0.9f;

    void OnPointerDown();
    void OnPointerUp();

    Button* GetButton() const { return button.Get(); }
    bool CanScale() const { return canScale; }

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Listen();
    SceneObject& ScaledObject() const;
    void ScaleTo(float to);

    Ref<Button> button;
    Tween scaleTween;
    bool canScale = true;
    int pressListener = 0;
    int releaseListener = 0;
};

} // namespace ps
