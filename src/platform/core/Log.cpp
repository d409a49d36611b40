/*
 * Hands each line first to the sinks registered on the calling thread, then to one spdlog logger
 * that all threads share. The sink list and the console switch are thread-local; the level, the
 * logger and its optional file sink belong to the whole process. The level is held twice, as an
 * atomic tested before a line reaches spdlog and as the level of each spdlog sink, so
 * SetConsoleLevel and OpenFile have to keep the two in step.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace ps {
namespace {

thread_local std::vector<LogSink*> threadSinks;
thread_local bool consoleEnabled = true;
std::atomic<int> consoleLevel{static_cast<int>(LogLevel::Info)};

std::mutex loggerMutex;

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return spdlog::level::debug;
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
        return spdlog::level::err;
    case LogLevel::Off:
        return spdlog::level::off;
    }
    return spdlog::level::info;
}

// Built on the first call. The logger itself passes everything, so the levels of its sinks decide;
// the console starts at Info to match consoleLevel.
std::shared_ptr<spdlog::logger>& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto l = std::make_shared<spdlog::logger>("pairsiege", console);
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        l->set_level(spdlog::level::trace);
        console->set_level(ToSpd(LogLevel::Info));
        l->flush_on(spdlog::level::warn);
        return l;
    }();
    return logger;
}

std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> fileSink;

} // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Off:
        return "off";
    }
    return "info";
}

// Matches exact lower-case names; on false, out keeps its old value.
bool ParseLogLevel(std::string_view text, LogLevel& out) {
    if (text == "debug")
        out = LogLevel::Debug;
    else if (text == "info")
        out = LogLevel::Info;
    else if (text == "warning" || text == "warn")
        out = LogLevel::Warning;
    else if (text == "error")
        out = LogLevel::Error;
    else if (text == "off")
        out = LogLevel::Off;
    else
        return false;
    return true;
}

// One registered sink makes every level count as wanted, Debug included. Off is 4, above Error's
// 3, so it silences the console.
bool Log::Enabled(LogLevel level) {
    if (!threadSinks.empty()) return true;
    return consoleEnabled && static_cast<int>(level) >= consoleLevel.load(std::memory_order_relaxed);
}

void Log::Write(LogLevel level, std::string_view message) {
    // Copy: a sink may remove itself (or add another) while it handles the line.
    if (!threadSinks.empty()) {
        auto sinks = threadSinks;
        for (LogSink* sink : sinks)
            sink->OnLog(level, message);
    }
    // Tested again because Enabled may have said yes for the thread's sinks alone.
    if (consoleEnabled && static_cast<int>(level) >= consoleLevel.load(std::memory_order_relaxed)) {
        // Passed as an argument, so braces in the message aren't read as a format string.
        Logger()->log(ToSpd(level), "{}", message);
    }
}

void Log::SetConsoleLevel(LogLevel level) {
    consoleLevel.store(static_cast<int>(level));
    std::lock_guard lock(loggerMutex);
    for (auto& s : Logger()->sinks())
        s->set_level(ToSpd(level));
}

LogLevel Log::ConsoleLevel() {
    return static_cast<LogLevel>(consoleLevel.load());
}

// Also keeps what this thread sends through Write out of the log file, which hangs on the same
// logger.
void Log::SetConsoleEnabledForThisThread(bool enabled) {
    consoleEnabled = enabled;
}

bool Log::OpenFile(const std::string& path, std::size_t maxBytes) {
    std::lock_guard lock(loggerMutex);
    struct stat info {};
    // A missing path passes this test, so the sink can create the file.
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        Logger()->error("cannot open the log file {}: not a regular file", path);
        return false;
    }
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, maxBytes, 1);
        sink->set_level(ToSpd(ConsoleLevel()));
        // The old file is let go only once the new one has opened; a failure leaves it in use.
        if (fileSink) {
            auto& sinks = Logger()->sinks();
            sinks.erase(std::remove(sinks.begin(), sinks.end(), fileSink), sinks.end());
        }
        fileSink = sink;
        Logger()->sinks().push_back(sink);
        return true;
    } catch (const spdlog::spdlog_ex& e) {
        Logger()->error("cannot open the log file {}: {}", path, e.what());
        return false;
    }
}

void Log::CloseFile() {
    std::lock_guard lock(loggerMutex);
    if (!fileSink) return;
    auto& sinks = Logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), fileSink), sinks.end());
    fileSink.reset();
}

LogSink::LogSink() {
    threadSinks.push_back(this);
}

// Looks only in the list of the thread it runs on, so a sink must be destroyed on the thread that
// made it.
LogSink::~LogSink() {
    threadSinks.erase(std::remove(threadSinks.begin(), threadSinks.end(), this), threadSinks.end());
}

} // namespace ps
