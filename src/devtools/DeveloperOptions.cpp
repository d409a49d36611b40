/*
 * Builds the developer page by pairing each option with a getter and a setter that look up the
 * live match objects at the moment of use. A new match is therefore picked up without registering
 * the page again. Life changes go through SetLife and tile changes through SetAvoided, which hold
 * the null checks and side effects for their group. Register has to run before Current returns a
 * page.
 */
#include "devtools/DeveloperOptions.h"

#include "match/BoardManager.h"
#include "match/GameManager.h"
#include "match/LifeDisplay.h"
#include "match/Player.h"
#include "match/TilesManager.h"
#include "match/typeTiles.h"
#include "platform/debug/DebugOptionsRegistry.h"
#include "platform/store/PlayerPrefs.h"

#include <algorithm>
#include <cmath>

namespace ps {
namespace {

// Either side can be null, both without a match and when the match has none set, so callers check
// the result.
Player* HumanSide() {
    return GameManager::Instance ? GameManager::Instance->player : nullptr;
}
Player* ComputerSide() {
    return GameManager::Instance ? GameManager::Instance->opponents : nullptr;
}
// Drops any fraction: a maximum of 99.5 is shown as 99.
std::int32_t MaxLifeOf(const Player* side) {
    return side ? static_cast<std::int32_t>(side->maxLife) : 0;
}

// Upper bound given to the panel for both life options; SetLife itself enforces only the lower
// bound of 1. Whole numbers up to this size fit a float exactly, so a value written comes back
// unchanged.
constexpr double MaxLife = 100000;

} // namespace

// The callbacks capture this, so the page must stay alive and in place for as long as its options
// can be used. The first argument of each Add call is the option's identifier, separate from its
// display name.
DeveloperOptions::DeveloperOptions() : DebugOptionContainer("Pair Siege") {
    AddBool(
        "SeeTile_Start", [this] { return GetSeeTile_Start(); }, [this](bool v) { SetSeeTile_Start(v); },
        {DisplayName("Show the tiles at each round's start"), SortPriority(0)});
    // The panel handles tiers as integers, so each is cast here and cast back in the setter. A new
    // tier has to be added to this list to be selectable.
    std::vector<DebugEnumValue> tiers;
    for (const typeIA tier :
         {typeIA::Beginner, typeIA::Meduim, typeIA::Strong, typeIA::Ostrel, typeIA::Tutorial})
        tiers.push_back({std::string(EnumName(tier)), static_cast<int>(tier)});
    AddEnum(
        "type_IA", std::move(tiers), [this] { return static_cast<int>(Gettype_IA()); },
        [this](int v) { Settype_IA(static_cast<typeIA>(v)); },
        {DisplayName("Computer tier"), SortPriority(1)});
    AddInt(
        "life_Player", [this] { return Getlife_Player(); }, [this](int v) { Setlife_Player(v); },
        {DisplayName("Your life"), Increment(10), NumberRange(1, MaxLife), SortPriority(2)});
    AddInt(
        "life_Opponent", [this] { return Getlife_Opponent(); }, [this](int v) { Setlife_Opponent(v); },
        {DisplayName("Computer's life"), Increment(10), NumberRange(1, MaxLife), SortPriority(3)});
    AddBool(
        "avoid_Fire", [this] { return Getavoid_Fire(); }, [this](bool v) { Setavoid_Fire(v); },
        {DisplayName("Leave out fire"), SortPriority(4)});
    AddBool(
        "avoid_Shield", [this] { return Getavoid_Shield(); }, [this](bool v) { Setavoid_Shield(v); },
        {DisplayName("Leave out shields"), SortPriority(5)});
    AddBool(
        "avoid_Heal", [this] { return Getavoid_Heal(); }, [this](bool v) { Setavoid_Heal(v); },
        {DisplayName("Leave out healing"), SortPriority(6)});
    AddBool(
        "avoid_Unit", [this] { return Getavoid_Unit(); }, [this](bool v) { Setavoid_Unit(v); },
        {DisplayName("Leave out units"), SortPriority(7)});
    AddBool(
        "avoid_Poison", [this] { return Getavoid_Poison(); }, [this](bool v) { Setavoid_Poison(v); },
        {DisplayName("Leave out poison"), SortPriority(8)});
    // The question is attached to the option that AddButton returns, so it belongs to the button
    // and not to ClearPlayerPrefs.
    AddButton("ClearPlayerPrefs", [this] { ClearPlayerPrefs(); },
              {DisplayName("Erase every stored value"), SortPriority(0)})
        .confirmation = "Erase every stored value (progress, gold, unlocked items,\n"
                        "settings, consent answers)? This cannot be undone.";
    AddButton("RestartGame", [this] { RestartGame(); }, {DisplayName("Restart the match"), SortPriority(1)});
}

// The page is created on a thread's first call. Later calls keep that page but still hand it to
// the registry again.
DeveloperOptions& DeveloperOptions::Register() {
    if (!_current) _current = std::make_shared<DeveloperOptions>();
    DebugOptionsRegistry::Current().AddContainer(_current);
    return *_current;
}

bool DeveloperOptions::GetSeeTile_Start() const {
    return BoardManager::instance && BoardManager::instance->PreviewStart;
}

void DeveloperOptions::SetSeeTile_Start(bool value) {
    if (BoardManager::instance) BoardManager::instance->PreviewStart = value;
}

// Beginner is also the answer when there is no computer side, so it does not prove that a match is
// running.
typeIA DeveloperOptions::Gettype_IA() const {
    const Player* side = ComputerSide();
    return side ? side->IA_type : typeIA::Beginner;
}

void DeveloperOptions::Settype_IA(typeIA value) {
    if (Player* side = ComputerSide()) side->IA_type = value;
}

// Reports the maximum, not the life left: a side at 40 of 100 reads 100. Writing that 100 back
// refills the side.
std::int32_t DeveloperOptions::Getlife_Player() const {
    return MaxLifeOf(HumanSide());
}

void DeveloperOptions::Setlife_Player(std::int32_t value) {
    SetLife(HumanSide(), value);
}

std::int32_t DeveloperOptions::Getlife_Opponent() const {
    return MaxLifeOf(ComputerSide());
}

void DeveloperOptions::Setlife_Opponent(std::int32_t value) {
    SetLife(ComputerSide(), value);
}

// Sets a side's maximum and fills it up, for either side. The value is raised to at least 1 first,
// so 0 or -5 becomes 1 and the side is never left without life.
void DeveloperOptions::SetLife(Player* side, std::int32_t value) {
    if (!side) return;
    const float life = static_cast<float>(std::max(value, 1));
    side->maxLife = life;
    side->InitLife();
    // InitLife takes the maximum from the match controller again; the value written here is the
    // one a developer means to play with, so it stays, and the side is refilled to it.
    side->maxLife = side->currentLife = side->predictionLife = life;
    // The display gets the raised value, the same one the side now holds; a side without a display
    // skips this step.
    if (LifeDisplay* preview = side->lifeUI.Get()) preview->InitLife(life);
}

// Without a tile manager no kind counts as left out.
bool DeveloperOptions::IsAvoided(typeTiles kind) {
    return TilesManager::instance && TilesManager::instance->IsAvoid(kind);
}

// True puts the kind on the avoid list and false takes it off, so switching an option on removes
// tiles from play rather than adding them.
void DeveloperOptions::SetAvoided(typeTiles kind, bool avoided) {
    TilesManager* tiles = TilesManager::instance;
    if (!tiles) return;
    if (avoided)
        tiles->AddAvoidTyle(kind);
    else
        tiles->RemoveAvoidTile(kind);
}

// The avoid pairs from here on differ only in the tile kind they pass to IsAvoided and SetAvoided.
bool DeveloperOptions::Getavoid_Fire() const {
    return IsAvoided(typeTiles::Fire);
}
void DeveloperOptions::Setavoid_Fire(bool value) {
    SetAvoided(typeTiles::Fire, value);
}
bool DeveloperOptions::Getavoid_Shield() const {
    return IsAvoided(typeTiles::Shield);
}
void DeveloperOptions::Setavoid_Shield(bool value) {
    SetAvoided(typeTiles::Shield, value);
}
bool DeveloperOptions::Getavoid_Heal() const {
    return IsAvoided(typeTiles::Heal);
}
void DeveloperOptions::Setavoid_Heal(bool value) {
    SetAvoided(typeTiles::Heal, value);
}
// Unit_1 only: the second unit kind stays whatever this says.
bool DeveloperOptions::Getavoid_Unit() const {
    return IsAvoided(typeTiles::Unit_1);
}
void DeveloperOptions::Setavoid_Unit(bool value) {
    SetAvoided(typeTiles::Unit_1, value);
}
bool DeveloperOptions::Getavoid_Poison() const {
    return IsAvoided(typeTiles::Poison);
}
void DeveloperOptions::Setavoid_Poison(bool value) {
    SetAvoided(typeTiles::Poison, value);
}

// Erases at once when called directly, since the question is asked only through the panel's
// button.
void DeveloperOptions::ClearPlayerPrefs() {
    PlayerPrefs::DeleteAll();
}

// Does nothing when no match exists.
void DeveloperOptions::RestartGame() {
    if (GameManager::Instance) GameManager::Instance->Retry();
}

// OptionChanged is raised first with the bare name, then PropertyChanged with the same name
// wrapped in an event. Code that changes an option and wants subscribers told has to call this
// itself.
void DeveloperOptions::OnPropertyChanged(const std::string& propertyName) {
    OptionChanged.Raise(*this, propertyName);
    PropertyChanged.Raise(*this, PropertyChangedEvent{propertyName});
}

} // namespace ps
