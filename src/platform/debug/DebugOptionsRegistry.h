#pragma once
// The pages the developer options panel shows, in the order they were registered. One registry
// per thread, like every other piece of state of a game world.
#include <memory>
#include <vector>

namespace ps {

class DebugOptionContainer;

class DebugOptionsRegistry {
  public:
    // Registering a page twice keeps it once.
    void AddContainer(std::shared_ptr<DebugOptionContainer> container);
    void RemoveContainer(const DebugOptionContainer& container);
    const std::vector<std::shared_ptr<DebugOptionContainer>>& Containers() const { return containers; }

    static DebugOptionsRegistry& Current();

  private:
    std::vector<std::shared_ptr<DebugOptionContainer>> containers;
};

} // namespace ps
