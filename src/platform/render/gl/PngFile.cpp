/*
 * Converts between RGBA pictures in memory and PNG bytes, and moves those bytes to and from disk.
 * Write is Encode followed by a save, Read is a load followed by Decode, so the checks on pixels
 * and headers sit in the two memory functions. A failure comes back as an empty or false result,
 * its reason in the optional error string.
 */
#include "platform/render/gl/PngFile.h"

#include "platform/store/AtomicFile.h"

#include <png.h>

#include <cstring>

namespace ps {
namespace {

// Far above any screenshot of the game (a 4K picture is under 40 MB even uncompressed).
constexpr std::size_t MaxFileBytes = 256 * 1024 * 1024;

bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// libpng gets a bare pointer without a length, so a short buffer would be read past its end. A 2 x
// 3 picture must hold exactly 24 bytes.
bool SizeMatches(const PngImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4;
}

// libpng's simplified interface: one struct per picture, freed on every path.
struct ImageHandle {
    png_image image;
    ImageHandle() {
        // libpng wants the struct zeroed apart from its version; the null state inside also lets
        // png_image_free run on a handle that was never used.
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
    }
    ~ImageHandle() { png_image_free(&image); }
    // A copy would free the same libpng state twice.
    ImageHandle(const ImageHandle&) = delete;
    ImageHandle& operator=(const ImageHandle&) = delete;
};

} // namespace

// Nothing checks the range: x and y must lie inside the picture. With width 10, At(3, 2) starts at
// byte (2 * 10 + 3) * 4 = 92.
PngImage::Pixel PngImage::At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

std::vector<std::uint8_t> PngFile::Encode(const PngImage& image, std::string* error) {
    if (!SizeMatches(image)) {
        Fail(error, "the picture's size does not match its pixels");
        return {};
    }
    ImageHandle handle;
    handle.image.width = static_cast<png_uint_32>(image.width);
    handle.image.height = static_cast<png_uint_32>(image.height);
    handle.image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call measures, the second writes.
    if (!png_image_write_to_memory(&handle.image, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) {
        Fail(error, handle.image.message);
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&handle.image, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
        Fail(error, handle.image.message);
        return {};
    }
    bytes.resize(size);
    return bytes;
}

bool PngFile::Write(const std::filesystem::path& path, const PngImage& image, std::string* error) {
    const auto bytes = Encode(image, error);
    // Encode has already stored its reason, so it is not overwritten here.
    if (bytes.empty()) return false;
    if (!AtomicFile::WriteText(path,
                               std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
        return Fail(error, "the file cannot be written");
    return true;
}

std::optional<PngImage> PngFile::Decode(const std::vector<std::uint8_t>& bytes, std::string* error) {
    if (bytes.empty()) {
        Fail(error, "not a PNG file: it is empty");
        return std::nullopt;
    }
    ImageHandle handle;
    if (!png_image_begin_read_from_memory(&handle.image, bytes.data(), bytes.size())) {
        Fail(error, handle.image.message);
        return std::nullopt;
    }
    // A picture of the game is never larger than a big screen; a larger header is damage.
    constexpr png_uint_32 MaxSide = 16384;
    // Checked before the pixels are allocated, since the header alone decides that size; at the
    // limit it is already 16384 * 16384 * 4 bytes, 1 GiB.
    if (handle.image.width > MaxSide || handle.image.height > MaxSide) {
        Fail(error, "the picture is larger than any this game reads");
        return std::nullopt;
    }
    // The begin call filled in the file's own format. Replacing it asks libpng to convert, and
    // must come before PNG_IMAGE_SIZE, which computes the buffer size from it.
    handle.image.format = PNG_FORMAT_RGBA;
    PngImage image;
    image.width = static_cast<int>(handle.image.width);
    image.height = static_cast<int>(handle.image.height);
    image.rgba.resize(PNG_IMAGE_SIZE(handle.image));
    if (!png_image_finish_read(&handle.image, nullptr, image.rgba.data(), 0, nullptr)) {
        Fail(error, handle.image.message);
        return std::nullopt;
    }
    return image;
}

std::optional<PngImage> PngFile::Read(const std::filesystem::path& path, std::string* error) {
    auto text = AtomicFile::ReadText(path, MaxFileBytes);
    if (!text) {
        Fail(error, "the file cannot be read");
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(text->begin(), text->end());
    return Decode(bytes, error);
}

} // namespace ps
