#pragma once
// A headless engine for the match displays: a TestWorld (frames of 1/60 s, an in-memory preference
// store, recorded haptics and a captured log) with linear default easing, so a count or a fade can
// be checked at an exact time.
#include "support/TestWorld.h"

namespace ps::test {

class PreviewWorld : public TestWorld {
  public:
    PreviewWorld() : TestWorld(7) { UseLinearEase(); }
};

} // namespace ps::test
