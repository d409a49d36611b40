#pragma once
// The trace: one JSON object per line for every log line, preference write, haptic,
// analytics event, screen change and match result of a run (--trace FILE).
#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace ps {

// Receives every trace record of the thread that registered it, for as long as the sink lives
// (the simulator and the match summaries read the records in process, with or without a file).
class TraceSink {
  public:
    TraceSink();
    virtual ~TraceSink();
    TraceSink(const TraceSink&) = delete;
    TraceSink& operator=(const TraceSink&) = delete;
    virtual void OnRecord(std::string_view type, const nlohmann::json& fields) = 0;
};

class Trace {
  public:
    // True while a trace file or a sink is open on this thread; callers check it before building a record.
    static bool Enabled();
    // Writes {"frame":..,"time":..,"type":type, ...fields} as one line.
    static void Record(std::string_view type, nlohmann::json fields = nlohmann::json::object());

    // Opens FILE for this thread's trace (replacing any open one) and starts copying log
    // lines into it. False (and an error in the log) when the file cannot be written.
    static bool Open(const std::string& path);
    // From now until Open, this thread's log lines are kept, and Open writes them first (without
    // a frame: no game runs yet): what a run logs before its trace file is open (a store set
    // aside, content warnings) is in its trace too. false drops what is kept and stops keeping.
    static void KeepEarlyLines(bool keep);
    static void Close();
    static void Flush();
};

} // namespace ps
