#pragma once
// The slab the tiles lie on, fitted to the round's grid: a small first round sits on a small
// board, and the board grows (smoothly, between rounds) with the grid. Each part is a shape one
// unit across in X and Z, stretched to the grid's footprint plus its own margin.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

#include <vector>

namespace ps {

class SceneObject;

class BoardBase : public Component {
  public:
    struct Part {
        Ref<SceneObject> object;
        float margin = 0; // beyond the outer tiles' edges, on every side
    };
    // How far the wooden rim reaches beyond the outer tiles.
    static constexpr float RimMargin = 0.34f;

    std::vector<Part> parts;
    Vec2 pitch{1, 1};      // one tile and the space after it
    Vec2 spaceTiles{0, 0}; // between two tiles
    Vec2 shownGrid{4, 3};  // columns, rows: the grid shown before the first round
    float secondsToFit = 0.4f;

    // The footprint (x across, y deep) of a grid of `grid` tiles with `margin` around it.
    Vec2 Footprint(Vec2 grid, float margin) const;
    void Start() override;
    void LateUpdate() override;

  private:
    void Apply(float blend);
    Vec2 target{0, 0};
};

} // namespace ps
