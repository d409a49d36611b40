#pragma once
// The player's figure beside their tower, which wears the shop's cosmetics: a little low-poly
// character (body in the worn colour, head, a hat node on top) that dances its dance, on a
// ring of light that shows while the shop is open (the shop's stage). Hats are templates made
// from a shape and a colour.
#include "platform/core/MathTypes.h"
#include "platform/core/Prefab.h"

#include <array>
#include <string>
#include <string_view>

namespace ps {

class EquipedItemsDisplayer;
class Scene;
class Transform;

class FigureTemplates {
  public:
    FigureTemplates() = delete;

    static constexpr std::array<std::string_view, 5> Hats = {"Cone", "TopHat", "Crown", "Cap", "Helmet"};
    static bool IsHat(std::string_view shape);
    // From the feet to the top of the tallest hat, at the figure's own scale 1 (the figure's
    // object scales it further).
    static float TallestWithHat();

    // The figure at `localPosition` under `parent`, facing +Z (the board). Its stage, named
    // "ShopStage", starts switched off.
    static EquipedItemsDisplayer& BuildFigure(Scene& scene, Transform& parent, const Vec3& localPosition);
    // A hat of that shape (one of Hats) and colour, its brim at the template's origin.
    static Prefab Hat(const std::string& name, std::string_view shape, const Color& color);
};

} // namespace ps
