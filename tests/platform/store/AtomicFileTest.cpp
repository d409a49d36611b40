/*
 * Tests that a file is replaced as a whole or left as it was, and that reading accepts only
 * regular files up to a size limit. The failures are real ones: a missing folder, a folder in the
 * target's place, and a file size limit set in a child process. After each the folder is listed,
 * so a forgotten temporary file would show, and the log tells quiet results from reported ones.
 */
#include "platform/store/AtomicFile.h"

#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <future>

namespace ps {
namespace {

using test::CapturedLog;
using test::TempFolder;

TEST(AtomicFileTest, ReplacesTheContentAndLeavesNoTemporaryFile) {
    TempFolder folder;
    auto path = folder / "Hat.json";
    // The length is given because the text holds a NUL: seven characters of JSON, the NUL and FF
    // make 9.
    const std::string binary("{\"a\":1}\0\xff", 9);
    // The longer text goes first, so a write that failed to shorten the file would leave a tail.
    ASSERT_TRUE(AtomicFile::WriteText(path, "old content that is longer"));
    ASSERT_TRUE(AtomicFile::WriteText(path, binary));
    EXPECT_EQ(AtomicFile::ReadText(path, 1 << 20), binary);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Hat.json"});
    ASSERT_TRUE(AtomicFile::WriteText(path, ""));
    EXPECT_EQ(AtomicFile::ReadText(path, 1 << 20), "");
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
        // A file cannot be renamed over a folder, so this write fails only at its last step, when
        // its temporary file already exists and has to be removed.
        std::filesystem::create_directory(target);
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
        // The size limit holds for a whole process, so the write runs in a child and the test
        // process keeps its own limit.
        pid_t child = fork();
        if (child == 0) {
            // Ignored, the signal no longer kills the child; the write past the limit returns an
            // error instead.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            // 4096 of the 100000 bytes fit, so the write begins well and then fails.
            limit.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &limit);
            // _exit skips the destructors and exit handlers copied from the parent, which could
            // remove the shared folder. Code 0 means the write failed as expected.
            _exit(AtomicFile::WriteText(target, std::string(100000, 'n')) ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should have failed";
        EXPECT_EQ(AtomicFile::ReadText(target, 1 << 20), "old");
        // Color.json is still there from the block before.
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Animation.json", "Color.json"}));
    }
}

TEST(AtomicFileTest, ReadingAnAbsentFileIsQuietAndAnUnreadableOneIsLogged) {
    TempFolder folder;
    CapturedLog log;
    EXPECT_EQ(AtomicFile::ReadText(folder / "absent.json", 1 << 20), std::nullopt);
    EXPECT_EQ(AtomicFile::ReadText(folder / "no-folder" / "absent.json", 1 << 20), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    // A folder exists but cannot be read as a file, so unlike an absent file it is an error.
    EXPECT_EQ(AtomicFile::ReadText(folder.Path(), 1 << 20), std::nullopt);
    EXPECT_TRUE(log.Has(LogLevel::Error, {"cannot read", folder.Path().string()}));
}

TEST(AtomicFileTest, OnlyARegularFileWithinTheLimitIsRead) {
    TempFolder folder;
    const auto fifo = folder / "HAT";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Reading this device to its end would never finish.
    std::filesystem::create_symlink("/dev/zero", folder / "ad-sdk-key");
    // The limit used below is 100 bytes and includes its last byte: 100 are read, 101 are refused.
    TempFolder::WriteBytes(folder / "full.json", std::string(100, 'x'));
    TempFolder::WriteBytes(folder / "over.json", std::string(101, 'x'));
    struct Case {
        const char* name;
        std::optional<std::string> read;
        const char* why; // in the error line
    };
    for (const Case& c : {Case{"HAT", std::nullopt, "not a regular file"},
                          Case{"ad-sdk-key", std::nullopt, "not a regular file"},
                          Case{"full.json", std::string(100, 'x'), nullptr},
                          Case{"over.json", std::nullopt, "too large (101 bytes"}}) {
        SCOPED_TRACE(c.name);
        const auto path = folder / c.name;
        // A FIFO that nobody writes would block a plain open forever: bounded here, and freed
        // by opening its other end should the read hang.
        auto read = std::async(std::launch::async, [&] {
            CapturedLog log;
            auto text = AtomicFile::ReadText(path, 100);
            return std::pair{text, c.why ? log.Has(LogLevel::Error, {"cannot read", c.name, c.why}) : true};
        });
        // Opening the write end lets a reader stuck in open() go on, and closing it gives that
        // reader the end of the file. Otherwise read.get() below would wait for ever.
        if (read.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
            ADD_FAILURE() << "the read blocked";
        }
        const auto [text, logged] = read.get();
        EXPECT_EQ(text, c.read);
        EXPECT_TRUE(logged);
    }
}

} // namespace
} // namespace ps
