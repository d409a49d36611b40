#pragma once
// Pictures by name for materials (Material::textureName) and UI sprites (Image::sprite).
// The game's art is procedural, so pictures only come from code (SetTexture).
#include <string>
#include <string_view>
#include <unordered_map>

namespace ps {

struct PngImage;

class GlTextureStore {
  public:
    struct Texture {
        unsigned id = 0;
        int width = 0;
        int height = 0;
    };

    GlTextureStore() = default;
    ~GlTextureStore();
    GlTextureStore(const GlTextureStore&) = delete;
    GlTextureStore& operator=(const GlTextureStore&) = delete;

    // Uploads (or replaces) the picture under `name`.
    bool Set(const std::string& name, const PngImage& image);
    // Null when no picture has that name.
    const Texture* Find(std::string_view name) const;
    // A 1 x 1 white picture, bound where a shader samples but nothing is shown.
    unsigned White();
    void Clear();

  private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Texture, NameHash, std::equal_to<>> textures;
    unsigned white = 0;
};

} // namespace ps
