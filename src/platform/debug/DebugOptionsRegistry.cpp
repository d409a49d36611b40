/*
 * Shares ownership of the registered pages in a per-thread list, so a page lives at least until it
 * is removed here or its thread ends.
 */
#include "platform/debug/DebugOptionsRegistry.h"

#include "platform/debug/DebugOptionContainer.h"

#include <algorithm>

namespace ps {

void DebugOptionsRegistry::AddContainer(std::shared_ptr<DebugOptionContainer> container) {
    if (!container || std::find(containers.begin(), containers.end(), container) != containers.end()) return;
    containers.push_back(std::move(container));
}

void DebugOptionsRegistry::RemoveContainer(const DebugOptionContainer& container) {
    // Matched by address; if this was the last owner, the page is destroyed here.
    std::erase_if(containers, [&](const auto& c) { return c.get() == &container; });
}

DebugOptionsRegistry& DebugOptionsRegistry::Current() {
    thread_local DebugOptionsRegistry registry;
    return registry;
}

} // namespace ps
