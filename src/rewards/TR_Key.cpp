/*
 * Collecting a key plays its sound and adds one to the count in memory; storing it is left to the
 * caller.
 */
#include "rewards/TR_Key.h"

#include "common/GameSounds.h"
#include "platform/core/Log.h"
#include "rewards/TR_KeyManager.h"

namespace ps {

void TR_Key::RecoltKey() {
    KeyRecoltedAnimation();
    GameSounds::Play(GameSounds::KeyCollected);
    TR_KeyManager::Instance()->AddKey(1);
}

void TR_Key::KeyRecoltedAnimation() {
    Log::Error("Play Key Recolted Animation");
}

} // namespace ps
