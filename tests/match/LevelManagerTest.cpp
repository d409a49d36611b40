/*
 * Drives a LevelManager over decor groups in a small test world and checks which group is on,
 * which level is stored and when it is written. Build makes the groups, wakes a manager over them
 * and returns it, and States then reads the groups back. The level reaches the manager through the
 * preference store under LM_CurrentLevel, so a test that needs a stored level must write it before
 * Build.
 */
#include "match/LevelManager.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/HeadlessInput.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace ps {
namespace {

// Shared by the tests below; groups always describes the scene decor of the latest Build.
class LevelManagerTest : public ::testing::Test {
  protected:
    // Decor groups with the content's own on/off states, and a manager woken over them.
    LevelManager* Build(const std::vector<bool>& contentStates) {
        // Build can run several times in one test. Groups from an earlier call stay in the scene,
        // but dropping them here keeps States limited to the new manager's groups.
        groups.clear();
        SceneObject* holder = engine.GetScene().CreateObject("LevelManager");
        // The holder is inactive while levelHolder is filled, so the manager wakes at
        // SetActive(true) below with the complete list.
        holder->SetActive(false);
        auto* manager = holder->AddComponent<LevelManager>();
        for (std::size_t k = 0; k < contentStates.size(); ++k) {
            SceneObject* group = engine.GetScene().CreateObject("Decor" + std::to_string(k));
            group->SetActive(contentStates[k]);
            groups.push_back(group);
            manager->levelHolder.emplace_back(group);
        }
        holder->SetActive(true);
        return manager;
    }
    std::vector<bool> States() const {
        std::vector<bool> states;
        for (SceneObject* g : groups)
            states.push_back(g->ActiveSelf());
        return states;
    }

    // Declared before engine and store, because those two references bind to its members.
    test::TestWorld world{3};
    Engine& engine = world.engine;
    std::unique_ptr<PreferenceStore>& store = world.store;
    std::vector<SceneObject*> groups;
};

TEST_F(LevelManagerTest, DecorFollowsTheStoredLevelUntilTheLastGroup) {
    struct Case {
        int storedLevel; // 0: nothing stored
        std::vector<bool> content;
        std::vector<bool> expected;
    };
    // With three groups, stored level 2 switches on index 1 and turns the others off, while levels
    // 3 and 7 leave the content's own states alone.
    const Case cases[] = {
        {0, {false, true, true}, {true, false, false}}, // first start: level 1
        {2, {true, true, false}, {false, true, false}},
        {3, {false, true, false}, {false, true, false}}, // from the last group's level on: as set
        {7, {true, false, true}, {true, false, true}},
        {1, {false}, {false}}, // one group: never switched
    };
    for (const Case& c : cases) {
        // The cases share one store, so a level left by the previous case would otherwise be read
        // as this one's.
        store->DeleteAll();
        if (c.storedLevel > 0) PlayerPrefs::SetInt("LM_CurrentLevel", c.storedLevel);
        LevelManager* manager = Build(c.content);
        EXPECT_EQ(manager->CurrentLevelIndex, c.storedLevel > 0 ? c.storedLevel : 1);
        EXPECT_EQ(States(), c.expected) << "stored level " << c.storedLevel;
        EXPECT_EQ(LevelManager::Instance, manager);
    }
}

TEST_F(LevelManagerTest, LevelUpStoresAtOnceAndStartLevelDoesNot) {
    LevelManager* manager = Build({true, false});
    EXPECT_EQ(LevelManager::GetPlayerPrefCurrentLevel(), 1);
    EXPECT_FALSE(store->HasKey("LM_CurrentLevel")); // reading writes nothing
    manager->LevelUp();
    manager->LevelUp();
    EXPECT_EQ(manager->CurrentLevelIndex, 3);
    EXPECT_EQ(store->GetInt("LM_CurrentLevel", -1), 3);
    // StartLevel changes only the level in memory: the manager goes to 9 while the store keeps the
    // 3 written by the two LevelUp calls.
    manager->StartLevel(9);
    EXPECT_EQ(manager->CurrentLevelIndex, 9);
    EXPECT_EQ(store->GetInt("LM_CurrentLevel", -1), 3);
    EXPECT_EQ(States(), (std::vector<bool>{true, false})); // the decor changes at the next scene start
}

TEST_F(LevelManagerTest, ClearPlayerPrefErasesEveryStoredValueAndReadsLevelOne) {
    LevelManager* manager = Build({true, false});
    manager->LevelUp();
    // Keys that do not belong to the level are stored too, to show that clearing empties the whole
    // store.
    PlayerPrefs::SetString("KEY_PlayerName", "Rosalind");
    PlayerPrefs::SetInt("KEY_PlayerPointRanked", 450);
    PlayerPrefs::SetInt("TotalCurrencyKey", 1200);
    PlayerPrefs::SetInt("UserConfig_SoundFX", 0);
    manager->ClearPlayerPref();
    EXPECT_EQ(manager->CurrentLevelIndex, 1);
    for (const char* key : {"LM_CurrentLevel", "KEY_PlayerName", "KEY_PlayerPointRanked", "TotalCurrencyKey",
                            "UserConfig_SoundFX"})
        EXPECT_FALSE(store->HasKey(key)) << key;
}

TEST_F(LevelManagerTest, KeyLLevelsUpOncePerPress) {
    LevelManager* manager = Build({true, false});
    auto& keys = engine.GetSystem<HeadlessInput>();
    keys.PressKey(KeyCode::L);
    keys.PressKey(KeyCode::K);
    // A level-up on each of the six frames would end at 7; one press of L must end at 2, and K
    // must add nothing.
    for (int frame = 0; frame < 6; ++frame)
        engine.Step(1.0f / 60);
    EXPECT_EQ(manager->CurrentLevelIndex, 2);
    EXPECT_EQ(store->GetInt("LM_CurrentLevel", -1), 2);
}

TEST_F(LevelManagerTest, LoadNextLevelReloadsTheScene) {
    LevelManager* manager = Build({true});
    manager->LoadNextLevel();
    EXPECT_TRUE(engine.GetScene().ReloadRequested());
}

} // namespace
} // namespace ps
