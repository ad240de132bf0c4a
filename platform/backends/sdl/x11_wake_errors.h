#pragma once
// SDL wakes an event loop that waits on X11 by sending an X event to the
// program's window over a second connection whenever another thread queues an
// event. A thread that queues one just as the window is destroyed (an
// animation drawing its last frame while the program ends) makes the X server
// answer that send with BadWindow, reported when SDL closes the connection,
// and Xlib's default error handler then ends the program with status 1. Such
// a wake is not needed by anyone any more, so that one error is let pass;
// every other X error goes to the handler that was there before.

// Installs the filter, once, before SDL opens its X11 connections (SDL keeps
// the handler it found and puts it back when it closes them). Does nothing
// where there is no X display or SDL is told to use another video driver, or
// libX11 cannot be loaded.
void letWakesOfGoneWindowsPass();
