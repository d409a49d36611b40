#pragma once
// The ranked points on a result screen, alike on both: the change label, and the count, in
// which the shown value moves to its target over a quarter of a second, and on every update
// once it has left its start the number gets a medium haptic and a punch (1.1 times its size
// and back, 0.05 s each way).
//
// The value, its label and the punch's handle stay the panel's own fields; the count only works
// on them. The panel forwards its LateUpdate here.
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

#include <string>

namespace ps {

class Component;
class Text;

class RankCount {
  public:
    RankCount(Component& owner, Ref<Text>& label, int& value, Tween& punch);
    RankCount(const RankCount&) = delete;
    RankCount& operator=(const RankCount&) = delete;

    // The label's size at rest; every punch is a multiple of it.
    void SetNaturalScale(const Vec3& scale) { naturalScale = scale; }
    const Vec3& NaturalScale() const { return naturalScale; }

    // Stops a count and a punch of an earlier showing.
    void Stop();
    // The label shows `shown` at its natural size, with nothing running.
    void Show(int shown);
    // Counts from the value shown now to `to` over `duration` seconds.
    void Start(int to, float duration);

    // The change label ("+N" or "-N") of a result screen: tilted by up to 15 degrees either way,
    // 1.4 times its size and hidden until PopChange shows it, bouncing to its natural size.
    static void PrepareChange(Text* label, const std::string& text, const Vec3& naturalScale);
    static void PopChange(Text* label, const Vec3& naturalScale);

    // A punch is asked for at each update of the count; it is started once the frame's tweens
    // have run, so it moves before the next update stops it (a punch made inside the count's
    // update would only start next frame, after that update had stopped it again).
    void LateUpdate();

  private:
    void Punch();

    Component& owner;
    Ref<Text>& label;
    int& value;
    Tween& punch;
    Tween countTween;
    bool punchPending = false;
    Vec3 naturalScale{1, 1, 1};
};

} // namespace ps
