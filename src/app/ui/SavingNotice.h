#pragma once
// A card at the top of the screen that says, once a run, that progress is not being saved (the
// data folder takes no files, or the store stopped taking writes). It shows for a few seconds
// from the first frame at which the problem is known, over whatever screen is up.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ps {

class SceneObject;

class SavingNotice : public Component {
  public:
    Ref<SceneObject> card;
    float shownSeconds = 8;

    SavingNotice();
    void Start() override;
    void Update() override;
    void Hide();

    // A new run says it again (the game session calls this as it starts).
    static void ForgetSaid();
    static bool Said();

  private:
    bool showing = false;
};

} // namespace ps
