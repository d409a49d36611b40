#pragma once
// Camera-facing quads built on the CPU each frame: particles and 3D text. Everything goes into
// one vertex buffer and is drawn in at most three calls: see-through particles, glowing
// (additive) particles, and the glyphs of all 3D text.
//
// A particle glows (is added to what lies behind it) when its material has an emission colour;
// otherwise it is blended by its alpha. Particles without a material are white and blended.
#include "platform/core/MathTypes.h"
#include "platform/render/gl/GlProgram.h"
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
    void Quad(std::vector<Vertex>& out, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float u0,
              float v0, float u1, float v1, const Color& color);
    void AddText(const TextMesh3D& text, const Camera& camera, GlyphAtlas& atlas);
    void EnsureIndices(std::size_t quads);

    GlProgram program;
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    std::size_t vertexCapacity = 0, indexQuads = 0;
    std::vector<Vertex> blended, glowing, glyphs, all;
    std::vector<GlyphRun::Quad> run;
};

} // namespace ps
