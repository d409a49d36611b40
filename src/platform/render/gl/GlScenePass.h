#pragma once
// The 3D part of a camera's picture: the sky clear, the meshes and the ground shadows.
//
// Opaque pieces are grouped by mesh, sub-mesh and texture and drawn instanced: the material's
// colour and emission travel with each instance, so thirty tiles of three colours that share
// one box mesh are a single draw call. Groups of small pieces go before groups of large ones (the
// ground last), so the depth test spares the shading of what they hide. See-through pieces are
// drawn after them, back to front.
//
// A frame first prepares each camera's view (what it sees, sorted, each piece noted with the
// change tracker), then draws the views, as often as the frame has areas to redraw.
#include "platform/core/MathTypes.h"
#include "platform/render/DirtyRegion.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlShaders.h"

#include <cstdint>

#include <vector>

namespace ps {

class Camera;
class ChangeTracker;
class MeshRenderer;
class SkinnedMeshRenderer;
class GlTextureStore;
struct RenderSettings;
struct RenderStats;

class GlScenePass {
  public:
    GlScenePass() = default;
    ~GlScenePass();
    GlScenePass(const GlScenePass&) = delete;
    GlScenePass& operator=(const GlScenePass&) = delete;

    bool Create(ShaderSource::Dialect dialect, std::string& error);
    void Destroy();

    // Forgets the views of the last frame.
    void Begin() { viewCount = 0; }
    // Gathers what the camera sees into a new view (its index returned) and notes each piece
    // with `changes` (rectangles on a screen of `screen` pixels).
    int Prepare(const std::vector<MeshRenderer*>& meshes, const std::vector<SkinnedMeshRenderer*>& skinned,
                const Camera& camera, const RenderSettings& settings, GlMeshCache& cache,
                GlTextureStore& textures, ChangeTracker& changes, Vec2 screen, RenderStats& stats);
    // Draws a prepared view. With `sky`, the sky is drawn after the opaque pieces and before the
    // see-through ones: a software rasteriser then shades only the pixels the scene leaves free.
    void Draw(int view, const RenderSettings& settings, RenderStats& stats, bool sky);

  private:
    struct Instance {
        Mat4 model;
        Color color;
        Vec4 emission; // rgb added; w = 1 for unlit
    };
    struct Item {
        const GlMeshCache::Entry* mesh;
        int subMesh;
        unsigned texture;
        bool overlay; // the texture is laid over the colour instead of multiplying it
        float extent; // the mesh's largest side: small pieces are drawn first
        float depth;  // along the camera's view, for see-through pieces
        Instance instance;
    };
    struct Shadow {
        Vec4 placement; // centre x, plane y, centre z, radius x
        Vec4 shape;     // radius z, opacity
    };

    struct View {
        const Camera* camera = nullptr;
        Mat4 viewProjection{1.0f};
        Vec3 cameraPosition{0.0f};
        std::vector<Item> opaque, transparent;
        std::vector<Shadow> shadows;
    };

    // The piece's screen rectangle joins `rect`; its hash is chained into `hash`.
    void Add(View& view, const MeshRef& mesh, int subMesh, const Mat4& world, const class Material* material,
             const Mat4& viewMatrix, GlMeshCache& cache, GlTextureStore& textures, Vec2 screen,
             std::uint64_t& hash, DirtyRegion::Rect& rect);
    void AddShadow(View& view, const class Renderer& renderer, const RenderSettings& settings, Vec2 screen,
                   std::uint64_t& hash, DirtyRegion::Rect& rect);
    void DrawSky(const Camera& camera, const RenderSettings& settings, RenderStats& stats);
    void DrawItems(const std::vector<Item>& items, bool seeThrough, RenderStats& stats);
    void DrawShadows(const std::vector<Shadow>& shadows, RenderStats& stats);
    void Upload(unsigned buffer, std::size_t& capacity, const void* data, std::size_t bytes);

    GlProgram meshPrograms[GlShaders::MeshVariants];
    GlProgram skyProgram, shadowProgram;
    unsigned emptyArray = 0;
    unsigned instanceBuffer = 0;
    std::size_t instanceCapacity = 0;
    unsigned shadowArray = 0, shadowCorners = 0, shadowBuffer = 0;
    std::size_t shadowCapacity = 0;
    unsigned whiteTexture = 0;
    std::vector<View> views; // kept with their capacity from frame to frame
    int viewCount = 0;
    std::vector<Instance> staging;
};

} // namespace ps
