#include "platform/render/gl/GlTextureStore.h"

#include <GL/glcorearb.h> // before GlApi.h, which names its types

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/PngFile.h"

namespace ps {
namespace {

unsigned Upload(unsigned id, int width, int height, const void* rgba) {
    if (!id) gl::GenTextures(1, &id);
    gl::BindTexture(GL_TEXTURE_2D, id);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

} // namespace

GlTextureStore::~GlTextureStore() {
    Clear();
}

bool GlTextureStore::Set(const std::string& name, const PngImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return false;
    Texture& t = textures[name];
    t.id = Upload(t.id, image.width, image.height, image.rgba.data());
    t.width = image.width;
    t.height = image.height;
    return true;
}

const GlTextureStore::Texture* GlTextureStore::Find(std::string_view name) const {
    auto it = textures.find(name);
    return it == textures.end() ? nullptr : &it->second;
}

unsigned GlTextureStore::White() {
    if (!white) {
        const unsigned char pixel[4] = {255, 255, 255, 255};
        white = Upload(0, 1, 1, pixel);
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
    white = 0;
}

} // namespace ps
