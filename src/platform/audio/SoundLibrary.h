#pragma once
// The sounds an engine's game may play by name, as recipes of procedural sounds. An audio output
// renders a recipe the first time it is played.
#include "platform/audio/ProceduralSound.h"
#include "platform/core/RecipeLibrary.h"

namespace ps {

class Engine;

class SoundLibrary : public RecipeLibrary<ProceduralSound::Recipe> {
  public:
    explicit SoundLibrary(Engine&) {}
};

} // namespace ps
