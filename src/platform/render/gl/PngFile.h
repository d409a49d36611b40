#pragma once
// PNG files of 8-bit RGBA pictures, without a compression library: the picture is stored in
// uncompressed deflate blocks, which every PNG reader accepts. Read() accepts what Write() makes
// (stored blocks, RGBA or RGB, no interlacing) and refuses anything else: it exists so tests and
// tools can check screenshots.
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
    // The bytes of a PNG file for `image` (rgba.size() must be width * height * 4).
    static std::vector<std::uint8_t> Encode(const PngImage& image);
    // Written atomically (a temporary file renamed over the target). False with a reason.
    static bool Write(const std::filesystem::path& path, const PngImage& image, std::string* error = nullptr);

    static std::optional<PngImage> Decode(const std::vector<std::uint8_t>& bytes,
                                          std::string* error = nullptr);
    static std::optional<PngImage> Read(const std::filesystem::path& path, std::string* error = nullptr);

    static std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
    static std::uint32_t Adler32(const std::uint8_t* data, std::size_t size);
};

} // namespace ps
