#pragma once
// The matchmaking view of the title screen. There is no network play: it shows "Waiting for
// player..." and a countdown from the longest wait, and after a random wait between the shortest
// and the longest it pretends an opponent was found and starts the versus intro.
//
// The countdown is not clamped at zero and goes on after the intro has started, until the
// search is stopped or the view is switched off.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace ps {

class Text;
class VS_Panel;

class LookingForGame : public Component {
  public:
    LookingForGame();

    float timeLookingForPlayerDisplay = 0;
    Vec2 timeLookingForPlayer{0, 0}; // content: x shortest wait, y longest, seconds
    Ref<Text> textLooking;
    Ref<Text> textEstimateTime;
    bool isLooking = false;
    float startTimer = 0;
    Ref<VS_Panel> VSPanel; // content

    void Update() override;

    void StartLooking();
    void StopLooking();
    void StartGame();

  private:
    void ShowEstimate(int seconds);
    // The clock StartLooking read, kept in double so whole seconds fall on the right frame.
    double startTime = 0;
};

} // namespace ps
