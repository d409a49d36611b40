#pragma once
// The player's level: a stored counter from 1, one up per won match. At scene start it switches
// on the decor group of the current level.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace ps {

class SceneObject;

class LevelManager : public Component {
  public:
    static inline thread_local LevelManager* Instance = nullptr;
    std::int32_t CurrentLevelIndex = 1;
    std::vector<Ref<SceneObject>> levelHolder; // content: entry k is the decor of level k + 1
    static constexpr std::string_view Key_CurrentLevel = "LM_CurrentLevel";

    // Reads the level and picks the decor group (content must be set before the object is on).
    void Awake() override;
    // Developer shortcut: L levels up.
    void Update() override;
    void OnDestroy() override;

    void LevelUp();
    static std::int32_t GetPlayerPrefCurrentLevel();
    // Reloads the game scene (bound to a button).
    void LoadNextLevel();
    // Not stored.
    void StartLevel(std::int32_t i);
    // Erases the whole preference store (every progress and setting), then reads the level again.
    void ClearPlayerPref();
};

} // namespace ps
