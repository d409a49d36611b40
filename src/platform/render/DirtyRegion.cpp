/*
 * Keeps a short list of screen rectangles to redraw, weighing the number of passes against the
 * pixels shaded. Add clips a rectangle to the size given by SetScreen, drops it when nothing is
 * left or a held one covers it, and otherwise has MergeAll join boxes until no join pays and at
 * most MaxRects remain. SetScreen has to come first: the size starts at zero, and Add would then
 * drop everything.
 */
#include "platform/render/DirtyRegion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ps {

DirtyRegion::Rect DirtyRegion::Around(float x0, float y0, float x1, float y1, int margin) {
    // Written as negations so that a NaN edge, like a box that received no points, gives an empty
    // rectangle.
    if (!(x1 >= x0) || !(y1 >= y0)) return {};
    // Far outside the screen is as good as the screen's edge (and keeps the ints sane).
    constexpr float Far = 1e6f;
    // With a margin of 2, x from 10.2 to 20.5 becomes 8 to 23, a width of 15.
    const int left = static_cast<int>(std::floor(std::clamp(x0, -Far, Far))) - margin;
    const int top = static_cast<int>(std::floor(std::clamp(y0, -Far, Far))) - margin;
    const int right = static_cast<int>(std::ceil(std::clamp(x1, -Far, Far))) + margin;
    const int bottom = static_cast<int>(std::ceil(std::clamp(y1, -Far, Far))) + margin;
    return {left, top, right - left, bottom - top};
}

DirtyRegion::Rect DirtyRegion::Joined(const Rect& a, const Rect& b) {
    // An empty rectangle must not count, or its corner would stretch the joint box.
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

void DirtyRegion::SetScreen(int width, int height) {
    screenWidth = std::max(width, 0);
    screenHeight = std::max(height, 0);
}

bool DirtyRegion::Whole() const {
    return rects.size() == 1 && rects[0] == Rect{0, 0, screenWidth, screenHeight};
}

long long DirtyRegion::Pixels() const {
    long long sum = 0;
    for (const Rect& r : rects)
        sum += r.Area();
    return sum;
}

void DirtyRegion::Add(const Rect& rect) {
    const int left = std::max(rect.x, 0), top = std::max(rect.y, 0);
    const int right = std::min(rect.x + rect.width, screenWidth);
    const int bottom = std::min(rect.y + rect.height, screenHeight);
    const Rect clipped{left, top, right - left, bottom - top};
    if (clipped.Empty()) return;
    for (const Rect& r : rects) // already inside one
        if (Joined(r, clipped) == r) return;
    rects.push_back(clipped);
    MergeAll();
}

void DirtyRegion::MergeAll() {
    // Two passes shade their overlap twice and each pass costs about PassPixels of other work
    // (every triangle sent again); one joint box shades the pixels it adds beyond both. Join
    // whenever that is the cheaper, and always past MaxRects.
    constexpr long long PassPixels = 4096;
    // Two 100 x 100 boxes side by side with a gap of 10 add 1000 pixels and gain 3096, so they
    // join. With a gap of 100 they add 10000 and gain -5904, and stay apart unless there are too
    // many.
    auto gain = [](const Rect& a, const Rect& b) {
        const Rect j = Joined(a, b);
        const long long ox = std::max(0, std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x));
        const long long oy = std::max(0, std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y));
        const long long added = j.Area() - (a.Area() + b.Area() - ox * oy);
        return ox * oy + PassPixels - added;
    };
    while (rects.size() >= 2) {
        std::size_t bestA = 0, bestB = 1;
        long long best = std::numeric_limits<long long>::min();
        for (std::size_t a = 0; a < rects.size(); ++a)
            for (std::size_t b = a + 1; b < rects.size(); ++b)
                if (const long long g = gain(rects[a], rects[b]); g > best) {
                    best = g;
                    bestA = a;
                    bestB = b;
                }
        if (best < 0 && rects.size() <= MaxRects) return;
        rects[bestA] = Joined(rects[bestA], rects[bestB]);
        // bestB is above bestA, so erasing it leaves the joined box at its index. The next round
        // searches all pairs again, since the larger box changes the gains.
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

} // namespace ps
