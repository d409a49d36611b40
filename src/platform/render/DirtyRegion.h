#pragma once
// The parts of the picture that must be drawn again this frame: a few rectangles of whole
// pixels (top-left origin, y down), kept inside the screen. Rectangles that overlap, or whose
// joint box wastes little, are merged; past MaxRects the two whose merge wastes least are
// joined, so each frame redraws in a handful of scissored passes at most.
#include <vector>

namespace ps {

class DirtyRegion {
  public:
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
        bool Empty() const { return width <= 0 || height <= 0; }
        long long Area() const { return Empty() ? 0 : static_cast<long long>(width) * height; }
        bool operator==(const Rect&) const = default;
    };
    static constexpr int MaxRects = 4;

    // A rectangle of fractional pixels, grown to the whole pixels it touches (plus `margin`).
    static Rect Around(float x0, float y0, float x1, float y1, int margin = 1);
    static Rect Joined(const Rect& a, const Rect& b);

    void SetScreen(int width, int height);
    void Clear() { rects.clear(); }
    void Add(const Rect& rect);
    void AddWhole() { Add({0, 0, screenWidth, screenHeight}); }

    bool Empty() const { return rects.empty(); }
    bool Whole() const;
    const std::vector<Rect>& Rects() const { return rects; }
    long long Pixels() const;

  private:
    void MergeAll();

    int screenWidth = 0, screenHeight = 0;
    std::vector<Rect> rects;
};

} // namespace ps
