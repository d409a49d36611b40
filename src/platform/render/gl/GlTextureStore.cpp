/*
 * Keeps named pictures as GL textures and paints missing ones on demand. Set uploads a picture
 * under a name; Find returns the stored one or paints the library's recipe through Set. Two name
 * sets steer this: `missing` holds names without a recipe, and `fromLibrary` those that are
 * dropped and painted anew when the library's version changes.
 */
#include "platform/render/gl/GlTextureStore.h"

#include "platform/render/SpriteLibrary.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/PictureMipmaps.h"
#include "platform/render/gl/PngFile.h"

namespace ps {
namespace {

// An id of 0 makes a new texture; another id is refilled in place, so its number stays valid for
// whoever holds it.
unsigned Upload(unsigned id, const PngImage& image, bool mipmaps) {
    if (!id) gl::GenTextures(1, &id);
    gl::BindTexture(GL_TEXTURE_2D, id);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   image.rgba.data());
    // Icons are drawn much smaller than they are painted (a tile seen from afar, a badge). The
    // levels are made here rather than by the driver (see PictureMipmaps).
    const int levels = mipmaps ? PictureMipmaps::LevelsBelow(image.width, image.height) : 0;
    PngImage level;
    for (int i = 1; i <= levels; ++i) {
        // Each level is halved from the one before, and the full picture is the source for the
        // first alone.
        level = PictureMipmaps::Half(i == 1 ? image : level);
        gl::TexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                       level.rgba.data());
    }
    // Without this limit GL expects levels down to 1 by 1 and treats a shorter chain as incomplete
    // under a mipmap filter.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

} // namespace

GlTextureStore::~GlTextureStore() {
    Clear();
}

// The bytes must fit the size exactly, 24 for a 3 by 2 picture; otherwise nothing changes and
// false is returned.
bool GlTextureStore::Set(const std::string& name, const PngImage& image, bool overlay) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return false;
    Texture& t = textures[name];
    ++revision;
    // Pictures of a pixel or two are exact colours (tests, swatches): no mipmaps to blur them.
    const bool mipmaps = image.width >= 8 && image.height >= 8;
    t.id = Upload(t.id, image, mipmaps);
    t.width = image.width;
    t.height = image.height;
    t.overlay = overlay;
    missing.erase(name);
    // A picture set by hand stops counting as the library's, so a version change leaves it in
    // place.
    fromLibrary.erase(name);
    return true;
}

void GlTextureStore::SetLibrary(const SpriteLibrary* newLibrary) {
    if (newLibrary == library) return;
    library = newLibrary;
    libraryVersion = library ? library->Version() : 0;
    missing.clear();
}

const GlTextureStore::Texture* GlTextureStore::Find(std::string_view name) {
    if (library && library->Version() != libraryVersion) {
        // A recipe was added or changed: look again, and paint changed ones anew.
        libraryVersion = library->Version();
        missing.clear();
        for (const std::string& n : fromLibrary)
            if (auto it = textures.find(n); it != textures.end()) {
                if (gl::Loaded()) gl::DeleteTextures(1, &it->second.id);
                textures.erase(it);
            }
        fromLibrary.clear();
        ++revision;
    }
    if (auto it = textures.find(name); it != textures.end()) return &it->second;
    if (!library || missing.count(name)) return nullptr;
    const ProceduralPicture::Recipe* recipe = library->Find(name);
    if (!recipe) {
        // Remembering the miss spares a library search on later calls, until the library changes
        // or the name is set.
        missing.emplace(name);
        return nullptr;
    }
    const std::string key(name);
    if (!Set(key, ProceduralPicture::Paint(*recipe), recipe->overlay)) return nullptr;
    // This has to follow Set, which removes the name from the same set.
    fromLibrary.insert(key);
    ++painted;
    return &textures.find(name)->second;
}

// Made on first use, so a GL context must be current then.
unsigned GlTextureStore::White() {
    if (!white) {
        const unsigned char pixel[4] = {255, 255, 255, 255};
        white = Upload(0, PngImage{1, 1, {pixel, pixel + 4}}, false);
    }
    return white;
}

void GlTextureStore::Clear() {
    if (gl::Loaded()) {
        for (auto& [name, t] : textures)
            gl::DeleteTextures(1, &t.id);
        if (white) gl::DeleteTextures(1, &white);
    }
    textures.clear();
    ++revision;
    missing.clear();
    fromLibrary.clear();
    // Zero makes the next White() create the texture again.
    white = 0;
}

} // namespace ps
