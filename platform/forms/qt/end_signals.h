// The requests to end that come as signals, SIGTERM, SIGINT (Ctrl+C in the
// terminal) and SIGHUP, end the run as the main form's close box does, at
// the next turn of the event loop. A second one before the program has
// ended ends it at once, as the signal does by default.
#pragma once

// From now on; needs the application object.
void EndOnSignals();

// The signal that ended the run; 0 if none came.
int EndSignal();
