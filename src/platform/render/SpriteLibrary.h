#pragma once
// The pictures an engine's scene may show by name (UI sprites, materials' textureName), as
// recipes of procedural pictures. A renderer paints a recipe the first time something shows its
// name; headless runs keep the names and never paint.
#include "platform/core/RecipeLibrary.h"
#include "platform/render/ProceduralPicture.h"

namespace ps {

class Engine;

class SpriteLibrary : public RecipeLibrary<ProceduralPicture::Recipe> {
  public:
    explicit SpriteLibrary(Engine&) {}
};

} // namespace ps
