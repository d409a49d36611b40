#include "platform/core/Trace.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace ps {
namespace {

class TraceLogSink final : public LogSink {
  public:
    void OnLog(LogLevel level, std::string_view message) override {
        Trace::Record("log", {{"level", LogLevelName(level)}, {"message", message}});
    }
};

// The lines of a run written before its trace file opens.
class EarlyLogSink final : public LogSink {
  public:
    void OnLog(LogLevel level, std::string_view message) override { lines.emplace_back(level, message); }
    std::vector<std::pair<LogLevel, std::string>> lines;
};

struct TraceState {
    std::FILE* file = nullptr;
    std::string path;
    std::unique_ptr<TraceLogSink> sink;
    std::unique_ptr<EarlyLogSink> early;
    bool writing = false; // a record whose writing logs must not recurse
};

thread_local TraceState state;
thread_local std::vector<TraceSink*> sinks;

} // namespace

TraceSink::TraceSink() {
    sinks.push_back(this);
}
TraceSink::~TraceSink() {
    sinks.erase(std::remove(sinks.begin(), sinks.end(), this), sinks.end());
}

bool Trace::Enabled() {
    return state.file != nullptr || !sinks.empty();
}

void Trace::Record(std::string_view type, nlohmann::json fields) {
    if (state.writing) return;
    if (!sinks.empty()) {
        state.writing = true;
        auto copy = sinks; // a sink may go away while it handles the record
        for (TraceSink* sink : copy)
            sink->OnRecord(type, fields);
        state.writing = false;
    }
    if (!state.file) return;
    state.writing = true;
    nlohmann::json line = nlohmann::json::object();
    if (Engine* e = Engine::TryCurrent()) {
        line["frame"] = e->GetTime().frameCount;
        line["time"] = e->GetTime().time;
    }
    line["type"] = type;
    if (fields.is_object())
        for (auto& [k, v] : fields.items())
            line[k] = std::move(v);
    else if (!fields.is_null())
        line["value"] = std::move(fields);
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::fwrite(text.data(), 1, text.size(), state.file);
    std::fputc('\n', state.file);
    state.writing = false;
}

bool Trace::Open(const std::string& path) {
    std::unique_ptr<EarlyLogSink> early = std::move(state.early);
    Close();
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        early.reset();
        Log::Error("cannot write the trace file {}", path);
        return false;
    }
    // Line by line: a reader (or a crash) finds every record up to the last one written.
    std::setvbuf(f, nullptr, _IOLBF, 1 << 16);
    state.file = f;
    state.path = path;
    if (early) {
        const std::vector<std::pair<LogLevel, std::string>> lines = std::move(early->lines);
        early.reset();
        for (const auto& [level, message] : lines)
            Record("log", {{"level", LogLevelName(level)}, {"message", message}});
    }
    state.sink = std::make_unique<TraceLogSink>();
    return true;
}

void Trace::KeepEarlyLines(bool keep) {
    if (!keep)
        state.early.reset();
    else if (!state.early)
        state.early = std::make_unique<EarlyLogSink>();
}

void Trace::Close() {
    state.sink.reset();
    state.early.reset();
    if (state.file) {
        std::fclose(state.file);
        state.file = nullptr;
    }
}

void Trace::Flush() {
    if (state.file) std::fflush(state.file);
}

} // namespace ps
