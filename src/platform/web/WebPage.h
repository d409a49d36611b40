#pragma once
// The page around the browser build's canvas (web/index.html). The game's frame loop is the
// desktop's; what the browser changes is reached here:
// - a frame ends by handing control back to the browser until its next animation frame, which
//   is when the picture is shown. While the tab is hidden the browser gives no frame, so the
//   game waits, paused, and carries on where it was when the tab is shown again;
// - the safe-area insets (notches, rounded corners, gesture bars) the page reads from CSS;
// - the page is told of each frame (what it took, for its frame-time figures and its first
//   frame), and of the end of the run.
#include "platform/ui/EdgeInsets.h"

namespace ps {

class WebPage {
  public:
    // Gives the picture to the browser and returns at its next animation frame.
    static void WaitForNextFrame();
    // The safe area's insets in drawable pixels (the canvas's CSS pixels times the pixel ratio).
    static EdgeInsets SafeArea();
};

} // namespace ps
