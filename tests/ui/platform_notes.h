// The offscreen platform of the Qt tests and benchmarks has no window system: where one would
// pass a window's size hints on or raise a window, it writes a warning instead, once for every
// window shown. The warning tells nothing about the program, so it is dropped; every other
// message goes on as before.
#pragma once

namespace kav::test {

// Installs the message filter; messages it does not drop go to the handler installed before.
void DropWindowSystemNotes();

}  // namespace kav::test
