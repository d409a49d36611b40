#pragma once
// Builds the game scene from the content, on the first load and on every reload. The
// templates of the game's objects are factory functions here, parameterised by the content.
namespace ps {

class ContentDocument;
class Scene;

class SceneBuilder {
  public:
    // The content must outlive the builder (the scene keeps it for reloads).
    explicit SceneBuilder(const ContentDocument& content);

    void Build(Scene& scene) const;

  private:
    const ContentDocument& content;
};

} // namespace ps
