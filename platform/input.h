#pragma once
// Input from the backends (and the script driver) into the window system.
// User-interface thread only. Events are queued and routed when the message
// loop takes them, so a capture taken on StylusDown catches the following events.
#include <cstdint>

#include "platform/geometry.h"
#include "platform/messages.h"

// kind: StylusDown, StylusMove, StylusUp or RightButtonUp; `screen` in device
// screen coordinates.
// `modifiers`: the KeyModifier flags held at that moment, or -1 when the
// backend cannot tell (the held keys then stay as the key events left them).
void inputStylus(Msg kind, Point screen, int modifiers = -1);
// kind: KeyDown or KeyUp; key = Key code, modifiers = KeyModifier flags.
// Goes to the focus window (or the foreground window when nothing has the focus).
void inputKey(Msg kind, int key, int modifiers);
// The wheel turned `notches` (positive: away from the learner) with the
// pointer at `screen`: a Wheel message to the window there.
void inputWheel(Point screen, int notches);
// One typed UTF-16 unit, delivered as a Char message.
void inputChar(char16_t unit);
// The desktop window was closed: the program is asked to end (Close to the
// foreground window's top-level owner).
void inputCloseRequest();
// True when input is queued and not yet taken by the message loop.
bool inputPending();
// The KeyModifier flags held as of the input event being handled now: what a
// stylus handler reads to tell a Ctrl-tap or a Shift-tap from a plain one.
int heldModifiers();
