/*
 * Gives each thread its own haptics service: the one set or scoped, kept as a plain pointer and
 * not owned, otherwise a DesktopHaptics made on first use.
 */
#include "platform/services/HapticsService.h"

#include "platform/services/DesktopHaptics.h"

#include <memory>

namespace ps {
namespace {
thread_local IHaptics* current = nullptr;
thread_local std::unique_ptr<DesktopHaptics> fallback;
} // namespace

IHaptics& HapticsService::Current() {
    if (current) return *current;
    if (!fallback) fallback = std::make_unique<DesktopHaptics>();
    return *fallback;
}

void HapticsService::SetCurrent(IHaptics* service) {
    current = service;
}

HapticsService::Scope::Scope(IHaptics& service) : previous(current) {
    current = &service;
}

// Nested scopes must end in reverse order, as each puts back the service it found.
HapticsService::Scope::~Scope() {
    current = previous;
}

} // namespace ps
