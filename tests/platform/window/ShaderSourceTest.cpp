/*
 * Runs one small shader body through ShaderSource::Prepare for both dialects and both stages and
 * checks the text put in front of it. The body has to come out unchanged at the end, behind the
 * version line and a #line directive, with extra lines where the dialect or stage needs them.
 */
#include "platform/render/gl/ShaderSource.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

using Dialect = ShaderSource::Dialect;
using Stage = ShaderSource::Stage;

TEST(ShaderSourceTest, EachDialectGetsItsOwnFirstLinesAndKeepsTheBody) {
    const std::string body = "out vec4 fragColor;\nvoid main() { fragColor = vec4(1.0); }\n";
    struct Case {
        Dialect dialect;
        Stage stage;
        const char* version;
        bool precision;
    };
    for (const Case& c : {Case{Dialect::Desktop330, Stage::Vertex, "#version 330 core\n", false},
                          Case{Dialect::Desktop330, Stage::Fragment, "#version 330 core\n", false},
                          Case{Dialect::Es300, Stage::Vertex, "#version 300 es\n", false},
                          Case{Dialect::Es300, Stage::Fragment, "#version 300 es\n", true}}) {
        const std::string out = ShaderSource::Prepare(body, c.stage, c.dialect);
        // The version line must be the very first line or drivers refuse the shader.
        EXPECT_EQ(out.rfind(c.version, 0), 0u) << out;
        // Only the ES fragment stage is expected to get the line: GLSL ES gives floats a default
        // precision in vertex shaders but none in fragment shaders.
        EXPECT_EQ(out.find("precision highp float;") != std::string::npos, c.precision) << out;
        EXPECT_EQ(out.find("PS_GLES") != std::string::npos, c.dialect == Dialect::Es300) << out;
        EXPECT_EQ(out.substr(out.size() - body.size()), body);
        // The directive resets the line count, so driver messages can point into the body rather
        // than the combined text.
        EXPECT_NE(out.find("#line 1\n"), std::string::npos);
    }
}

} // namespace
} // namespace ps
