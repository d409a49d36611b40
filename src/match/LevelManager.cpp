/*
 * Keeps the player's level in step with the preference store and shows the matching decor. Decor
 * is chosen only in Awake, so a level change appears after the next scene load.
 */
#include "match/LevelManager.h"

#include "platform/core/Saturating.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"

#include <limits>

namespace ps {

void LevelManager::Awake() {
    Instance = this;
    CurrentLevelIndex = GetPlayerPrefCurrentLevel();
    // From the last group's level on, the content's own arrangement stays.
    const auto count = static_cast<std::int32_t>(levelHolder.size());
    // With 4 groups, level 2 switches on entry 1 and the others off, while level 4 or above
    // touches none.
    if (CurrentLevelIndex < count) {
        for (std::int32_t k = 0; k < count; ++k)
            if (SceneObject* group = levelHolder[static_cast<std::size_t>(k)].Get())
                group->SetActive(k == CurrentLevelIndex - 1);
    }
}

void LevelManager::Update() {
    if (Input::GetKeyDown(KeyCode::L)) LevelUp();
}

void LevelManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LevelManager::LevelUp() {
    CurrentLevelIndex = Saturating::Add(CurrentLevelIndex, 1);
    PlayerPrefs::SetInt(Key_CurrentLevel, CurrentLevelIndex);
}

// The lower bound of 1 keeps the decor index, level minus 1, from going negative.
std::int32_t LevelManager::GetPlayerPrefCurrentLevel() {
    return PlayerPrefs::GetIntInRange(Key_CurrentLevel, 1, 1, std::numeric_limits<int>::max());
}

void LevelManager::LoadNextLevel() {
    GetScene().RequestReload();
}

// A later LevelUp counts from i and stores i + 1.
void LevelManager::StartLevel(std::int32_t i) {
    CurrentLevelIndex = i;
}

void LevelManager::ClearPlayerPref() {
    PlayerPrefs::DeleteAll();
    // The key is gone by now, so this reads the default, level 1.
    CurrentLevelIndex = GetPlayerPrefCurrentLevel();
}

} // namespace ps
