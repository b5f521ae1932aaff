// The program's main thread: the one whose services (message boxes,
// application-wide extensions) other threads must not reach.
#pragma once

#include "foundation/runtime/Types.h"

// Records the calling thread as the main thread. The foundation's
// initialisation calls it first thing, on the thread that runs the program.
// The first call decides: calling again from the same thread does nothing;
// calling from another thread is a programming error and fails loudly.
void DefinirThreadPrincipal();

// True on the thread recorded by DefinirThreadPrincipal. Until that call no
// thread is the main thread, so main-thread-only services answer none rather
// than guessing.
Boolean EstThreadPrincipal();
