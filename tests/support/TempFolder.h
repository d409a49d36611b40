/*
 * Creates a uniquely named folder on construction and deletes it on destruction, so tests running
 * side by side get separate ones. Paths inside come from operator/, while the static byte helpers
 * take whatever path they are given.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ps::test {

class TempFolder {
  public:
    TempFolder() {
        // mkdtemp replaces the six X's in this buffer with a unique suffix, so the string must be
        // writable and root is taken from it afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "pairsiege-store-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        root = pattern;
    }
    ~TempFolder() {
        std::error_code error;
        // The error_code overload does not throw on a failed removal, which would end the program
        // in a destructor.
        std::filesystem::remove_all(root, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return root; }
    std::filesystem::path operator/(std::string_view name) const { return root / std::string(name); }

    // The names directly inside, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

  private:
    std::filesystem::path root;
};

} // namespace ps::test
