#pragma once
// How the desktop window is opened. Portrait phone proportions by default; the drawing surface
// follows the window when it is resized.
#include <string>

namespace ps {

struct WindowSettings {
    std::string title = "Pair Siege";
    int width = 540; // window units (points on a high-density screen)
    int height = 960;
    bool resizable = true;
    bool vsync = true; // falls back to unpaced swaps when the driver refuses
    // Samples a pixel of the 3D picture (0 or 1: none; fewer when the driver offers fewer). The
    // UI draws its own smooth edges and needs none.
    int multisamples = 4;
    // A software rasteriser (Mesa's llvmpipe under Xvfb) draws without them unless asked: there
    // they cost about 18 MB and half the frame's time, for edges few would see at 540 x 960.
    bool multisampleInSoftware = false;
    bool hidden = false; // tests and benchmarks draw without showing anything
    // An OpenGL ES 3.0 context instead of desktop 3.3 core: what the phone build gets, so the
    // shared shader subset can be checked on the desktop.
    bool openGlEs = false;
};

} // namespace ps
