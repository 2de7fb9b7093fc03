#pragma once

namespace app {

/// Turns SIGTERM and SIGINT into a request that the main loop can honour between two frames.
void CatchQuitSignals();
bool WasQuitSignalled();

}  // namespace app
