#pragma once
// Running routines of the engine's components, resumed once per frame after the delayed calls.
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <memory>
#include <vector>

namespace ps {

class Component;

class RoutineRunner {
  public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const Component& owner, RoutineHandle handle);
    void StopAll(const Component& owner);
    void Tick();
    std::size_t RunningCount() const { return entries.size(); }
    void Clear() { entries.clear(); }

  private:
    struct Entry {
        Component* owner;
        Ref<Component> alive;
        Routine routine;
        std::uint64_t id;
        bool stopped = false;
    };
    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t nextId = 1;
};

} // namespace ps
