#pragma once
// Pictures by name for materials (Material::textureName) and UI sprites (Image::sprite).
// The game's art is procedural: pictures come from code (Set), or are painted from the recipes
// of a sprite library the first time a name is asked for (SetLibrary).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace ps {

struct PngImage;
class SpriteLibrary;

class GlTextureStore {
  public:
    struct Texture {
        unsigned id = 0;
        int width = 0;
        int height = 0;
        // Laid over the surface's colour by its alpha instead of multiplying it.
        bool overlay = false;
    };

    GlTextureStore() = default;
    ~GlTextureStore();
    GlTextureStore(const GlTextureStore&) = delete;
    GlTextureStore& operator=(const GlTextureStore&) = delete;

    // Uploads (or replaces) the picture under `name`.
    bool Set(const std::string& name, const PngImage& image, bool overlay = false);
    // Null when no picture has that name (and the library has no recipe of it).
    const Texture* Find(std::string_view name);
    // Where names without a picture are looked up; null: nowhere. The library must outlive
    // the store or be replaced first.
    void SetLibrary(const SpriteLibrary* library);
    // A 1 x 1 white picture, bound where a shader samples but nothing is shown.
    unsigned White();
    void Clear();
    int PaintedCount() const { return painted; }
    // Grows whenever a picture is uploaded, replaced or dropped: what was drawn with the old
    // one is out of date.
    std::uint64_t Revision() const { return revision; }

  private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Texture, NameHash, std::equal_to<>> textures;
    // Names asked for that neither a picture nor the library had, until the library changes.
    std::unordered_set<std::string, NameHash, std::equal_to<>> missing;
    std::unordered_set<std::string, NameHash, std::equal_to<>> fromLibrary;
    const SpriteLibrary* library = nullptr;
    std::uint64_t libraryVersion = 0;
    unsigned white = 0;
    int painted = 0;
    std::uint64_t revision = 0;
};

} // namespace ps
