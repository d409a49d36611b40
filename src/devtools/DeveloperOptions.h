#pragma once
// The game's page of the developer options panel. It keeps no values of its own: every option
// reads and writes the running match (the board's face-up preview, the computer side's tier,
// the sides' life, the tile kinds left out of the catalogue), and two buttons erase every stored
// key and restart the match. One page, made and registered at app start.
#include "match/typeIA.h"
#include "platform/debug/DebugAnnotation.h"
#include "platform/debug/DebugOptionContainer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ps {

class Player;
enum class typeTiles : std::int32_t;

class DeveloperOptions : public DebugOptionContainer {
  public:
    // The page's annotations, each handing its argument to the panel's own.
    struct DisplayName : DebugAnnotation {
        explicit DisplayName(std::string name)
            : DebugAnnotation(DebugAnnotation::DisplayName(std::move(name))) {}
    };
    struct Increment : DebugAnnotation {
        explicit Increment(double step) : DebugAnnotation(DebugAnnotation::Increment(step)) {}
    };
    struct NumberRange : DebugAnnotation {
        NumberRange(double minimum, double maximum)
            : DebugAnnotation(DebugAnnotation::NumberRange(minimum, maximum)) {}
    };
    struct SortPriority : DebugAnnotation {
        explicit SortPriority(std::int32_t priority)
            : DebugAnnotation(DebugAnnotation::SortPriority(priority)) {}
    };

    DeveloperOptions();

    // Makes the single page (once) and registers it with this thread's options registry.
    static DeveloperOptions& Register();
    // Null before Register.
    static DeveloperOptions* Current() { return _current.get(); }

    // Without a match (or the object an option reaches) an option reads false or 0 and a write
    // does nothing.
    bool GetSeeTile_Start() const;
    void SetSeeTile_Start(bool value);
    typeIA Gettype_IA() const;
    void Settype_IA(typeIA value);
    std::int32_t Getlife_Player() const;
    void Setlife_Player(std::int32_t value);
    std::int32_t Getlife_Opponent() const;
    void Setlife_Opponent(std::int32_t value);
    bool Getavoid_Fire() const;
    void Setavoid_Fire(bool value);
    bool Getavoid_Shield() const;
    void Setavoid_Shield(bool value);
    bool Getavoid_Heal() const;
    void Setavoid_Heal(bool value);
    bool Getavoid_Unit() const;
    void Setavoid_Unit(bool value);
    bool Getavoid_Poison() const;
    void Setavoid_Poison(bool value);

    void ClearPlayerPrefs();
    void RestartGame();

    // Tells both kinds of subscribers; the option setters do not call it.
    void OnPropertyChanged(const std::string& propertyName);

  private:
    static bool IsAvoided(typeTiles kind);
    static void SetAvoided(typeTiles kind, bool avoided);
    static void SetLife(Player* side, std::int32_t value);

    static inline thread_local std::shared_ptr<DeveloperOptions> _current;
};

} // namespace ps
