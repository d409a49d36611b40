#pragma once
// Rendered sounds as WAV files (16-bit PCM, mono), for listening to them outside the game.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace ps {

class WavFile {
  public:
    WavFile() = delete;

    // False when the file could not be written whole.
    static bool Write(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
                      int sampleRate);
};

} // namespace ps
