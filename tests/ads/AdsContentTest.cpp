#include "app/content/AdsContent.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace ps {
namespace {

using test::TempFolder;

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) saved = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        if (saved)
            setenv(name, saved->c_str(), 1);
        else
            unsetenv(name);
    }

  private:
    const char* name;
    std::optional<std::string> saved;
};

// The key file sits in the user's config folder, outside the game's control: only its first
// line of a small regular file counts; a link to a device or a FIFO is refused unread.
TEST(AdsContentTest, TheSdkKeyFileIsReadOnlyWhenItIsASmallRegularFile) {
    TempFolder config;
    ScopedVariable noVariable(AdsContent::SdkKeyVariable, nullptr);
    ScopedVariable folder("XDG_CONFIG_HOME", config.Path().c_str());
    const auto file = config / AdsContent::SdkKeyFile;
    std::filesystem::create_directories(file.parent_path());
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string key;
    };
    const Case cases[] = {
        {"two lines", [&] { TempFolder::WriteBytes(file, "  key-of-the-app \nsecond line\n"); },
         "key-of-the-app"},
        {"link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", file); }, ""},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, ""},
        {"far too large", [&] { TempFolder::WriteBytes(file, std::string(1 << 20, 'k')); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
        c.make();
        EXPECT_EQ(AdsContent::ReadSdkKey(), c.key);
    }
}

} // namespace
} // namespace ps
