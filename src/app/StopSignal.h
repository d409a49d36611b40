#pragma once
// Ctrl-C and SIGTERM during a run: the handler only raises a flag, and the driver stops at
// the end of the frame and saves. The handlers fire once; a second signal ends the process
// the ordinary way, should the run be stuck.
namespace ps {

class StopSignal {
  public:
    // Installs the handlers (and clears the flag) for as long as this object lives.
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    static bool Requested();
};

} // namespace ps
