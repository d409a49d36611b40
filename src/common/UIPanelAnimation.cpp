/*
 * Supplies empty default hooks, so a subclass overrides only the direction it animates.
 */
#include "common/UIPanelAnimation.h"

namespace ps {

void UIPanelAnimation::ShowAnimation(float animDuration) {
    (void)animDuration;
}

void UIPanelAnimation::HideAnimation(float animDuration) {
    (void)animDuration;
}

} // namespace ps
