#pragma once
// PNG files of 8-bit RGBA pictures, written and read through libpng: screenshots, the exported
// icons, and the pictures tests check. Any PNG that libpng reads is returned as 8-bit RGBA.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ps {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // rows from the top, 4 bytes a pixel

    struct Pixel {
        std::uint8_t r, g, b, a;
    };
    Pixel At(int x, int y) const;
};

class PngFile {
  public:
    // The bytes of a compressed PNG file for `image`; empty (with a reason) when the picture's
    // size does not match its pixels or the library refuses it.
    static std::vector<std::uint8_t> Encode(const PngImage& image, std::string* error = nullptr);
    // Written atomically (a temporary file renamed over the target). False with a reason.
    static bool Write(const std::filesystem::path& path, const PngImage& image, std::string* error = nullptr);

    static std::optional<PngImage> Decode(const std::vector<std::uint8_t>& bytes,
                                          std::string* error = nullptr);
    static std::optional<PngImage> Read(const std::filesystem::path& path, std::string* error = nullptr);
};

} // namespace ps
