/*
 * Runs one side of a match, from its set-up to the collapse of its tower. InitPlayer prepares the
 * side, then SetTurnToPlay opens each move: a new turn resets the combo and ticks the poison, and
 * a living computer side plans its tiles, which TurnTiles then turns one by one on timed invokes
 * until EndTurn withdraws them. Blows, heals and poison all meet in EditLife, which spends
 * shields, updates the life bar, and calls Loose at zero. Shield, poison and life changes are also
 * written to the trace when it is on.
 */
#include "match/Player.h"

#include "common/GameSounds.h"
#include "common/UIController.h"
#include "common/VibrationManager.h"
#include "effects/Shield.h"
#include "effects/TileEffect.h"
#include "effects/Unit.h"
#include "match/BoardManager.h"
#include "match/Decor_Board.h"
#include "match/EffectDisplay.h"
#include "match/GameManager.h"
#include "match/IAManager.h"
#include "match/LifeChangeDisplay.h"
#include "match/LifeDisplay.h"
#include "match/NameGenerator.h"
#include "match/SideBadge.h"
#include "match/Tile.h"
#include "match/TilesManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShake.h"
#include "platform/store/PlayerPrefs.h"

#include <algorithm>
#include <limits>

namespace ps {

namespace {

TileEffect* CatalogueEffect(typeTiles type) {
    TilesManager* tm = TilesManager::instance;
    return tm ? tm->GetTile(type) : nullptr;
}

} // namespace

Player::Player() {
    // Invoke and CancelInvoke name this method by string, so a rename must change those strings
    // too.
    PS_INVOCABLE(TurnTiles);
}

bool Player::IsTutorial() const {
    // The fallback to the singleton lets this answer before InitPlayer has stored gm; the other
    // methods use the same pattern for their managers.
    const GameManager* g = gm ? gm : GameManager::Instance;
    return g && g->isTutorial;
}

// Initialise the human side first: the computer's InitScore builds on the human side's
// currentScore, which is still 0 until that side has run its own.
void Player::InitPlayer() {
    gm = GameManager::Instance;
    boardM = BoardManager::instance;
    uiC = UIController::Instance;
    currentCombo = 1;

    if (!IsComputer()) {
        namePlayer = GetPseudo();
    } else if (IsTutorial()) {
        IA_type = typeIA::Tutorial;
        if (IAManager* ia = IAManager::instance) stats = ia->GetIA(typeIA::Tutorial);
        namePlayer = "Tutorial";
    } else {
        if (IAManager* ia = IAManager::instance) {
            IA_type = ia->SetIAPalier();
            stats = ia->GetIA(IA_type);
        } else {
            Log::Error("No IAManager: the computer side plays with neutral tuning");
        }
        namePlayer = NameGenerator::GetRandomName();
    }

    InitLife();
    if (EffectDisplay* ep = effectPreview.Get()) ep->InitEffectPreview();

    if (SceneObject* o = modelTower.Get()) o->SetActive(true);
    if (SceneObject* o = modelTowerFracture.Get()) o->SetActive(false);
    // The broken pieces hang without gravity until Loose shows them and switches it on.
    for (const Ref<Rigidbody>& rb : rigdFractureTower)
        if (Rigidbody* r = rb.Get()) r->useGravity = false;

    InitScore();
}

void Player::RegisterUI(SideBadge* UI) {
    infoUI = UI;
    if (UI) UI->Init(this);
}

// A combo move only restarts the timer and raises the count; the turn banner, tile colours,
// currentPourcent and poison belong to a new turn.
void Player::SetTurnToPlay(bool Combo) {
    GameManager* g = gm ? gm : GameManager::Instance;
    BoardManager* b = boardM ? boardM : BoardManager::instance;
    UIController* ui = uiC ? uiC : UIController::Instance;
    if (ui && g) ui->StartTimer(g->currentTimer);
    if (b) b->HidePossibleOneTile();
    if (Combo) {
        ++currentCombo;
    } else {
        currentCombo = 1;
        currentPourcent = 100;
        if (ui) ui->DisplayTurn(true, IsHuman());
        if (b) b->ChangeColorTiles(IsHuman());
    }
    if (Trace::Enabled())
        Trace::Record("turn_start", {{"side", namePlayer}, {"human", IsHuman()}, {"combo", currentCombo}});
    // Poison ticks at the start of a new turn only, never on a combo move.
    if (!Combo) ManagePoison();
    // The poison tick just above may have brought this side down, and a fallen side must not plan
    // a move.
    if (IsComputer() && currentLife > 0) ChooseTiles();
}

void Player::EndTurn() {
    // The turn is over (timer, miss or the end of the match): the plan must not act in the
    // other side's turn.
    IAManager::CancelPlannedTurns(*this);
    // Both steps are needed: the cancel stops the pending step, and the emptied plan leaves
    // TurnTiles nothing to turn should it still be called.
    CancelInvoke("TurnTiles");
    choosenTiles.clear();
    tileToTurn = 0;
}

void Player::InitLife() {
    const GameManager* g = gm ? gm : GameManager::Instance;
    maxLife = g ? static_cast<float>(IsTutorial() ? g->lifePlayersTuto : g->lifePlayers) : 0.0f;
    currentLife = predictionLife = maxLife;
    if (LifeDisplay* l = lifeUI.Get()) l->InitLife(maxLife);
}

// Negative amounts are damage, positive ones healing. passThroughProtection makes damage ignore
// shields and also silences the impact sound. A side already at zero is refused at once, so a late
// blow cannot bring it down a second time and a heal cannot revive it.
void Player::EditLife(std::int32_t amountToAdd, bool passThroughProtection) {
    if (currentLife <= 0) return;
    BoardManager* b = boardM ? boardM : BoardManager::instance;
    if (amountToAdd < 0) {
        // One charge absorbs a whole blow, whatever its size: with 2 charges, a blow of -50 leaves
        // 1 charge and the life unchanged. The board is still told that the blow landed, although
        // no life was lost.
        if (countShield > 0 && !passThroughProtection) {
            GameSounds::Play(GameSounds::ShieldBlock);
            RemoveShield();
            if (Trace::Enabled())
                Trace::Record("life_change", {{"side", namePlayer},
                                              {"amount", amountToAdd},
                                              {"life", currentLife},
                                              {"absorbed", true}});
            if (b) b->BlowLanded(this);
            return;
        }
        if (IsHuman())
            if (Camera* cam = Camera::Main())
                if (CameraShake* shake = cam->GameObject().GetComponent<CameraShake>())
                    shake->InduceStress(0.5f);
        // Poison has a sound of its own.
        if (!passThroughProtection) GameSounds::Play(GameSounds::Impact);
    } else if (amountToAdd > 0) {
        // A heal at full life ends here, with no sound, floating number or trace entry.
        if (currentLife == maxLife) return;
        predictionLife += static_cast<float>(amountToAdd);
        GameSounds::Play(GameSounds::Heal);
    }

    if (b && b->dmg && posThrowSpell) {
        if (SceneObject* o =
                Instantiate(b->dmg, posThrowSpell->GetTransform().Position(), Quat{1, 0, 0, 0}, nullptr))
            if (LifeChangeDisplay* d = o->GetComponent<LifeChangeDisplay>()) d->PlayEffect(amountToAdd);
    }

    // Overshoot is cut at both ends: with a maximum of 100, life 90 healed by 20 becomes 100, and
    // life 12 hit by -20 becomes 0, which leads to Loose below.
    currentLife = std::clamp(currentLife + static_cast<float>(amountToAdd), 0.0f, maxLife);
    if (LifeDisplay* l = lifeUI.Get())
        l->SetLife(maxLife > 0 ? currentLife / maxLife : 0.0f, static_cast<std::int32_t>(currentLife));
    if (Trace::Enabled())
        Trace::Record(
            "life_change",
            {{"side", namePlayer}, {"amount", amountToAdd}, {"life", currentLife}, {"absorbed", false}});

    if (currentLife <= 0) Loose();
    // Reported last, so the board sees the new life, and after a fatal blow it has already been
    // ended by Loose.
    if (amountToAdd < 0 && b) b->BlowLanded(this);
}

// Books a blow in predictionLife before it lands, leaving currentLife alone. dmg is negative, as
// in EditLife: from a prediction of 30, two calls with -20 give 10 (false), then -10 (true). Since
// each call changes the prediction, call it once per blow.
bool Player::GonnaDie(std::int32_t dmg) {
    predictionLife += static_cast<float>(dmg);
    return predictionLife <= 0;
}

void Player::AddShield(const Prefab& shieldTemplate) {
    GameSounds::Play(GameSounds::Shield);
    // A single Shield object stands for all charges: the first charge creates it, later ones only
    // raise the number it is given.
    if (!currentShield) {
        if (SceneObject* o =
                Instantiate(shieldTemplate, GetTransform().Position(), Quat{1, 0, 0, 0}, &GetTransform()))
            currentShield = o->GetComponent<Shield>();
    }
    ++countShield;
    if (Shield* s = currentShield.Get()) s->SetShield(countShield);
    if (EffectDisplay* ep = effectPreview.Get())
        if (TileEffect* e = CatalogueEffect(typeTiles::Shield)) ep->EditEffect(e, countShield);
    TraceShield();
}

void Player::RemoveShield() {
    countShield = std::max(countShield - 1, 0);
    if (countShield <= 0) {
        if (Shield* s = currentShield.Get()) s->Stop();
        // Dropping the handle at once makes the next AddShield create a new object instead of
        // reusing the one being stopped.
        currentShield.Reset();
        if (EffectDisplay* ep = effectPreview.Get()) ep->RemoveEffect(typeTiles::Shield);
    } else {
        if (Shield* s = currentShield.Get()) s->SetShield(countShield);
        if (EffectDisplay* ep = effectPreview.Get())
            if (TileEffect* e = CatalogueEffect(typeTiles::Shield)) ep->EditEffect(e, countShield);
    }
    TraceShield();
}

// Creates a unit, draws its target and records it in listUnit. A missing target or a template
// without a Unit is logged and leaves the list and the spawn side as they were.
void Player::SpawnUnit(const Prefab& unitTemplate, const std::vector<Player*>& targets,
                       std::int32_t dmgUnit) {
    if (targets.empty()) {
        Log::Error("SpawnUnit: no target for the unit");
        return;
    }
    SceneObject* o = Instantiate(unitTemplate);
    if (!o) return;
    Unit* unit = o->GetComponent<Unit>();
    if (!unit) {
        Log::Error("SpawnUnit: the template {} carries no Unit", unitTemplate.Name());
        Destroy(o);
        return;
    }
    Player* target = targets[Random::Range(0, static_cast<int>(targets.size()))];
    BoardManager* b = boardM ? boardM : BoardManager::instance;
    Decor_Board* decor = b ? b->decor.Get() : nullptr;
    unit->InitUnit(this, target, decor ? decor->GetSpline(spawnRight) : nullptr);
    if (TilesManager* tm = TilesManager::instance)
        unit->SetColor(IsHuman() ? tm->matBackPlayer : tm->matBackOpponent);
    unit->dmgUnit = dmgUnit;
    listUnit.push_back(unit);
    // Successive units alternate between the two splines; the flip comes last, so a failed spawn
    // does not use up a side.
    spawnRight = !spawnRight;
}

void Player::RemoveUnit(Unit* unit) {
    if (auto it = std::find_if(listUnit.begin(), listUnit.end(),
                               [unit](const Ref<Unit>& u) { return u.Get() == unit; });
        it != listUnit.end())
        listUnit.erase(it);
    // Forget units already gone too, so "still walking" only counts the living.
    std::erase_if(listUnit, [](const Ref<Unit>& u) { return !u; });
    // The board is told after the list has been pruned, so if it looks at listUnit the departed
    // unit is no longer counted.
    if (BoardManager* b = boardM ? boardM : BoardManager::instance) b->UnitGone(this);
}

void Player::KillAllUnits() {
    // The loop walks a copy and the member is emptied first, so a RemoveUnit call made while a
    // unit is being destroyed cannot alter the list under the loop.
    const std::vector<Ref<Unit>> units = listUnit;
    listUnit.clear();
    for (const Ref<Unit>& u : units)
        if (Unit* unit = u.Get()) unit->DestroyUnitAlone();
}

// A new poison replaces the running one and does not add to it: with 2 turns of 5 left, a poison
// of 4 for 3 turns leaves three ticks of 4. The visual effect already on the tower is kept.
void Player::PoisonPlayer(std::int32_t dmg, std::int32_t countTurn, const Prefab& poisonTemplate) {
    currentTurnPoison = countTurn;
    dmgPoison = dmg;
    if (!effectPoison && poisonTemplate)
        effectPoison = Instantiate(poisonTemplate, GetTransform().Position(), &GetTransform());
    if (EffectDisplay* ep = effectPreview.Get())
        if (TileEffect* e = CatalogueEffect(typeTiles::Poison)) ep->EditEffect(e, currentTurnPoison);
    TracePoison();
    if (BoardManager* b = boardM ? boardM : BoardManager::instance) b->BlowLanded(this);
}

void Player::ManagePoison() {
    if (currentTurnPoison <= 0) return;
    // Poison passes through shield charges.
    GameSounds::Play(GameSounds::PoisonTick);
    // dmgPoison is held as a positive number, hence the sign change. The tick comes before the
    // countdown, so a poison of 3 turns hurts three times and its effect goes with the third tick.
    EditLife(-dmgPoison, true);
    --currentTurnPoison;
    if (currentTurnPoison <= 0) {
        if (EffectDisplay* ep = effectPreview.Get()) ep->RemoveEffect(typeTiles::Poison);
        if (SceneObject* o = effectPoison.Get()) Destroy(o);
        effectPoison.Reset();
    } else if (EffectDisplay* ep = effectPreview.Get()) {
        if (TileEffect* e = CatalogueEffect(typeTiles::Poison)) ep->EditEffect(e, currentTurnPoison);
    }
    TracePoison();
}

void Player::PlayEffect(const Prefab& particleTemplate) {
    // The template's own stop action removes the copy once it has played.
    if (particleTemplate) Instantiate(particleTemplate, GetTransform().Position(), &GetTransform());
}

// Ends the match and the board, then swaps the whole tower for its broken model. EndGame receives
// true when the fallen side is the computer. Only units listed by this side are destroyed.
void Player::Loose() {
    if (GameManager* g = gm ? gm : GameManager::Instance) g->EndGame(!IsHuman());
    if (BoardManager* b = boardM ? boardM : BoardManager::instance) b->EndBoard();
    if (SceneObject* o = modelTower.Get()) o->SetActive(false);
    if (SceneObject* o = modelTowerFracture.Get()) o->SetActive(true);
    GameSounds::Play(GameSounds::TowerCollapse);
    const Vec3 centre = GetTransform().Position();
    for (const Ref<Rigidbody>& rb : rigdFractureTower) {
        if (Rigidbody* r = rb.Get()) {
            r->useGravity = true;
            // The push points away from the tower's centre and grows with distance: a piece 2
            // units out gets an impulse of 10, one at the centre gets none.
            r->AddForce(5.0f * (r->GetTransform().Position() - centre), ForceMode::Impulse);
        }
    }
    if (explosionFinal) Instantiate(explosionFinal, centre, nullptr);
    if (LifeDisplay* l = lifeUI.Get()) l->DisplayLife(false);
    KillAllUnits();
}

void Player::InitScore() {
    if (IsHuman()) {
        currentScore =
            PlayerPrefs::GetIntInRange(KEY_PlayerPointRanked, 0, 0, std::numeric_limits<int>::max());
        return;
    }
    if (IsTutorial()) {
        currentScore = 0;
        return;
    }
    // The computer's points are drawn around the human's: for 1000 the result lies between 975 and
    // 1150.
    const GameManager* g = gm ? gm : GameManager::Instance;
    const int humanScore = g && g->player ? g->player->currentScore
                                          : PlayerPrefs::GetIntInRange(KEY_PlayerPointRanked, 0, 0,
                                                                       std::numeric_limits<int>::max());
    // Near the top of the range the float sum passes the largest int: the rank stops there.
    currentScore = Saturating::ToInt(Random::Range(-25.0f, 150.0f) + static_cast<float>(humanScore));
    // A low human score can make the sum zero or negative, for instance 10 with a draw of -25; a
    // small positive score is then drawn instead.
    if (currentScore <= 0) currentScore = static_cast<std::int32_t>(Random::Range(10.0f, 100.0f));
}

// Adds valueToEdit to the score, so a negative value takes points away. Call it for the human side
// only: the key is the one from which InitScore loads the human's points.
void Player::SetScore(std::int32_t valueToEdit) {
    currentScore = Saturating::Add(currentScore, valueToEdit);
    PlayerPrefs::SetInt(KEY_PlayerPointRanked, currentScore);
}

std::string Player::GetPseudo() const {
    return PlayerPrefs::GetString(KEY_PlayerName, "Player");
}

void Player::EditName(const std::string& newName) {
    namePlayer = newName;
    PlayerPrefs::SetString(KEY_PlayerName, newName);
}

// Stores the plan as handles and schedules its first step; TurnTiles schedules the rest.
void Player::ChooseTiles() {
    BoardManager* b = boardM ? boardM : BoardManager::instance;
    if (!b) return;
    tileToTurn = 0;
    std::vector<Tile*> plan;
    const bool chosen = IAManager::ChooseTiles(stats, firstMouve, currentCombo, currentPourcent, *b, plan);
    choosenTiles.assign(plan.begin(), plan.end());
    // When the board has no list to give nothing is scheduled and the turn runs out on its timer.
    if (chosen && !choosenTiles.empty()) Invoke("TurnTiles", IAManager::ThinkingTime(timeThinkingFirstMove));
}

void Player::TurnTiles() {
    VibrationManager::VibrateLight();
    BoardManager* b = boardM ? boardM : BoardManager::instance;
    // A planned tile that is gone turns nothing (Return ignores a null tile).
    if (b && tileToTurn < static_cast<std::int32_t>(choosenTiles.size()))
        b->Return(choosenTiles[static_cast<std::size_t>(tileToTurn)].Get(), false);
    // The step advances even when its tile was gone, so the plan goes on. For two tiles, the first
    // turns after the first-move delay and the second after the second-move delay; the index then
    // reaches 2 and nothing more is scheduled.
    ++tileToTurn;
    if (tileToTurn < static_cast<std::int32_t>(choosenTiles.size()))
        Invoke("TurnTiles", IAManager::ThinkingTime(timeThinkingSecondMove));
}

void Player::TraceShield() const {
    if (Trace::Enabled()) Trace::Record("shield", {{"side", namePlayer}, {"count", countShield}});
}

void Player::TracePoison() const {
    if (Trace::Enabled())
        Trace::Record("poison", {{"side", namePlayer}, {"turns", currentTurnPoison}, {"amount", dmgPoison}});
}

} // namespace ps
