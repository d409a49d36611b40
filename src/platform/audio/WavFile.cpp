#include "platform/audio/WavFile.h"

#include <fstream>

namespace ps {
namespace {

// WAV is little-endian whatever the machine.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    // Lowest byte first: 0x1234 in two bytes goes out as 34, then 12.
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

bool WavFile::Write(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
                    int sampleRate) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4); // the format chunk's size
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, static_cast<std::uint32_t>(sampleRate), 4);
    Put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4); // bytes a second
    Put(out, 2, 2);                                          // bytes a frame
    Put(out, 16, 2);                                         // bits a sample
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (const std::int16_t s : samples)
        Put(out, static_cast<std::uint16_t>(s), 2);
    out.close();
    return static_cast<bool>(out);
}

} // namespace ps
