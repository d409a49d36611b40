/*
 * Compares the pieces noted for this frame with the last frame's and hands the rectangles that
 * differ to a DirtyRegion. A caller hashes what decides a piece's pixels, can get its rectangle
 * from ScreenRect or a PointBox, and passes both to Note before Finish. The region needs its
 * screen size beforehand, because its Add clips to it.
 */
#include "platform/render/ChangeTracker.h"

#include "platform/render/Bounds.h"

#include <algorithm>
#include <cstring>

namespace ps {

std::uint64_t ChangeTracker::Hash(const void* data, std::size_t bytes, std::uint64_t seed) {
    // Eight bytes a step: the UI's vertices alone are a hundred kilobytes a frame.
    const auto* p = static_cast<const unsigned char*>(data);
    // Mixing in the length makes runs of different length start from different values.
    std::uint64_t h = seed ^ (bytes * 0x9E3779B97F4A7C15ull);
    std::size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 0x100000001B3ull;
        // Multiplying carries changes only towards higher bits; this brings them back down.
        h ^= h >> 29;
    }
    for (; i < bytes; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

void ChangeTracker::Note(const void* owner, int part, std::uint64_t hash, const DirtyRegion::Rect& rect,
                         Layer layer) {
    auto [it, added] = current.try_emplace(Key{owner, part}, Record{hash, rect, layer});
    if (added) return;
    // Chaining makes order count: the same notes in another order change the hash. The layer stays
    // that of the first note.
    it->second.hash = HashOf(hash, it->second.hash);
    it->second.rect = DirtyRegion::Joined(it->second.rect, rect);
}

void ChangeTracker::Finish(DirtyRegion& region, DirtyRegion* scene) {
    auto add = [&](const Record& r) {
        region.Add(r.rect);
        if (scene && r.layer == Layer::Scene) scene->Add(r.rect);
    };
    for (const auto& [key, now] : current) {
        const auto before = previous.find(key);
        if (before == previous.end()) {
            add(now);
        } else if (before->second.hash != now.hash || !(before->second.rect == now.rect) ||
                   before->second.layer != now.layer) {
            // The new place needs drawing and the old one needs what stood there removed.
            add(now);
            add(before->second);
        }
    }
    for (const auto& [key, before] : previous)
        if (!current.count(key)) add(before);
    previous.swap(current);
    current.clear();
}

void ChangeTracker::PointBox::Add(const Vec3& world, const Mat4& viewProjection, Vec2 screen) {
    const Vec4 clip = viewProjection * Vec4(world, 1.0f);
    // Dividing by a w near or below zero would blow up or mirror the point, so one such point
    // makes Rect return the whole screen.
    if (clip.w <= 1e-4f) {
        behind = true;
        return;
    }
    const float x = (clip.x / clip.w * 0.5f + 0.5f) * screen.x;
    const float y = (0.5f - clip.y / clip.w * 0.5f) * screen.y;
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
}

DirtyRegion::Rect ChangeTracker::PointBox::Rect(Vec2 screen) const {
    if (behind) return {0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)};
    // Two pixels of room: a triangle's edge pixels and smoothed outlines reach a little out.
    return DirtyRegion::Around(x0, y0, x1, y1, 2);
}

DirtyRegion::Rect ChangeTracker::ScreenRect(const Bounds& world, const Mat4& viewProjection, Vec2 screen) {
    PointBox box;
    // The bits of i pick the corner: 5 is binary 101, so max x, min y, max z.
    for (int i = 0; i < 8; ++i)
        box.Add({i & 1 ? world.max.x : world.min.x, i & 2 ? world.max.y : world.min.y,
                 i & 4 ? world.max.z : world.min.z},
                viewProjection, screen);
    return box.Rect(screen);
}

} // namespace ps
