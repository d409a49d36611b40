/*
 * Checks that writing a file either replaces its whole content or leaves the old one as it was,
 * and that reading tells an absent file from an unreadable one. Writes are made to fail at three
 * points: at the start, at the final rename and in the middle of the data. After each failure the
 * folder is listed, to show that no temporary file stayed behind.
 */
#include "platform/store/AtomicFile.h"

#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace ps {
namespace {

using test::CapturedLog;
using test::TempFolder;

TEST(AtomicFileTest, ReplacesTheContentAndLeavesNoTemporaryFile) {
    TempFolder folder;
    auto path = folder / "Hat.json";
    // 7 characters of JSON, a zero byte and 0xFF make 9. The length is passed because the zero
    // byte would otherwise end the string.
    const std::string binary("{\"a\":1}\0\xff", 9);
    // Longer than what replaces it, so a leftover tail would be seen.
    ASSERT_TRUE(AtomicFile::WriteText(path, "old content that is longer"));
    ASSERT_TRUE(AtomicFile::WriteText(path, binary));
    EXPECT_EQ(AtomicFile::ReadText(path), binary);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Hat.json"});
    ASSERT_TRUE(AtomicFile::WriteText(path, ""));
    EXPECT_EQ(AtomicFile::ReadText(path), "");
}

TEST(AtomicFileTest, AFailedWriteLeavesTheOldContent) {
    TempFolder folder;
    {
        SCOPED_TRACE("folder missing");
        CapturedLog log;
        EXPECT_FALSE(AtomicFile::WriteText(folder / "missing" / "a.json", "new"));
        EXPECT_TRUE(log.Has(LogLevel::Error, {"missing/a.json"}));
        EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    }
    {
        SCOPED_TRACE("target is a folder with files");
        auto target = folder / "Color.json";
        std::filesystem::create_directory(target);
        // A file cannot be renamed over a folder, so this write gets as far as the rename and
        // fails there.
        TempFolder::WriteBytes(target / "inside", "old");
        CapturedLog log;
        EXPECT_FALSE(AtomicFile::WriteText(target, "new"));
        EXPECT_TRUE(log.Has(LogLevel::Error, {"Color.json", "rename"}));
        EXPECT_EQ(TempFolder::ReadBytes(target / "inside"), "old");
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"Color.json"});
    }
    {
        SCOPED_TRACE("disk full part-way through the write");
        auto target = folder / "Animation.json";
        ASSERT_TRUE(AtomicFile::WriteText(target, "old"));
        // The size limit applies to a whole process, so it is set in a child and the test process
        // keeps its own.
        pid_t child = fork();
        if (child == 0) {
            // Going over the limit raises SIGXFSZ, which by default kills the process. With it
            // ignored, the write returns an error instead.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &limit);
            // _exit skips destructors, so the child does not delete the folder the parent still
            // uses. Exit code 0 stands for a write that failed, as wanted.
            _exit(AtomicFile::WriteText(target, std::string(100000, 'n')) ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should have failed";
        EXPECT_EQ(AtomicFile::ReadText(target), "old");
        // Color.json is the folder left by the block before.
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Animation.json", "Color.json"}));
    }
}

TEST(AtomicFileTest, ReadingAnAbsentFileIsQuietAndAnUnreadableOneIsLogged) {
    TempFolder folder;
    CapturedLog log;
    EXPECT_EQ(AtomicFile::ReadText(folder / "absent.json"), std::nullopt);
    EXPECT_EQ(AtomicFile::ReadText(folder / "no-folder" / "absent.json"), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    // The path exists but is a folder, so this is a failure to read and not a missing file.
    EXPECT_EQ(AtomicFile::ReadText(folder.Path()), std::nullopt);
    EXPECT_TRUE(log.Has(LogLevel::Error, {"cannot read", folder.Path().string()}));
}

} // namespace
} // namespace ps
