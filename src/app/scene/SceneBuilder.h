#pragma once
// Builds the game scene from the content, on the first load and on every reload: the main
// camera, the board with its decor and unit paths, the two towers, the managers, the screens
// and the play-area handler. Each match starts from the title screen's play button (the
// tutorial at once), and the result screens' buttons reload the scene for the next game. The templates of the
// game's objects (tiles, effects, bursts, floating numbers, badges) are factory functions parameterised by
// the content.
//
// Every object is made switched off, filled with its content, and switched on at the end, so
// each component is created (Awake) with its content already in place.
#include "app/content/SceneContent.h"
#include "platform/content/ContentError.h"

#include <vector>

namespace ps {

class ContentDocument;
class Scene;

class SceneBuilder {
  public:
    // The content must outlive the builder (the scene keeps it for reloads). A content with
    // problems (one that was not validated) builds from the fallbacks; its problems are logged.
    explicit SceneBuilder(const ContentDocument& content);

    void Build(Scene& scene) const;

    const SceneContent& Content() const { return values; }
    // Problems found when reading the content (empty for a validated content).
    const std::vector<ContentError>& ContentErrors() const { return errors; }

  private:
    const ContentDocument& content;
    std::vector<ContentError> errors;
    SceneContent values;
};

} // namespace ps
