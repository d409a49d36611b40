#pragma once
// The sounds an engine's game may play by name, as recipes of procedural sounds. The game names
// its sounds here when it builds its looks; an audio output renders a recipe the first time it
// is played.
#include "platform/audio/ProceduralSound.h"
#include "platform/core/EngineSystem.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ps {

class Engine;

class SoundLibrary : public EngineSystem {
  public:
    explicit SoundLibrary(Engine&) {}

    // Names (or renames) a sound.
    void Define(const std::string& name, const ProceduralSound::Recipe& recipe);
    // Null when nothing has that name.
    const ProceduralSound::Recipe* Find(std::string_view name) const;
    std::size_t Count() const { return recipes.size(); }

  private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, ProceduralSound::Recipe, NameHash, std::equal_to<>> recipes;
};

} // namespace ps
