#pragma once

namespace ps {
// The pairsiege command: parses the command line and runs the game, headless or in a window.
int RunApplication(int argc, char** argv);
} // namespace ps
