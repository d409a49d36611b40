#pragma once
// Builds the game scene from the content, on the first load and on every reload: the main
// camera, the board with its decor and unit paths, the two towers, the managers, the screens
// and the play-area handler. The templates of the game's objects (tiles, effects, bursts,
// floating numbers, badges) are factory functions parameterised by the content.
//
// Every object is made switched off, filled with its content, and switched on at the end, so
// each component is created (Awake) with its content already in place.
#include "app/SceneContent.h"
#include "platform/content/ContentError.h"

#include <vector>

namespace ps {

class ContentDocument;
class Scene;

class SceneBuilder {
  public:
    // Stand-ins for screens still to come.
    struct Options {
        // Until the title screen, matchmaking and versus intro exist, the match starts by itself
        // (StartSession, as the versus intro will call it) this long after the scene starts.
        bool startSession = true;
        float startSessionDelay = 0.5f;
        // Until the result screens exist, a finished match (LEVEL_SUCCESS or GAME_OVER) starts
        // the next game (Retry reloads the scene) this long after the result.
        bool nextGame = false;
        float nextGameDelay = 2.0f;
    };

    // The content must outlive the builder (the scene keeps it for reloads). A content with
    // problems (one that was not validated) builds from the fallbacks; its problems are logged.
    explicit SceneBuilder(const ContentDocument& content);
    SceneBuilder(const ContentDocument& content, Options options);

    void Build(Scene& scene) const;

    const SceneContent& Content() const { return values; }
    const Options& GetOptions() const { return options; }
    // Problems found when reading the content (empty for a validated content).
    const std::vector<ContentError>& ContentErrors() const { return errors; }

  private:
    const ContentDocument& content;
    Options options;
    std::vector<ContentError> errors;
    SceneContent values;
};

} // namespace ps
