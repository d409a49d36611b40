#pragma once
// What the game's sounds sound like: a procedural recipe for each of GameSounds' names, named in
// the engine's SoundLibrary when the scene is built. Short, soft and bright, so a board's worth
// of flips and chimes never tires the ear; the meadow's loop is a breeze with a bird now and then.
namespace ps {

class SoundLibrary;

class SoundLooks {
  public:
    SoundLooks() = delete;

    static void Define(SoundLibrary& library);
};

} // namespace ps
