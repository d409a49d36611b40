/*
 * Fakes a search with one delayed call and a running clock. StartLooking notes the time, writes
 * the first texts and schedules StartGame by name; Update then rewrites the estimate from the time
 * gone by. StopLooking undoes both halves, clearing the flag that Update checks and cancelling the
 * pending call.
 */
#include "screens/LookingForGame.h"

#include "common/GameSounds.h"
#include "common/VibrationManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "presentation/VS_Panel.h"

#include <charconv>
#include <cmath>
#include <string>

namespace ps {

namespace {

// The shortest text that reads back as the same number: 8 gives "8", 7.5 gives "7.5".
std::string ShortestNumber(float value) {
    char buffer[32];
    // to_chars writes no terminating null, so the string is cut at the end pointer it returns.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

LookingForGame::LookingForGame() {
    PS_INVOCABLE(StartGame);
}

void LookingForGame::StartLooking() {
    isLooking = true;
    startTime = Time::TimeAsDouble();
    startTimer = static_cast<float>(startTime);
    if (Text* t = textLooking.Get()) t->text = "Waiting for player...";
    timeLookingForPlayerDisplay = timeLookingForPlayer.y;
    if (Text* t = textEstimateTime.Get())
        t->text = "estimate time: " + ShortestNumber(timeLookingForPlayerDisplay) + "s";
    Invoke("StartGame", Random::Range(timeLookingForPlayer.x, timeLookingForPlayer.y));
}

void LookingForGame::Update() {
    if (!isLooking) return;
    // Both casts drop the fraction: with a longest wait of 7.5 s and 2.9 s gone, elapsed is 2 and
    // the remaining 5.5 is shown as 5.
    const int elapsed = static_cast<int>(Time::TimeAsDouble() - startTime);
    ShowEstimate(static_cast<int>(timeLookingForPlayerDisplay - static_cast<float>(elapsed)));
}

void LookingForGame::ShowEstimate(int seconds) {
    if (Text* t = textEstimateTime.Get()) t->text = "estimate time: " + std::to_string(seconds) + "s";
}

void LookingForGame::StopLooking() {
    isLooking = false;
    CancelInvoke("StartGame");
}

void LookingForGame::StartGame() {
    if (VS_Panel* intro = VSPanel.Get()) intro->PlayAnimation();
    VibrationManager::VibrateHeavy();
    GameSounds::Play(GameSounds::OpponentFound);
}

} // namespace ps
