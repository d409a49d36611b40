#pragma once
// The 3D part of a camera's picture: the sky clear, the meshes and the ground shadows.
//
// Opaque pieces are grouped by mesh, sub-mesh and texture and drawn instanced: the material's
// colour and emission travel with each instance, so thirty tiles of three colours that share
// one box mesh are a single draw call. Groups of small pieces go before groups of large ones (the
// ground last), so the depth test spares the shading of what they hide. See-through pieces are
// drawn after them, back to front.
#include "platform/core/MathTypes.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"

#include <vector>

namespace ps {

class Camera;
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

    // The camera's gradient: over the whole picture, or (behindEverything) only where nothing
    // opaque was drawn, its depth at the far plane.
    void DrawSky(const Camera& camera, const RenderSettings& settings, RenderStats& stats,
                 bool behindEverything = false);
    // With `sky`, the sky is drawn after the opaque pieces and before the see-through ones: a
    // software rasteriser then shades only the pixels the scene leaves free.
    void DrawMeshes(const std::vector<MeshRenderer*>& meshes,
                    const std::vector<SkinnedMeshRenderer*>& skinned, const Camera& camera,
                    const RenderSettings& settings, GlMeshCache& cache, GlTextureStore& textures,
                    RenderStats& stats, bool sky = false);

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

    void Add(const MeshRef& mesh, int subMesh, const Mat4& world, const class Material* material,
             const Mat4& view, GlMeshCache& cache, GlTextureStore& textures);
    void AddShadow(const class Renderer& renderer, const RenderSettings& settings);
    void Draw(std::vector<Item>& items, RenderStats& stats);
    void DrawShadows(RenderStats& stats);
    void Upload(unsigned buffer, std::size_t& capacity, const void* data, std::size_t bytes);

    GlProgram meshProgram, skyProgram, shadowProgram;
    unsigned emptyArray = 0;
    unsigned instanceBuffer = 0;
    std::size_t instanceCapacity = 0;
    unsigned shadowArray = 0, shadowCorners = 0, shadowBuffer = 0;
    std::size_t shadowCapacity = 0;
    unsigned whiteTexture = 0;
    std::vector<Item> opaque, transparent;
    std::vector<Instance> staging;
    std::vector<Shadow> shadows;
};

} // namespace ps
