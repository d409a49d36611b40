#include "shop/ItemCategory.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/DataFolder.h"
#include "shop/DictionaryToJson.h"
#include "shop/ShopItem.h"
#include "shop/ShopManager.h"

#include <system_error>

namespace ps {
namespace {

// An equip save file is a run of a few small records (one per category at most).
constexpr std::size_t SaveFileMaxBytes = 64 * 1024;

} // namespace

std::string ItemCategory::PathSavedItem() const {
    return std::string(EnumName(_itemCategory));
}

std::optional<std::filesystem::path> ItemCategory::SaveFile() const {
    // With no data folder set there is no file: selections last in memory only, and a restore
    // falls back to the default item.
    if (!DataFolder::Current().IsSet()) return std::nullopt;
    return DataFolder::Current().PathOf(PathSavedItem());
}

void ItemCategory::Awake() {
    shopExit = ShopManager::OnShopExitEvent.Subscribe([this] { SelectAlreadyEquippedItem(); });
}

void ItemCategory::OnDestroy() {
    shopExit.Reset();
}

// The first flagged item in display order wins; null means that none is flagged, which callers
// must allow for.
ShopItem* ItemCategory::DefaultItem() const {
    for (const Ref<ShopItem>& item : _items)
        if (item && item->_isUnlockByDefault) return item.Get();
    return nullptr;
}

void ItemCategory::Init() {
    // Items learn their category before one of them is selected below.
    for (const Ref<ShopItem>& item : _items)
        if (item) item->SetShopItemCategory(this);
    SelectAlreadyEquippedItem();
    if (ShopItem* current = _currentlySelectedItem.Get()) current->Select();
    OnCategoryInitializedEvent.Raise();
    // The page is hidden last, after the listeners of the initialized event have run.
    GameObject().SetActive(false);
}

void ItemCategory::Select(ShopItem* selectedItem) {
    for (const Ref<ShopItem>& item : _items)
        if (item && item.Get() != selectedItem) item->Deselect();
    _currentlySelectedItem.Reset(selectedItem);
    if (selectedItem && selectedItem->IsUnlocked()) {
        SaveDictionnary& map = ShopManager::Instance()->SaveDictionnary();
        for (auto& [category, id] : map)
            if (category == _itemCategory) id = selectedItem->UniqueID();
        // Replaced in one step: a crash while saving leaves the previous equipped item. Every scene
        // start selects the equipped items again; a file that already says so is left alone.
        if (const auto file = SaveFile()) {
            const std::string text = SaveFileText(map);
            if (AtomicFile::ReadText(*file, SaveFileMaxBytes) != text) AtomicFile::WriteText(*file, text);
        }
    }
    ShopManager::Instance()->UpdateShop();
}

void ItemCategory::SelectAlreadyEquippedItem() {
    Log::Debug("SELECTING ALREADY EQUIPPED");
    const std::string name = PathSavedItem();
    const auto file = SaveFile();
    std::optional<std::string> text;
    if (file) text = AtomicFile::ReadText(*file, SaveFileMaxBytes);
    std::optional<std::string> id;
    if (text) {
        id = SavedIdIn(*text, _itemCategory);
        // Not a save file of ours (cut short, overwritten): kept aside, read as absent.
        if (!id) SetAside(*file, "it holds no record of the category");
    }

    if (!id) {
        _currentlySelectedItem.Reset(DefaultItem());
        if (!_currentlySelectedItem)
            Log::Error(
                "YOU DID NOT SET WHICH ITEM SHOULD BE SELECTED BY DEFAULT IN THE ITEMS OF CATERGORY {}",
                name);
        ShopManager::Instance()->UpdateShop();
        Log::Debug("Returning");
        return;
    }

    Log::Debug("{} SAVED ITEM ID : {}", name, *id);
    for (const Ref<ShopItem>& item : _items) {
        if (!item || item->UniqueID() != *id) continue;
        if (!item->IsUnlocked()) {
            // The store that owned it was lost (set aside unreadable) while the save files stayed:
            // what is not owned is not worn.
            Log::Warning("{} saved item {} is not unlocked; the default item is worn", name, *id);
            _currentlySelectedItem.Reset(DefaultItem());
            ShopManager::Instance()->UpdateShop();
            return;
        }
        _currentlySelectedItem = item;
        ShopManager::Instance()->UpdateShop();
        Log::Debug("{} {}", name, item->Description());
        return;
    }
    Log::Warning("{} saved item {} is not in the shop", name, *id);
    // An item the catalogue no longer has leaves the selection as it was; a category that has
    // none yet (the first restore of the scene) wears its default item.
    if (!_currentlySelectedItem) {
        _currentlySelectedItem.Reset(DefaultItem());
        ShopManager::Instance()->UpdateShop();
    }
}

void ItemCategory::ShowEquipped() {
    SelectAlreadyEquippedItem();
    const ShopItem* current = _currentlySelectedItem.Get();
    for (const Ref<ShopItem>& item : _items)
        if (item) item->Highlight(item.Get() == current);
}

void ItemCategory::SetAside(const std::filesystem::path& file, const std::string& why) const {
    std::filesystem::path aside = file;
    // The suffix is added to the full name, so HAT becomes HAT.corrupt; an earlier file of that
    // name is replaced.
    aside += ".corrupt";
    std::error_code error;
    // The error_code form reports a failed rename without throwing, so the shop goes on with the
    // default item either way.
    std::filesystem::rename(file, aside, error);
    if (error)
        Log::Error("the equip save file {} cannot be used ({}) nor set aside ({}); the default item is worn",
                   file.string(), why, error.message());
    else
        Log::Error("the equip save file {} cannot be used ({}); it is set aside as {} and the default item "
                   "is worn",
                   file.string(), why, aside.string());
}

// Only the file goes. The selection and the save map stay in memory, so the next unlocked item
// selected writes the file again.
void ItemCategory::DeletePrefs() {
    const auto file = SaveFile();
    std::error_code error;
    if (file && std::filesystem::remove(*file, error)) {
        Log::Info("Prefs of the shop category {} deleted successfully", PathSavedItem());
        return;
    }
    Log::Info("There was no prefs saved for shop category : {}", PathSavedItem());
}

} // namespace ps
