#pragma once
// A timeline of tweens and callbacks, played as one tween. The tweens placed in it are driven by
// it (their own delay and loops count inside their slot; an endless one plays once) and are
// killed with it. Build it in the frame it is made; once it has started it takes no more entries.
// A callback runs whenever the sequence passes its time, backwards too when a yoyo loop returns.
//
//   Tweens::NewSequence()
//       .Append(Tweens::MoveLocalY(t, 1, 0.3f))
//       .Join(Tweens::Scale(t, 1.2f, 0.3f))   // alongside the move
//       .AppendInterval(0.5f)
//       .AppendCallback([] { ... })
//       .SetLoops(2, LoopType::Yoyo);
#include "platform/tween/Tween.h"

#include <functional>

namespace ps {

class Sequence {
  public:
    Sequence() = default; // empty: reads dead
    explicit Sequence(Tween tween) : tween(tween) {}

    // At the end of the sequence so far.
    Sequence& Append(Tween child);
    // At the start of the last appended tween.
    Sequence& Join(Tween child);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    // At `seconds` from the start of the sequence.
    Sequence& Insert(float seconds, Tween child);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

    Sequence& SetDelay(float seconds);
    Sequence& SetLoops(int count, LoopType type = LoopType::Restart);
    Sequence& SetUnscaled(bool unscaled = true);
    Sequence& SetLink(SceneObject* object);
    Sequence& OnStart(std::function<void()> callback);
    Sequence& OnUpdate(std::function<void()> callback);
    Sequence& OnComplete(std::function<void()> callback);

    void Kill(bool complete = false) { tween.Kill(complete); }
    void Complete() { tween.Complete(); }
    void Pause() { tween.Pause(); }
    void Play() { tween.Play(); }
    bool IsActive() const { return tween.IsActive(); }
    bool IsPlaying() const { return tween.IsPlaying(); }
    float Elapsed(bool includeLoops = true) const { return tween.Elapsed(includeLoops); }
    float Duration(bool includeLoops = false) const { return tween.Duration(includeLoops); }

    // The sequence as a plain handle: to keep it in a tween field or to nest it in another sequence.
    Tween AsTween() const { return tween; }
    operator Tween() const { return tween; }

  private:
    Tween tween;
};

} // namespace ps
