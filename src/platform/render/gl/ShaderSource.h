#pragma once
// Shaders are written once, in the subset of GLSL that OpenGL 3.3 core ("#version 330 core") and
// OpenGL ES 3.0 ("#version 300 es") share; this puts the right first lines in front of a body.
// Bodies start without a #version line and use `in`/`out`, texture(), layout(location = n) for
// vertex inputs and one declared fragment output.
#include <string>
#include <string_view>

namespace ps {

class ShaderSource {
  public:
    enum class Dialect { Desktop330, Es300 };
    enum class Stage { Vertex, Fragment };

    // The complete source for the dialect: version line, precision lines (ES), a PS_GLES define
    // (ES only) and the body. The body's own line numbers are kept through a #line directive.
    static std::string Prepare(std::string_view body, Stage stage, Dialect dialect);
};

} // namespace ps
