#pragma once
// The pictures an engine's scene may show by name (UI sprites, materials' textureName), as
// recipes of procedural pictures. The game names its pictures here when it builds its looks; a
// renderer paints a recipe the first time something shows its name. Headless runs keep the
// names and never paint.
#include "platform/core/EngineSystem.h"
#include "platform/render/ProceduralPicture.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ps {

class Engine;

class SpriteLibrary : public EngineSystem {
  public:
    explicit SpriteLibrary(Engine&) {}

    // Names (or renames) a picture. Defining the same recipe again changes nothing.
    void Define(const std::string& name, const ProceduralPicture::Recipe& recipe);
    // Null when nothing has that name.
    const ProceduralPicture::Recipe* Find(std::string_view name) const;
    // Counts the changes, so a renderer knows when to look again at names it did not find.
    std::uint64_t Version() const { return version; }
    std::size_t Count() const { return recipes.size(); }

  private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, ProceduralPicture::Recipe, NameHash, std::equal_to<>> recipes;
    std::uint64_t version = 0;
};

} // namespace ps
