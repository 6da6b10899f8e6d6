#pragma once

namespace classlib {

// When the connection to the X server breaks, nothing on screen can be cleaned up any more: the
// process then ends at once with the failure status 1, after the log is written out. Call once
// the display is open.
void WatchForDisplayLoss();

}  // namespace classlib
