#pragma once
// What the renderer did in the last frame it drew (frames whose picture was kept draw nothing
// and leave these as they were).
#include <cstdint>

namespace ps {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int meshInstances = 0; // mesh pieces drawn (a batch draws many)
    int shadows = 0;
    int particles = 0;
    int glyphs = 0; // UI and 3D text
    int uiElements = 0;
    int cameras = 0;
    int areas = 0;                  // rectangles redrawn (one for the whole picture)
    long long pixelsDrawn = 0;      // their pixels
    long long scenePixelsDrawn = 0; // of the 3D picture under them (a change of the UI alone: none)
    std::uint64_t meshUploads = 0;  // since the renderer started
    std::uint64_t frames = 0;
};

} // namespace ps
