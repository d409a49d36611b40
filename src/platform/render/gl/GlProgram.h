#pragma once
// A linked shader program and its uniform locations (looked up once, by name).
#include "platform/core/MathTypes.h"
#include "platform/render/gl/ShaderSource.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace ps {

class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links the two bodies for the dialect; false with the driver's log in `error`.
    bool Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
               ShaderSource::Dialect dialect, std::string& error);
    void Destroy();
    bool IsValid() const { return program != 0; }
    void Use() const;

    int Location(const char* uniform);
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const Vec2& value);
    void Set(const char* uniform, const Vec3& value);
    void Set(const char* uniform, const Vec4& value);
    void Set(const char* uniform, const Color& value);
    void Set(const char* uniform, const Mat4& value);

  private:
    unsigned program = 0;
    // Keyed by the literal's address: uniforms are named by string literals, so the frame loop
    // looks them up without building strings.
    std::unordered_map<const char*, int> locations;
};

} // namespace ps
