#pragma once
// Camera-facing quads built on the CPU each frame: particles and 3D text. Everything goes into
// one vertex buffer and is drawn in at most three calls: see-through particles, glowing
// (additive) particles, and the glyphs of all 3D text.
//
// A particle glows (is added to what lies behind it) when its material has an emission colour;
// otherwise it is blended by its alpha. Particles without a material are white and blended.
//
// Like the scene pass, a frame prepares each camera's quads (noting each system and text with
// the change tracker), then draws them once for each area it redraws.
#include "platform/core/MathTypes.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlQuadBuffer.h"
#include "platform/render/gl/GlyphRun.h"

#include <vector>

namespace ps {

class Camera;
class ChangeTracker;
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

    void Begin() { viewCount = 0; }
    int Prepare(const std::vector<ParticleSystem*>& particles, const std::vector<TextMesh3D*>& texts,
                const Camera& camera, GlyphAtlas* atlas, ChangeTracker& changes, Vec2 screen,
                RenderStats& stats);
    void Draw(int view, GlyphAtlas* atlas, RenderStats& stats);

  private:
    struct Vertex {
        float position[3];
        float uv[2];
        float color[4];
    };
    struct View {
        Mat4 viewProjection{1.0f};
        std::vector<Vertex> all;                          // see-through, then glowing, then glyphs
        std::size_t blended = 0, glowing = 0, glyphs = 0; // quads of each
    };
    static void Corner(std::vector<Vertex>& out, const Vec3& p, float u, float v, const Color& color);
    void AddText(const TextMesh3D& text, const Camera& camera, GlyphAtlas& atlas);
    // Notes the vertices from `first` on as `owner`'s piece.
    static void NoteVertices(const std::vector<Vertex>& out, std::size_t first, const void* owner, int view,
                             const Mat4& viewProjection, ChangeTracker& changes, Vec2 screen);

    GlProgram program;
    GlQuadBuffer quadBuffer;
    std::vector<View> views;
    int viewCount = 0;
    std::vector<Vertex> blended, glowing, glyphs;
    std::vector<GlyphRun::Quad> run;
};

} // namespace ps
