#pragma once
// The look of the lighting, the sky and the ground shadows. One directional light and a
// hemisphere ambient (sky colour from above, ground colour from below) keep the low-poly style
// readable on a small screen without real shadows.
#include "platform/core/MathTypes.h"

namespace ps {

struct RenderSettings {
    // Samples a pixel of the 3D picture (0 or 1: none). The UI is drawn after the resolve: its
    // shapes and glyphs smooth their own edges.
    int multisamples = 0;

    Vec3 lightDirection{-0.35f, -0.85f, 0.4f}; // the way the light travels
    Color lightColor{1.0f, 0.96f, 0.9f};
    float lightIntensity = 0.7f;
    Color skyAmbient{0.62f, 0.68f, 0.82f};
    Color groundAmbient{0.38f, 0.35f, 0.33f};

    // Darkening near the ground (fake ambient occlusion): within occlusionHeight of groundHeight.
    float groundHeight = 0;
    float occlusionHeight = 0.5f;
    float occlusionStrength = 0.3f;

    // Soft round shadows under objects standing near the ground plane.
    bool blobShadows = true;
    float shadowPlaneHeight = 0;
    float shadowOpacity = 0.35f;
    float shadowFadeHeight = 1.5f; // objects higher than this above the plane cast none
    float shadowMaxSize = 4.0f;    // wider objects (the ground itself, the board) cast none

    // The clear of a solid-colour camera: its background colour, lightened towards the top and
    // darkened towards the bottom.
    float skyTopLighten = 0.25f;
    float skyBottomDarken = 0.12f;

    // How much darker the 3D picture's corners are than its middle (0: not at all).
    float vignette = 0.22f;

    // See-through surfaces (the shield's bubble) grow denser and lighter towards their outline.
    float rimStrength = 0.7f;

    // UI text sits on a soft dark copy of itself, a little lower, so it reads over the scene.
    float textShadowOpacity = 0.35f;
    float textShadowOffset = 0.06f; // times the font size
};

} // namespace ps
