#pragma once
// The shield bubble around a tower. The side counts the charges; the bubble only shows.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace ps {

class ParticleSystem;

class Shield : public Component {
  public:
    Ref<ParticleSystem> effectShield; // content: the bubble's looping particles

    // Told each new count of charges; draws nothing.
    void SetShield(std::int32_t countShield);
    // Stops emitting and removes the bubble once the particles out have faded.
    void Stop();

    std::int32_t CountShown() const { return countShown; }

  private:
    std::int32_t countShown = 0;
};

} // namespace ps
