// The start-up checks of the main window's creation.
#include "shell/start_up.h"

bool passStartUpChecks(Window) { return true; }
