#pragma once
// Sets the tweening up once for the whole run. The first one made is kept across scene reloads;
// the copy each reload brings destroys itself. Every one puts the tween settings back to those
// the run began with, so a scene that changed them (a slow-motion menu's easing) leaves nothing
// behind for the next game.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"

namespace ps {

class TweenSetup : public Component {
  public:
    // The one live manager, per thread as every simulator thread runs a game of its own.
    static inline thread_local Ref<TweenSetup> m_instance;

    void Awake() override;

    // The settings recorded by the kept manager.
    Ease DefaultEase() const { return defaultEase; }

  private:
    void Initialise() const;

    Ease defaultEase = Ease::OutQuad;
};

} // namespace ps
