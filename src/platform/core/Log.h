#pragma once
// The game's log: error / warning / info / debug lines, sent to every sink of the
// current thread (console and data-folder file through spdlog, test captures, the trace).
#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace ps {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

std::string_view LogLevelName(LogLevel level);
// Parses "debug", "info", "warning"/"warn", "error", "off"; false when the text is none of them.
bool ParseLogLevel(std::string_view text, LogLevel& out);

class LogSink;

class Log {
  public:
    template <class... A> static void Debug(fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Debug)) Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Info(fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Info)) Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Warning(fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Warning)) Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Error(fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Error)) Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    static void Write(LogLevel level, std::string_view message);
    // True when some sink of this thread wants lines of this level (cheap; guards formatting).
    static bool Enabled(LogLevel level);

    // Console and file output (spdlog). The level applies to these two sinks only:
    // captures and the trace see every line.
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();
    // Worker threads of the simulator switch the console off for themselves.
    static void SetConsoleEnabledForThisThread(bool enabled);
    // Adds a log file in the data folder (appended, flushed on warnings and errors). Past
    // maxBytes it becomes "<stem>.1<extension>" and a new one starts: the last two are kept.
    // Anything but a regular file at path is refused (a FIFO would block the game).
    static constexpr std::size_t DefaultFileLimit = 1024 * 1024;
    static bool OpenFile(const std::string& path, std::size_t maxBytes = DefaultFileLimit);
    static void CloseFile();
};

// A sink receives every line written on the thread that registered it, for as long as
// the sink object lives.
class LogSink {
  public:
    LogSink();
    virtual ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    virtual void OnLog(LogLevel level, std::string_view message) = 0;
};

} // namespace ps
