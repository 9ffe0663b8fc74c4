// Opening the calculator window from any thread.
//
// The first call, in a process without a Qt application, starts the
// module's window thread, which owns Qt and runs the window; the call
// returns once the window is up, or the window thread waits on the host. In a process that already runs a Qt application the
// window opens on that application's GUI thread instead. While a window is
// open (or opening) a call only raises it, restoring it when minimised;
// after a close the next call opens a fresh window on the same thread.
// Without a reachable display the window thread falls back to Qt's
// offscreen platform instead of letting Qt abort the host. When the process
// ends, from whichever thread, the window thread closes its window and
// takes Qt down on its own thread before Qt's statics go.
#pragma once

namespace calctool {

int ShowCalculator();
// Every export calls it: a host thread that reaches the module is one whose
// exit() the module sees before any exit handler runs.
void NoteHostThread();
// True while a window is open or about to open.
bool CalculatorWanted();

}  // namespace calctool
