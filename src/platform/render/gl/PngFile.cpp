#include "platform/render/gl/PngFile.h"

#include "platform/store/AtomicFile.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace ps {
namespace {

constexpr std::uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t MaxStoredBlock = 65535;
// Far above any screenshot of the game (a 4K picture is under 40 MB even uncompressed).
constexpr std::size_t MaxFileBytes = 256 * 1024 * 1024;

const std::array<std::uint32_t, 256>& CrcTable() {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

std::uint32_t GetU32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, PngFile::Crc32(out.data() + start, out.size() - start));
}

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

// Undoes one row's filter in place (`prior` is the row above, zeros for the first one).
bool Unfilter(int filter, std::uint8_t* row, const std::uint8_t* prior, std::size_t length, int bpp) {
    auto paeth = [](int a, int b, int c) {
        const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        return (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
    };
    for (std::size_t i = 0; i < length; ++i) {
        const int a = i >= static_cast<std::size_t>(bpp) ? row[i - bpp] : 0;
        const int b = prior[i];
        const int c = i >= static_cast<std::size_t>(bpp) ? prior[i - bpp] : 0;
        switch (filter) {
        case 0:
            break;
        case 1:
            row[i] = static_cast<std::uint8_t>(row[i] + a);
            break;
        case 2:
            row[i] = static_cast<std::uint8_t>(row[i] + b);
            break;
        case 3:
            row[i] = static_cast<std::uint8_t>(row[i] + (a + b) / 2);
            break;
        case 4:
            row[i] = static_cast<std::uint8_t>(row[i] + paeth(a, b, c));
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

PngImage::Pixel PngImage::At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

std::uint32_t PngFile::Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    const auto& table = CrcTable();
    crc ^= 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

std::uint32_t PngFile::Adler32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t a = 1, b = 0;
    for (std::size_t i = 0; i < size; ++i) {
        a = (a + data[i]) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> PngFile::Encode(const PngImage& image) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    // Each row starts with filter type 0 (none): the picture goes in as it is.
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        const auto* row = image.rgba.data() + rowBytes * y;
        raw.insert(raw.end(), row, row + rowBytes);
    }

    std::vector<std::uint8_t> z;
    z.reserve(raw.size() + raw.size() / MaxStoredBlock * 5 + 16);
    z.push_back(0x78); // deflate, 32 KiB window
    z.push_back(0x01); // no preset dictionary, fastest; (0x7801 % 31 == 0)
    std::size_t offset = 0;
    do {
        const std::size_t n = std::min(MaxStoredBlock, raw.size() - offset);
        const bool last = offset + n == raw.size();
        z.push_back(last ? 1 : 0); // BFINAL, BTYPE 00 (stored)
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + offset, raw.begin() + offset + n);
        offset += n;
    } while (offset < raw.size());
    PutU32(z, Adler32(raw.data(), raw.size()));

    std::vector<std::uint8_t> out(Signature, Signature + 8);
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(image.width));
    PutU32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", z);
    PutChunk(out, "IEND", {});
    return out;
}

bool PngFile::Write(const std::filesystem::path& path, const PngImage& image, std::string* error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return Fail(error, "the picture's size does not match its pixels");
    const auto bytes = Encode(image);
    if (!AtomicFile::WriteText(path,
                               std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
        return Fail(error, "the file cannot be written");
    return true;
}

std::optional<PngImage> PngFile::Decode(const std::vector<std::uint8_t>& bytes, std::string* error) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), Signature, 8) != 0) {
        Fail(error, "not a PNG file");
        return std::nullopt;
    }
    PngImage image;
    int channels = 0;
    std::vector<std::uint8_t> z;
    bool ended = false;
    for (std::size_t p = 8; p + 12 <= bytes.size() && !ended;) {
        const std::uint32_t length = GetU32(&bytes[p]);
        if (p + 12 + length > bytes.size()) break;
        const std::uint8_t* type = &bytes[p + 4];
        const std::uint8_t* data = &bytes[p + 8];
        if (Crc32(type, length + 4) != GetU32(data + length)) {
            Fail(error, "a chunk's checksum is wrong");
            return std::nullopt;
        }
        if (std::memcmp(type, "IHDR", 4) == 0 && length == 13) {
            image.width = static_cast<int>(GetU32(data));
            image.height = static_cast<int>(GetU32(data + 4));
            const int depth = data[8], colour = data[9], interlace = data[12];
            channels = colour == 6 ? 4 : colour == 2 ? 3 : 0;
            if (depth != 8 || channels == 0 || interlace != 0) {
                Fail(error, "only 8-bit RGB or RGBA pictures without interlacing are read");
                return std::nullopt;
            }
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            z.insert(z.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        }
        p += 12 + length;
    }
    if (!ended || channels == 0 || image.width <= 0 || image.height <= 0 || z.size() < 6) {
        Fail(error, "the file is cut short or has no picture");
        return std::nullopt;
    }

    std::vector<std::uint8_t> raw;
    std::size_t p = 2;
    for (bool last = false; !last;) {
        if (p + 5 > z.size()) {
            Fail(error, "the compressed data is cut short");
            return std::nullopt;
        }
        last = z[p] & 1;
        if (((z[p] >> 1) & 3) != 0) {
            Fail(error, "only uncompressed (stored) deflate blocks are read");
            return std::nullopt;
        }
        const std::size_t n = z[p + 1] | (z[p + 2] << 8);
        const std::size_t check = z[p + 3] | (z[p + 4] << 8);
        if ((n ^ 0xffff) != check || p + 5 + n > z.size()) {
            Fail(error, "a stored block is damaged");
            return std::nullopt;
        }
        raw.insert(raw.end(), z.begin() + p + 5, z.begin() + p + 5 + n);
        p += 5 + n;
    }
    if (p + 4 > z.size() || GetU32(&z[p]) != Adler32(raw.data(), raw.size())) {
        Fail(error, "the picture's checksum is wrong");
        return std::nullopt;
    }

    const std::size_t stride = static_cast<std::size_t>(image.width) * channels;
    if (raw.size() != (stride + 1) * image.height) {
        Fail(error, "the picture has the wrong amount of data");
        return std::nullopt;
    }
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    std::vector<std::uint8_t> prior(stride, 0);
    for (int y = 0; y < image.height; ++y) {
        std::uint8_t* row = &raw[(stride + 1) * y + 1];
        if (!Unfilter(row[-1], row, prior.data(), stride, channels)) {
            Fail(error, "unknown row filter");
            return std::nullopt;
        }
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* dst = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            for (int c = 0; c < channels; ++c)
                dst[c] = row[x * channels + c];
            if (channels == 3) dst[3] = 255;
        }
        std::memcpy(prior.data(), row, stride);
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
