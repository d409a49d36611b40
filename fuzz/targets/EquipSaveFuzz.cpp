// equip_save: the input as every equip save file of a running game (the game as shipped, in a
// data folder of its own). Each category reads its file back as it does at every scene start:
// whatever the file holds, the category ends up wearing an item, and the game goes on.
#include "app/GameSession.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Engine.h"
#include "shop/ItemCategory.h"
#include "shop/ShopItem.h"
#include "shop/ShopManager.h"
#include "targets/FuzzTargets.h"
#include "targets/FuzzWorld.h"

namespace ps::fuzz {
namespace {

constexpr float Frame = 1.0f / 60;

struct ShopGame {
    std::filesystem::path data = FuzzWorld::Get().FreshFolder("equip");
    GameSession session;

    ShopGame() {
        // Nobody plays: the shop's files are all this target reads.
        FuzzTargets::Require(session.Start(FuzzWorld::HeadlessRun(ContentLoader::DefaultFolder(), data)),
                             "the shipped game does not start");
        for (int i = 0; i < 5; ++i)
            session.GetEngine().Step(Frame);
        FuzzTargets::Require(ShopManager::Instance() && ShopManager::Instance()->IsSetUp(),
                             "the shop is not set up after the first frames");
    }
};

void Run(std::string_view input) {
    static ShopGame& game = *new ShopGame(); // lives as long as the process
    for (const Ref<ItemCategory>& category : ShopManager::Instance()->_itemCategories) {
        FuzzWorld::WriteFile(game.data / category->PathSavedItem(), input);
        category->SelectAlreadyEquippedItem();
        FuzzTargets::Require(category->CurrentlySelectedItem() != nullptr,
                             "a category wears nothing after reading its save file");
    }
    for (int i = 0; i < 2; ++i)
        game.session.GetEngine().Step(Frame);
    // Files the categories set aside: the next input starts from a clean folder.
    for (const auto& entry : std::filesystem::directory_iterator(game.data))
        if (entry.path().extension() == ".corrupt") std::filesystem::remove(entry.path());
}

const bool added = FuzzTargets::Add("equip_save", Run);

} // namespace
} // namespace ps::fuzz
