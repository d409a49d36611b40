// The browser build's home-screen icons, painted by the game's own picture code: the shield of
// a tile's face on the sky's blue. Run by scripts/build-web (under node, built with emcc):
//   web_icons.js FOLDER     writes FOLDER/icon-192.png and FOLDER/icon-512.png
#include "platform/render/ProceduralPicture.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    using ps::Color;
    using ps::ProceduralPicture;
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fprintf(argc == 2 ? stdout : stderr,
                     "usage: web_icons FOLDER  (writes icon-192.png and icon-512.png)\n");
        return argc == 2 ? 0 : 2;
    }
    for (const int size : {192, 512}) {
        ProceduralPicture::Recipe r;
        r.drawing = ProceduralPicture::Drawing::Shield;
        r.ink = Color::White();
        r.ground = Color(0.27f, 0.55f, 0.85f, 1);
        r.outline = Color(0.10f, 0.25f, 0.45f, 0.9f);
        // A launcher may cut the icon to a circle: the shield stays well inside it.
        r.inkScale = 0.56f;
        r.frame = Color(1, 1, 1, 0.25f);
        r.size = size;
        const ps::PngImage image = ProceduralPicture::Paint(r);
        const auto bytes = ps::PngFile::Encode(image);
        const std::string path = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "web_icons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
