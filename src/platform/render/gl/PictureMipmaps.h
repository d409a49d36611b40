#pragma once
// A picture's smaller levels, made on the CPU. The GL driver's own mipmap making is a draw per
// level; a software driver compiles shaders for it first, which cost the first frame more than
// all else (two 128 x 128 icons took 75 ms on a quiet machine, 240 ms on a loaded one).
#include "platform/render/gl/PngFile.h"

namespace ps {

class PictureMipmaps {
  public:
    // The next level down: half the size in each direction (rounded down, at least 1), each
    // texel the mean of the 2 x 2 it covers (a last odd row or column is not read), as drivers
    // make them for colour pictures.
    static PngImage Half(const PngImage& level);
    // How many levels below the picture there are, down to 1 x 1.
    static int LevelsBelow(int width, int height);
};

} // namespace ps
