#pragma once
// Plays the player's figure's dances: each frame it takes a dance trigger set on the figure's
// animation controller and moves the figure's body for one round of that dance, back to where
// it stood. A new dance replaces one still playing.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

#include <array>
#include <string_view>

namespace ps {

class Animator;

class FigureDance : public Component {
  public:
    // The dances a dance item may name.
    static constexpr std::array<std::string_view, 4> Dances = {"Spin", "Hop", "Sway", "Bow"};
    static bool IsDance(std::string_view name);

    Ref<Animator> animator;
    float duration = 0.8f;

    void Awake() override;
    void Update() override;

    // The dance playing, or "" between dances.
    std::string_view Playing() const { return playing; }

  private:
    void Play(std::string_view dance);

    Vec3 restPosition{0};
    Quat restRotation{1, 0, 0, 0};
    std::string_view playing;
    Tween move;
};

} // namespace ps
