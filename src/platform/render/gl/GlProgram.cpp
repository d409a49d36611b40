/*
 * Compiles and links a pair of shaders and sends uniform values to the result. Use must come
 * before Set, because the uniform calls write to whichever program is current while Location asks
 * the stored one. Locations are valid for one link only, so Destroy drops the cache together with
 * the program.
 */
#include "platform/render/gl/GlProgram.h"

#include "platform/render/gl/GlApi.h"

#include <glm/gtc/type_ptr.hpp>

#include <vector>

namespace ps {
namespace {

// Gives back a shader the caller must delete, or 0 with the driver's message in `log` and nothing
// left to free.
GLuint Compile(GLenum type, const std::string& source, std::string& log) {
    GLuint shader = gl::CreateShader(type);
    const char* text = source.c_str();
    gl::ShaderSource(shader, 1, &text, nullptr);
    gl::CompileShader(shader);
    GLint ok = 0;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        gl::GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed char, so that data() is a terminated string even when the driver
        // reports a log length of 0.
        std::vector<char> buffer(static_cast<std::size_t>(length > 1 ? length : 1));
        gl::GetShaderInfoLog(shader, static_cast<GLsizei>(buffer.size()), nullptr, buffer.data());
        log = buffer.data();
        gl::DeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::~GlProgram() {
    Destroy();
}

void GlProgram::Destroy() {
    if (program && gl::Loaded()) gl::DeleteProgram(program);
    program = 0;
    locations.clear();
}

bool GlProgram::Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
                      ShaderSource::Dialect dialect, std::string& error) {
    // The old program goes first, so after a failed Build IsValid is false and the former program
    // is not used by mistake.
    Destroy();
    std::string log;
    const GLuint vs = Compile(GL_VERTEX_SHADER,
                              ShaderSource::Prepare(vertexBody, ShaderSource::Stage::Vertex, dialect), log);
    if (!vs) {
        error = std::string(name) + " vertex shader: " + log;
        return false;
    }
    const GLuint fs = Compile(
        GL_FRAGMENT_SHADER, ShaderSource::Prepare(fragmentBody, ShaderSource::Stage::Fragment, dialect), log);
    if (!fs) {
        // The vertex shader has already compiled and belongs to no program yet, so it must be
        // deleted here.
        gl::DeleteShader(vs);
        error = std::string(name) + " fragment shader: " + log;
        return false;
    }
    program = gl::CreateProgram();
    gl::AttachShader(program, vs);
    gl::AttachShader(program, fs);
    gl::LinkProgram(program);
    // A shader still attached is only marked for deletion and goes when the program does, so both
    // can be let go whether or not the link succeeded.
    gl::DeleteShader(vs);
    gl::DeleteShader(fs);
    GLint ok = 0;
    gl::GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        gl::GetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> buffer(static_cast<std::size_t>(length > 1 ? length : 1));
        gl::GetProgramInfoLog(program, static_cast<GLsizei>(buffer.size()), nullptr, buffer.data());
        error = std::string(name) + " program: " + buffer.data();
        gl::DeleteProgram(program);
        program = 0;
        return false;
    }
    return true;
}

void GlProgram::Use() const {
    gl::UseProgram(program);
}

// A name the linked program does not use yields -1, which is cached too; GL ignores a uniform set
// at -1. Pass string literals: a buffer refilled with another name would get the first name's
// location.
int GlProgram::Location(const char* uniform) {
    auto it = locations.find(uniform);
    if (it == locations.end())
        it = locations.emplace(uniform, gl::GetUniformLocation(program, uniform)).first;
    return it->second;
}

void GlProgram::Set(const char* uniform, int value) {
    gl::Uniform1i(Location(uniform), value);
}
void GlProgram::Set(const char* uniform, float value) {
    gl::Uniform1f(Location(uniform), value);
}
void GlProgram::Set(const char* uniform, const Vec2& v) {
    gl::Uniform2f(Location(uniform), v.x, v.y);
}
void GlProgram::Set(const char* uniform, const Vec3& v) {
    gl::Uniform3f(Location(uniform), v.x, v.y, v.z);
}
void GlProgram::Set(const char* uniform, const Vec4& v) {
    gl::Uniform4f(Location(uniform), v.x, v.y, v.z, v.w);
}
void GlProgram::Set(const char* uniform, const Color& c) {
    gl::Uniform4f(Location(uniform), c.r, c.g, c.b, c.a);
}
void GlProgram::Set(const char* uniform, const Mat4& m) {
    // glm stores matrices column by column, as GL expects, hence no transpose.
    gl::UniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}

} // namespace ps
