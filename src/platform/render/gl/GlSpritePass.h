#pragma once
// Camera-facing quads built on the CPU each frame: particles and 3D text. Everything goes into
// one vertex buffer and is drawn in at most three calls: see-through particles, glowing
// (additive) particles, and the glyphs of all 3D text.
//
// A particle glows (is added to what lies behind it) when its material has an emission colour;
// otherwise it is blended by its alpha. Particles without a material are white and blended.
#include "platform/core/MathTypes.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlQuadBuffer.h"
#include "platform/render/gl/GlyphRun.h"

#include <vector>

namespace ps {

class Camera;
class ParticleSystem;
class TextMesh3D;
class GlyphAtlas;
struct RenderStats;

class GlSpritePass {
  public:
    GlSpritePass() = default;
    ~GlSpritePass();
    GlSpritePass(const GlSpritePass&) = delete;
    GlSpritePass& operator=(const GlSpritePass&) = delete;

    bool Create(ShaderSource::Dialect dialect, std::string& error);
    void Destroy();

    void Draw(const std::vector<ParticleSystem*>& particles, const std::vector<TextMesh3D*>& texts,
              const Camera& camera, GlyphAtlas* atlas, RenderStats& stats);

  private:
    struct Vertex {
        float position[3];
        float uv[2];
        float color[4];
    };
    static void Corner(std::vector<Vertex>& out, const Vec3& p, float u, float v, const Color& color);
    void AddText(const TextMesh3D& text, const Camera& camera, GlyphAtlas& atlas);

    GlProgram program;
    GlQuadBuffer quadBuffer;
    std::vector<Vertex> blended, glowing, glyphs, all;
    std::vector<GlyphRun::Quad> run;
};

} // namespace ps
