#pragma once
// Recipes by name: what an engine's game may show or play by name (SpriteLibrary's pictures,
// SoundLibrary's sounds). The game names its recipes when it builds its looks; the renderer or
// the audio output makes one the first time something asks for its name.
#include "platform/core/EngineSystem.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ps {

template <class Recipe> class RecipeLibrary : public EngineSystem {
  public:
    // Names (or renames) a recipe. Defining the same recipe again changes nothing.
    void Define(const std::string& name, const Recipe& recipe) {
        auto [it, added] = recipes.try_emplace(name, recipe);
        if (!added && it->second == recipe) return;
        it->second = recipe;
        ++version;
    }
    // Null when nothing has that name.
    const Recipe* Find(std::string_view name) const {
        auto it = recipes.find(name);
        return it == recipes.end() ? nullptr : &it->second;
    }
    // Counts the changes, so a user knows when to look again at names it did not find.
    std::uint64_t Version() const { return version; }
    std::size_t Count() const { return recipes.size(); }

  private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Recipe, NameHash, std::equal_to<>> recipes;
    std::uint64_t version = 0;
};

} // namespace ps
