#pragma once
// Pending named calls of components (Invoke, InvokeRepeating), run once per frame after Update.
#include "platform/core/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

class Component;

class DelayedCalls {
  public:
    void Add(Component& target, std::string_view name, double due, float repeatSeconds);
    void Cancel(const Component& target, std::string_view name);
    void CancelAll(const Component& target);
    bool IsPending(const Component& target, std::string_view name) const;
    bool IsPending(const Component& target) const;
    // Runs every call due at `now`, in order of due time then of scheduling. A call scheduled
    // during the pass waits for the next pass, even with a delay of zero.
    void RunDue(double now);
    std::size_t PendingCount() const;

  private:
    struct Call {
        Component* target;
        Ref<Component> alive;
        std::string name;
        double due;
        float repeat; // < 0: once
        std::uint64_t sequence;
        bool cancelled = false;
    };
    std::vector<Call> calls;
    std::vector<std::size_t> dueScratch;
    std::uint64_t nextSequence = 0;
    double earliestDue = 0; // no call is due before this
    bool needsCompaction = false;
};

} // namespace ps
