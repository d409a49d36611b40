/*
 * Counts each haptic, looks up its amplitude once and reports that same value to the log and,
 * while tracing is on, to the trace.
 */
#include "platform/services/DesktopHaptics.h"

#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace ps {

void DesktopHaptics::Play(HapticKind kind) {
    ++playedCount;
    const int amplitude = AmplitudeOf(kind);
    Log::Debug("haptic {} (amplitude {})", HapticKindName(kind), amplitude);
    if (Trace::Enabled()) Trace::Record("haptic", {{"kind", HapticKindName(kind)}, {"amplitude", amplitude}});
}

} // namespace ps
