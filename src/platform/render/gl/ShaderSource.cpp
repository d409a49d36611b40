#include "platform/render/gl/ShaderSource.h"

namespace ps {

std::string ShaderSource::Prepare(std::string_view body, Stage stage, Dialect dialect) {
    std::string out;
    out.reserve(body.size() + 128);
    if (dialect == Dialect::Es300) {
        out += "#version 300 es\n#define PS_GLES 1\n";
        // Fragment shaders have no default float precision in ES. ES 3.0 guarantees highp there,
        // and the UI's rounded corners measure distances of hundreds of pixels.
        if (stage == Stage::Fragment) out += "precision highp float;\n";
        out += "precision mediump sampler2D;\n";
    } else {
        out += "#version 330 core\n";
    }
    out += "#line 1\n";
    out += body;
    return out;
}

} // namespace ps
