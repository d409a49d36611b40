#include "platform/render/gl/GlApi.h"

#include <SDL.h>

namespace ps::gl {

#define PS_GL_DEFINE(type, name) type name = nullptr;
PS_GL_FUNCTIONS(PS_GL_DEFINE)
#undef PS_GL_DEFINE
PFNGLRELEASESHADERCOMPILERPROC ReleaseShaderCompiler = nullptr;

namespace {
bool loaded = false;
}

bool Load(const char** missing) {
    // The entry points do not depend on the context on the desktop (GLX, EGL); loading again is
    // harmless and picks up a new driver after a context was recreated.
#define PS_GL_LOAD(type, name)                                                                               \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));                                        \
    if (!(name)) {                                                                                           \
        if (missing) *missing = "gl" #name;                                                                  \
        loaded = false;                                                                                      \
        return false;                                                                                        \
    }
    PS_GL_FUNCTIONS(PS_GL_LOAD)
#undef PS_GL_LOAD
    ReleaseShaderCompiler =
        reinterpret_cast<PFNGLRELEASESHADERCOMPILERPROC>(SDL_GL_GetProcAddress("glReleaseShaderCompiler"));
    loaded = true;
    return true;
}

bool Loaded() {
    return loaded;
}

} // namespace ps::gl
