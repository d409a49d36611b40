#pragma once
// What was drawn last time, piece by piece, so that a frame redraws only where something
// changed. Each drawn piece is noted under a key (whose it is: a renderer, a particle system, a
// UI graphic, a camera, and which part) with a hash of everything that decides its pixels and
// the screen rectangle they can reach. Finish compares with the last finished frame: a piece
// whose hash changed, a new one and one gone each dirty their old and new rectangles.
//
// A piece noted twice in a frame (several sub-meshes, several cameras) joins its hashes and
// rectangles. Pieces are of the 3D scene unless noted as overlay (the UI): the renderer keeps
// the scene's picture apart, so a change of the overlay alone redraws no 3D.
#include "platform/core/MathTypes.h"
#include "platform/render/DirtyRegion.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace ps {

class Bounds;

class ChangeTracker {
  public:
    // Begins a frame's notes.
    void Begin() { current.clear(); }
    enum class Layer { Scene, Overlay };
    void Note(const void* owner, int part, std::uint64_t hash, const DirtyRegion::Rect& rect,
              Layer layer = Layer::Scene);
    // Adds to `region` whatever differs from the last finished frame, and to `scene` (when
    // given) what of it is the scene's; this frame becomes the last.
    void Finish(DirtyRegion& region, DirtyRegion* scene = nullptr);
    // Forgets the last frame: the next Finish dirties every piece it has.
    void Forget() { previous.clear(); }
    std::size_t Pieces() const { return previous.size(); }

    // A hash of the bytes, chained from `seed`.
    static std::uint64_t Hash(const void* data, std::size_t bytes,
                              std::uint64_t seed = 1469598103934665603ull);
    template <class T> static std::uint64_t HashOf(const T& value, std::uint64_t seed) {
        // A pointer hashes as which object it names (the texture bound, the graphic below).
        return Hash(&value, sizeof value, seed); // NOLINT(bugprone-sizeof-expression)
    }

    // The pixels (top-left origin) a box in world space can cover, seen through
    // `viewProjection` on a screen of `screen` pixels; the whole screen when part of it lies
    // behind the eye.
    static DirtyRegion::Rect ScreenRect(const Bounds& world, const Mat4& viewProjection, Vec2 screen);
    // The same for a point set, one point at a time (Begin, Add..., Rect).
    struct PointBox {
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        bool behind = false;
        void Add(const Vec3& world, const Mat4& viewProjection, Vec2 screen);
        DirtyRegion::Rect Rect(Vec2 screen) const;
    };

  private:
    struct Key {
        const void* owner;
        int part;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<const void*>{}(k.owner) * 31u + static_cast<std::size_t>(k.part);
        }
    };
    struct Record {
        std::uint64_t hash;
        DirtyRegion::Rect rect;
        Layer layer;
    };
    std::unordered_map<Key, Record, KeyHash> previous, current;
};

} // namespace ps
