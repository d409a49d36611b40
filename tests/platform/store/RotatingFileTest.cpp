/*
 * Writes numbered records through RotatingFile and through Log, then checks what is left on disk
 * after several rollovers. Both writers run through one table of open, write and finish steps, and
 * the older and current files are read back as one sequence, whose numbers expose a lost or
 * swapped record. The second test expects both to refuse a FIFO.
 */
#include "platform/store/RotatingFile.h"
#include "platform/core/Log.h"

#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ps {
namespace {

using test::CapturedLog;
using test::TempFolder;

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The events file and the log both keep their last two files: the newest records, and those
// just before them, each file under its limit, none lost between the two and none out of order.
TEST(RotatingFileTest, TheLastTwoFilesHoldTheNewestRecordsEachUnderTheLimit) {
    struct Case {
        const char* what;
        std::function<bool(const std::filesystem::path&)> open;
        std::function<void(const std::string&)> write;
        std::function<void()> finish;
    };
    std::unique_ptr<RotatingFile> events;
    const Case cases[] = {
        {"analytics events",
         [&](const std::filesystem::path& path) {
             events = std::make_unique<RotatingFile>(path, 1000);
             return true;
         },
         [&](const std::string& line) { EXPECT_TRUE(events->Append(line + "\n")); }, [&] { events.reset(); }},
        {"log", [](const std::filesystem::path& path) { return Log::OpenFile(path.string(), 1000); },
         [](const std::string& line) { Log::Error("{}", line); }, [] { Log::CloseFile(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const auto path = folder / "records.txt";
        const auto older = folder / "records.1.txt";
        EXPECT_EQ(RotatingFile::OlderPath(path), older);
        ASSERT_TRUE(c.open(path));
        for (int i = 0; i < 200; ++i)
            c.write("record " + std::to_string(i) + " of the run");
        // The writer is closed before the files are measured, so output it may still buffer is
        // counted too.
        c.finish();
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"records.1.txt", "records.txt"}));
        EXPECT_LE(std::filesystem::file_size(path), 1000u);
        EXPECT_LE(std::filesystem::file_size(older), 1000u);
        // From record 100 on, an event line takes 22 bytes with its newline: 45 make 990 and a
        // 46th would pass 1000. A much smaller older file means a rollover came too early.
        EXPECT_GT(std::filesystem::file_size(older), 900u);
        std::vector<std::string> kept = Lines(older);
        for (const std::string& line : Lines(path))
            kept.push_back(line);
        ASSERT_GT(kept.size(), 15u); // the older file alone holds over 900 bytes
        for (std::size_t i = 0; i < kept.size(); ++i) {
            // With 60 lines kept, index 0 must be record 140 and index 59 record 199. Matching
            // just the end allows for a prefix on log lines.
            const std::string expected = "record " + std::to_string(200 - kept.size() + i) + " of the run";
            EXPECT_TRUE(kept[i].ends_with(expected)) << kept[i] << " / " << expected;
        }
    }
}

// Opening a FIFO for writing normally blocks until a reader appears; none does here, so a blocking
// open would hang the test.
TEST(RotatingFileTest, AFifoInThePlaceOfTheFileIsRefusedAtOnce) {
    TempFolder folder;
    const auto fifo = folder / "analytics_events.jsonl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    CapturedLog log;
    RotatingFile file(fifo);
    EXPECT_FALSE(file.Append("{}\n"));
    EXPECT_FALSE(file.Append("{}\n"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1); // once, not per event
    EXPECT_FALSE(Log::OpenFile(fifo.string()));
}

} // namespace
} // namespace ps
