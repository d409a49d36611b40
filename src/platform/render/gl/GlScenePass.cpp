/*
 * Gathers what a camera sees into a View and draws it with instancing. Prepare runs once per
 * camera: it turns each visible renderer's meshes into opaque or transparent Items plus an
 * optional ground shadow, hashes them and notes their screen rectangle in the ChangeTracker, then
 * sorts the lists and returns the view's index. Draw takes that index and issues the GL calls:
 * opaque meshes, sky, shadows, then transparent meshes. Items point at mesh cache entries and the
 * View at its camera, so both must stay alive and in place between the two calls.
 */
#include "platform/render/gl/GlScenePass.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/ChangeTracker.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlTextureStore.h"
#include "platform/render/gl/RenderSettings.h"
#include "platform/render/gl/RenderStats.h"

#include <algorithm>
#include <cstddef>

namespace ps {
namespace {

Vec3 ToVec3(const Color& c) {
    return {c.r, c.g, c.b};
}

// The vignette's uniform: the viewport's inverse size and the darkening.
Vec3 Vignette(const RenderSettings& settings) {
    GLint viewport[4] = {0, 0, 1, 1};
    gl::GetIntegerv(GL_VIEWPORT, viewport);
    return {1.0f / static_cast<float>(std::max(viewport[2], 1)),
            1.0f / static_cast<float>(std::max(viewport[3], 1)), settings.vignette};
}

} // namespace

GlScenePass::~GlScenePass() {
    Destroy();
}

// Builds the programs before it makes any array or buffer, so a failed build returns false with no
// buffers to free; programs already built are released by Destroy. The order of Names must follow
// the values of MeshVariant, since the loop index serves for both.
bool GlScenePass::Create(ShaderSource::Dialect dialect, std::string& error) {
    static constexpr const char* Names[] = {"mesh", "mesh textured", "mesh see-through"};
    for (int v = 0; v < GlShaders::MeshVariants; ++v)
        if (!meshPrograms[v].Build(Names[v], GlShaders::MeshVertex(),
                                   GlShaders::MeshFragment(GlShaders::MeshVariant(v)), dialect, error))
            return false;
    if (!skyProgram.Build("sky", GlShaders::SkyVertex(), GlShaders::SkyFragment(), dialect, error))
        return false;
    if (!shadowProgram.Build("shadow", GlShaders::ShadowVertex(), GlShaders::ShadowFragment(), dialect,
                             error))
        return false;
    gl::GenVertexArrays(1, &emptyArray);
    gl::GenBuffers(1, &instanceBuffer);

    gl::GenVertexArrays(1, &shadowArray);
    gl::GenBuffers(1, &shadowCorners);
    gl::GenBuffers(1, &shadowBuffer);
    gl::BindVertexArray(shadowArray);
    // Two triangles covering the square from -1 to 1. This buffer is filled once and shared by all
    // shadows; placement and size come from the per-instance buffer.
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    gl::BindBuffer(GL_ARRAY_BUFFER, shadowCorners);
    gl::BufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    gl::EnableVertexAttribArray(GlShaders::ShadowCorner);
    gl::VertexAttribPointer(GlShaders::ShadowCorner, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // VertexAttribPointer captures whichever buffer is bound at that moment, so the switch from
    // the corners to shadowBuffer has to happen exactly here. The pointers stay valid although
    // Upload reallocates the storage each time, because the buffer keeps its name.
    gl::BindBuffer(GL_ARRAY_BUFFER, shadowBuffer);
    gl::EnableVertexAttribArray(GlShaders::ShadowPlacement);
    gl::VertexAttribPointer(GlShaders::ShadowPlacement, 4, GL_FLOAT, GL_FALSE, sizeof(Shadow),
                            reinterpret_cast<const void*>(offsetof(Shadow, placement)));
    // A divisor of 1 advances the attribute once per instance rather than once per vertex, so all
    // six corners of a quad read the same Shadow.
    gl::VertexAttribDivisor(GlShaders::ShadowPlacement, 1);
    gl::EnableVertexAttribArray(GlShaders::ShadowShape);
    gl::VertexAttribPointer(GlShaders::ShadowShape, 4, GL_FLOAT, GL_FALSE, sizeof(Shadow),
                            reinterpret_cast<const void*>(offsetof(Shadow, shape)));
    gl::VertexAttribDivisor(GlShaders::ShadowShape, 1);
    gl::BindVertexArray(0);
    return true;
}

void GlScenePass::Destroy() {
    for (GlProgram& program : meshPrograms)
        program.Destroy();
    skyProgram.Destroy();
    shadowProgram.Destroy();
    // Without loaded GL functions there is nothing that could be called, so only the ids are
    // reset.
    if (gl::Loaded()) {
        for (unsigned* a : {&emptyArray, &shadowArray})
            if (*a) gl::DeleteVertexArrays(1, a);
        for (unsigned* b : {&instanceBuffer, &shadowCorners, &shadowBuffer})
            if (*b) gl::DeleteBuffers(1, b);
    }
    // Zeroed ids make a second call harmless, as when the destructor runs after an explicit
    // Destroy. The capacities must go back to zero with them, since they describe the storage of
    // the deleted buffers.
    emptyArray = shadowArray = instanceBuffer = shadowCorners = shadowBuffer = 0;
    instanceCapacity = shadowCapacity = 0;
}

// Replaces the contents of a streaming buffer and leaves it bound to GL_ARRAY_BUFFER. The capacity
// only grows, at least doubling when it is too small: from 1000 bytes, a need of 1200 gives 2000
// and a need of 5000 gives 5000.
void GlScenePass::Upload(unsigned buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
    gl::BindBuffer(GL_ARRAY_BUFFER, buffer);
    // A fresh store each frame (orphaning) so the driver never waits for last frame's draws.
    if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

// Fills the background with one triangle after the opaque meshes, so covered pixels fail the depth
// test. It leaves depth writes and culling off, which is why Draw sets the state it needs again
// afterwards.
void GlScenePass::DrawSky(const Camera& camera, const RenderSettings& settings, RenderStats& stats) {
    const Color bg = camera.backgroundColor;
    const Color top = Lerp(bg, Color::White(), settings.skyTopLighten);
    const Color bottom = Lerp(bg, Color::Black(), settings.skyBottomDarken);
    // Only where nothing opaque was drawn: its depth is still at the far plane.
    gl::Enable(GL_DEPTH_TEST);
    // LEQUAL rather than LESS, because the sky has to pass where its depth equals the cleared far
    // value.
    gl::DepthFunc(GL_LEQUAL);
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_BLEND);
    gl::Disable(GL_CULL_FACE);
    skyProgram.Use();
    skyProgram.Set("uTop", Color{top.r, top.g, top.b, 1});
    skyProgram.Set("uBottom", Color{bottom.r, bottom.g, bottom.b, 1});
    skyProgram.Set("uVignette", Vignette(settings));
    // The draw reads no vertex attributes, but a core profile still requires a vertex array to be
    // bound.
    gl::BindVertexArray(emptyArray);
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
}

// Appends one submesh to the view and folds it into the caller's running hash and rectangle, so
// that a renderer with many submeshes or bones ends up as a single tracked piece. When the cache
// has no entry for the mesh, nothing is added and both stay as they were. The mesh itself must not
// be null; Prepare checks that first.
void GlScenePass::Add(View& view, const MeshRef& mesh, int subMesh, const Mat4& world,
                      const Material* material, const Mat4& viewMatrix, GlMeshCache& cache,
                      GlTextureStore& textures, Vec2 screen, std::uint64_t& hash, DirtyRegion::Rect& rect) {
    const GlMeshCache::Entry* entry = cache.Get(mesh);
    if (!entry) return;
    Item item{};
    item.mesh = entry;
    item.subMesh = subMesh;
    item.instance.model = world;
    item.texture = 0;
    item.overlay = false;
    const Vec3 size = mesh->bounds.Size();
    // The largest side of the untransformed bounds, used as the first sort key for opaque items.
    // Being independent of the world matrix, it is equal for all instances of a mesh, so sorting
    // by it does not split their batch.
    item.extent = std::max({size.x, size.y, size.z});
    if (material) {
        item.instance.color = material->color;
        // The fourth component carries the unlit flag, 1 or 0, next to the emission colour.
        item.instance.emission = {material->emission.r, material->emission.g, material->emission.b,
                                  material->unlit ? 1.0f : 0.0f};
        if (!material->textureName.empty())
            if (const auto* t = textures.Find(material->textureName)) {
                item.texture = t->id;
                item.overlay = t->overlay;
            }
    } else {
        item.instance.color = Color::White();
        item.instance.emission = Vec4(0);
    }
    const bool blended = material && material->NeedsBlending();
    // What decides the piece's pixels: its mesh as uploaded, its place and looks.
    hash = ChangeTracker::HashOf(entry->serial, hash);
    hash = ChangeTracker::HashOf(subMesh, hash);
    hash = ChangeTracker::HashOf(item.texture, hash);
    hash = ChangeTracker::HashOf(item.overlay, hash);
    hash = ChangeTracker::HashOf(blended, hash);
    hash = ChangeTracker::HashOf(item.instance, hash);
    rect = DirtyRegion::Joined(
        rect, ChangeTracker::ScreenRect(mesh->bounds.Transformed(world), view.viewProjection, screen));
    if (blended) {
        const Vec3 centre = mesh->bounds.Center();
        // Depth of the bounds' centre in view space, where a larger z is farther away. One value
        // stands for the whole submesh, so see-through items are ordered as wholes, not per
        // triangle.
        item.depth = (viewMatrix * (world * Vec4(centre, 1.0f))).z;
        view.transparent.push_back(item);
    } else {
        view.opaque.push_back(item);
    }
}

// Adds a flat blob on the shadow plane under the renderer, sized by its world bounds. Nearly flat
// objects, objects wider than shadowMaxSize and objects outside the height range get none. The
// shadow joins the renderer's hash and rectangle, so the ground it darkens is redrawn along with
// the object.
void GlScenePass::AddShadow(View& view, const Renderer& renderer, const RenderSettings& settings, Vec2 screen,
                            std::uint64_t& hash, DirtyRegion::Rect& rect) {
    if (!settings.blobShadows || !renderer.castShadows) return;
    const Bounds b = renderer.WorldBounds();
    const Vec3 size = b.Size();
    const float height = b.min.y - settings.shadowPlaneHeight;
    if (size.y < 0.05f || std::max(size.x, size.z) > settings.shadowMaxSize) return;
    if (height < -0.05f || height > settings.shadowFadeHeight) return;
    // Full strength at the plane, falling linearly to zero at shadowFadeHeight: with a fade height
    // of 2, a bottom 0.5 above the plane gives 0.75. Heights down to -0.05 are accepted and clamp
    // to full strength, and the 1e-3 floor prevents a division by zero.
    const float fade = 1.0f - std::clamp(height / std::max(settings.shadowFadeHeight, 1e-3f), 0.0f, 1.0f);
    const Vec3 c = b.Center();
    // A little wider than the footprint, so the soft edge shows around the object.
    const Shadow shadow{{c.x, settings.shadowPlaneHeight + 0.01f, c.z, size.x * 0.5f * 1.5f + 0.1f},
                        {size.z * 0.5f * 1.5f + 0.1f, settings.shadowOpacity * fade, 0, 0}};
    view.shadows.push_back(shadow);
    hash = ChangeTracker::HashOf(shadow, hash);
    const Vec3 reach(shadow.placement.w, 0, shadow.shape.x);
    const Vec3 centre(shadow.placement.x, shadow.placement.y, shadow.placement.z);
    rect = DirtyRegion::Joined(
        rect, ChangeTracker::ScreenRect(Bounds(centre - reach, centre + reach), view.viewProjection, screen));
}

// Uploads all instances in list order, then draws each run of neighbours with equal mesh, submesh
// and texture in one call. Only adjacent items merge, so the batching depends on the sort done in
// Prepare, while the given order, which blending needs, is kept.
void GlScenePass::DrawItems(const std::vector<Item>& items, bool seeThrough, RenderStats& stats) {
    if (items.empty()) return;
    staging.clear();
    for (const Item& i : items)
        staging.push_back(i.instance);
    Upload(instanceBuffer, instanceCapacity, staging.data(), staging.size() * sizeof(Instance));

    // A value no texture here is expected to have, so the first batch always selects its program
    // and texture.
    unsigned boundTexture = ~0u;
    for (std::size_t start = 0; start < items.size();) {
        const Item& first = items[start];
        std::size_t end = start + 1;
        while (end < items.size() && items[end].mesh == first.mesh && items[end].subMesh == first.subMesh &&
               items[end].texture == first.texture)
            ++end;
        const GlMeshCache::Entry& mesh = *first.mesh;
        const SubMesh& sub = mesh.subMeshes[static_cast<std::size_t>(first.subMesh)];
        gl::BindVertexArray(mesh.vertexArray);
        gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // The attribute pointers are moved to the run's first instance, as GL 3.3 has no draw call
        // with a base instance for this. For items A A B, the second batch starts at 2 *
        // sizeof(Instance). The pointers are stored in the mesh's own vertex array, so they are
        // set again for each batch.
        const std::size_t base = start * sizeof(Instance);
        // A matrix attribute takes four consecutive locations, one per column.
        for (int column = 0; column < 4; ++column) {
            const GLuint index = GlShaders::Model0 + column;
            gl::EnableVertexAttribArray(index);
            gl::VertexAttribPointer(
                index, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                reinterpret_cast<const void*>(base + offsetof(Instance, model) + column * sizeof(Vec4)));
            gl::VertexAttribDivisor(index, 1);
        }
        gl::EnableVertexAttribArray(GlShaders::InstanceColor);
        gl::VertexAttribPointer(GlShaders::InstanceColor, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                reinterpret_cast<const void*>(base + offsetof(Instance, color)));
        gl::VertexAttribDivisor(GlShaders::InstanceColor, 1);
        gl::EnableVertexAttribArray(GlShaders::InstanceEmission);
        gl::VertexAttribPointer(GlShaders::InstanceEmission, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                reinterpret_cast<const void*>(base + offsetof(Instance, emission)));
        gl::VertexAttribDivisor(GlShaders::InstanceEmission, 1);

        const unsigned texture = first.texture ? first.texture : whiteTexture;
        // The program depends only on seeThrough, fixed for the call, and on the texture, so an
        // unchanged texture means that the program and uTextured are still right.
        if (texture != boundTexture) {
            GlProgram& program =
                meshPrograms[static_cast<int>(seeThrough      ? GlShaders::MeshVariant::SeeThrough
                                              : first.texture ? GlShaders::MeshVariant::Textured
                                                              : GlShaders::MeshVariant::Plain)];
            program.Use();
            gl::ActiveTexture(GL_TEXTURE0);
            gl::BindTexture(GL_TEXTURE_2D, texture);
            // 0 means no texture, 1 a plain texture and 2 an overlay one. The see-through program
            // serves all three cases, so it cannot tell them by its variant.
            program.Set("uTextured", !first.texture ? 0.0f : first.overlay ? 2.0f : 1.0f);
            boundTexture = texture;
        }
        const auto count = static_cast<GLsizei>(end - start);
        gl::DrawElementsInstanced(
            GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(std::size_t(sub.indexStart) * sizeof(std::uint32_t)), count);
        ++stats.drawCalls;
        // For example, 36 indices drawn 5 times count as 12 * 5 = 60 triangles.
        stats.triangles += static_cast<int>(sub.indexCount / 3) * count;
        start = end;
    }
}

void GlScenePass::DrawShadows(const std::vector<Shadow>& shadows, RenderStats& stats) {
    if (shadows.empty()) return;
    Upload(shadowBuffer, shadowCapacity, shadows.data(), shadows.size() * sizeof(Shadow));
    gl::BindVertexArray(shadowArray);
    gl::DrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(shadows.size()));
    ++stats.drawCalls;
    stats.triangles += 2 * static_cast<int>(shadows.size());
}

int GlScenePass::Prepare(const std::vector<MeshRenderer*>& meshes,
                         const std::vector<SkinnedMeshRenderer*>& skinned, const Camera& camera,
                         const RenderSettings& settings, GlMeshCache& cache, GlTextureStore& textures,
                         ChangeTracker& changes, Vec2 screen, RenderStats& stats) {
    // Views are reused, and clearing their lists keeps the allocated memory. The reference is
    // taken after the possible growth, which may move the elements; callers hold an index for the
    // same reason.
    if (static_cast<int>(views.size()) <= viewCount) views.emplace_back();
    const int index = viewCount++;
    View& view = views[static_cast<std::size_t>(index)];
    view.opaque.clear();
    view.transparent.clear();
    view.shadows.clear();
    view.camera = &camera;
    view.viewProjection = camera.ViewProjectionMatrix();
    view.cameraPosition = camera.GetTransform().Position();
    whiteTexture = textures.White();
    const Mat4 viewMatrix = camera.ViewMatrix();

    for (MeshRenderer* r : meshes) {
        if (!r->IsVisible() || !camera.SeesLayer(r->GameObject().Layer())) continue;
        const MeshRef& mesh = r->GetMesh();
        if (!mesh) continue;
        const Mat4& world = r->WorldMatrix();
        std::uint64_t hash = 0;
        DirtyRegion::Rect rect;
        for (int s = 0; s < mesh->SubMeshCount(); ++s) {
            const MaterialRef material = r->MaterialForSubMesh(s);
            Add(view, mesh, s, world, material.get(), viewMatrix, cache, textures, screen, hash, rect);
        }
        AddShadow(view, *r, settings, screen, hash, rect);
        // The view's index goes along because the same renderer can be noted once for each camera
        // that sees it.
        changes.Note(r, index, hash, rect);
    }
    for (SkinnedMeshRenderer* r : skinned) {
        if (!r->IsVisible() || !camera.SeesLayer(r->GameObject().Layer())) continue;
        bool any = false;
        std::uint64_t hash = 0;
        DirtyRegion::Rect rect;
        for (const auto& bone : r->Bones()) {
            SceneObject* o = bone.object.Get();
            if (!o || !bone.mesh || o->IsDestroying() || !o->ActiveInHierarchy()) continue;
            // The bone's offset applies first, then the object's own transform, so each bone mesh
            // is drawn rigidly with its object.
            const Mat4 world = o->GetTransform().LocalToWorld() * bone.offset;
            const MaterialRef material = r->MaterialForSubMesh(bone.materialSlot);
            for (int s = 0; s < bone.mesh->SubMeshCount(); ++s)
                Add(view, bone.mesh, s, world, material.get(), viewMatrix, cache, textures, screen, hash,
                    rect);
            any = true;
        }
        if (any) AddShadow(view, *r, settings, screen, hash, rect);
        // Noted even if no bone was drawn, then with a zero hash and an untouched rectangle; only
        // the shadow depends on a bone having been there.
        changes.Note(r, index, hash, rect);
    }

    // Smaller meshes come first, and the remaining keys are the ones DrawItems compares, so equal
    // items end up side by side and share a draw call. Order among equals does not matter here, as
    // depth testing settles the picture.
    std::sort(view.opaque.begin(), view.opaque.end(), [](const Item& a, const Item& b) {
        if (a.extent != b.extent) return a.extent < b.extent;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
        return a.texture < b.texture;
    });
    // Farthest first; the stable sort keeps equal depths in scene order.
    std::stable_sort(view.transparent.begin(), view.transparent.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
    stats.meshInstances += static_cast<int>(view.opaque.size() + view.transparent.size());
    stats.shadows += static_cast<int>(view.shadows.size());
    return index;
}

// Draws a view that Prepare filled, into the currently bound target and viewport. The steps depend
// on their order: the sky needs the opaque depth, and shadows and see-through meshes must blend
// over a finished background.
void GlScenePass::Draw(int index, const RenderSettings& settings, RenderStats& stats, bool sky) {
    const View& view = views[static_cast<std::size_t>(index)];
    const Vec3 light = glm::normalize(settings.lightDirection);
    const Vec3 vignette = Vignette(settings);
    // Uniform values belong to a program, so every variant gets the full set before DrawItems
    // switches between them.
    for (GlProgram& program : meshPrograms) {
        program.Use();
        program.Set("uViewProjection", view.viewProjection);
        program.Set("uTexture", 0);
        program.Set("uLightDirection", light);
        program.Set("uLightColor", ToVec3(settings.lightColor) * settings.lightIntensity);
        program.Set("uSkyAmbient", ToVec3(settings.skyAmbient));
        program.Set("uGroundAmbient", ToVec3(settings.groundAmbient));
        program.Set("uCameraPosition", view.cameraPosition);
        program.Set("uRim", settings.rimStrength);
        program.Set("uVignette", vignette);
        program.Set("uOcclusion", Vec3(settings.groundHeight, std::max(settings.occlusionHeight, 1e-3f),
                                       settings.occlusionStrength));
    }

    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_BLEND);
    // Meshes wind clockwise seen from the front (left-handed): see Mesh.h.
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_BACK);
    gl::FrontFace(GL_CW);
    DrawItems(view.opaque, false, stats);
    if (sky) DrawSky(*view.camera, settings, stats);

    gl::Enable(GL_DEPTH_TEST);
    gl::Enable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: drawing alpha 0.25 over 1
    // gives 0.25 + 0.75 = 1, where the colour factors would give 0.0625 + 0.75 = 0.8125.
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are tested against the opaque depth but do not write their own, so
    // overlapping ones do not cut each other out.
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_CULL_FACE);
    shadowProgram.Use();
    shadowProgram.Set("uViewProjection", view.viewProjection);
    DrawShadows(view.shadows, stats);

    gl::Enable(GL_CULL_FACE);
    DrawItems(view.transparent, true, stats);
    // Depth writes are turned on again because a later depth clear obeys this mask and would
    // otherwise do nothing.
    gl::DepthMask(GL_TRUE);
}

} // namespace ps
