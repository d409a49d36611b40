// The pairsiege command without --headless: a real window, the same session, a scripted
// screenshot. Needs a display (the test script provides a virtual one).
#include "app/ChildProcess.h"
#include "platform/render/gl/PngFile.h"
#include "platform/window/Window.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ps {
namespace {

using test::ChildProcess;

TEST(WindowedRunTest, TheCommandOpensTheWindowAndWritesTheScriptedScreenshot) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    {
        Window probe;
        std::string error;
        WindowSettings hidden;
        hidden.hidden = true;
        if (!probe.Open(hidden, error)) GTEST_SKIP() << "no display to open a window on: " << error;
    }
    const test::TempFolder folder;
    const auto shot = folder / "shot.png";
    ChildProcess child({"--data-dir", (folder / "data").string(), "--seed", "7", "--frames", "3",
                        "--screenshot", shot.string()});
    ASSERT_EQ(child.Finish(), 0) << child.Err();
    EXPECT_NE(child.Err().find("screenshot written"), std::string::npos) << child.Err();
    EXPECT_NE(child.Err().find("run ended after 3 frames"), std::string::npos) << child.Err();
    const auto picture = PngFile::Read(shot);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 540);
    EXPECT_EQ(picture->height, 960);
}

} // namespace
} // namespace ps
