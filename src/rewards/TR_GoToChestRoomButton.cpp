/*
 * The press handler is empty, so calling it changes nothing.
 */
#include "rewards/TR_GoToChestRoomButton.h"

namespace ps {

void TR_GoToChestRoomButton::Action() {}

} // namespace ps
