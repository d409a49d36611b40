#pragma once
// The game's two faces: DejaVu Sans and DejaVu Sans Bold (from the system's fonts).
namespace ps {

enum class FontStyle { Regular, Bold };

} // namespace ps
