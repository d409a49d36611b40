#pragma once
// How a surface looks: a colour, an optional texture and an emission. Materials are shared by
// handle (MaterialRef) so several renderers, or several slots of one renderer, can show the same
// one; changing a shared material changes every surface that shows it. Renderer::InstanceMaterial
// gives a renderer a copy of its own when only one surface should change.
#include "platform/core/MathTypes.h"

#include <memory>
#include <string>

namespace ps {

class Material;
using MaterialRef = std::shared_ptr<Material>;

class Material {
  public:
    std::string name;
    Color color = Color::White();
    std::string textureName;         // empty: untextured; otherwise a name the renderer resolves
    Color emission = Color::Black(); // added to the lit colour; black: none
    bool unlit = false;              // drawn at its colour, ignoring the lights
    bool transparent = false;        // blended and drawn after the opaque surfaces

    Material() = default;
    Material(std::string name, const Color& color) : name(std::move(name)), color(color) {}

    static MaterialRef Create(std::string name, const Color& color = Color::White());
    // A new material with the same values (the copy's name gets " (Instance)").
    MaterialRef Clone() const;
    // Whether the renderer must blend it (asked for, or its colour is see-through).
    bool NeedsBlending() const { return transparent || color.a < 1.0f; }
};

} // namespace ps
