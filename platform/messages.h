#pragma once
// Window messages, their two parameters and the key codes.
#include <cstdint>

#include "platform/geometry.h"

// Every message carries two integer parameters, `a` and `b`; the comment says
// what they hold. Stylus positions are packed into `b` as signed 16-bit client
// coordinates, x in the low half and y in the high half (packPoint, stylusX,
// stylusY).
enum class Msg : unsigned {
    None = 0,
    Create,           // sent by createWindow; b = the create parameter (void*). Return -1 to fail.
    Destroy,          // sent by destroyWindow before the children are destroyed
    Size,             // the client size changed; b = packPoint(width, height)
    Move,             // the position changed; b = packPoint(x, y) in the parent (screen for top level)
    ShowWindow,       // a = 1 shown, 0 hidden
    Paint,            // some of the window needs painting: call beginPaint / endPaint
    Close,            // asked to close (the desktop window's close box); default: destroyWindow
    Quit,             // ends the message loop; a = exit code. Never sent to a window.
    Activate,         // a = 1 activated, 0 deactivated; b = the other window's handle value
    SetFocus,         // the window got the keyboard focus; a = the window that lost it
    KillFocus,        // the window lost the keyboard focus; a = the window that gets it
    Enable,           // a = 1 enabled, 0 disabled
    KeyDown,          // a = key code (Key), b = modifier flags (KeyModifier)
    KeyUp,            // a = key code, b = modifier flags
    Char,             // a = one UTF-16 unit typed (translateMessage makes these for keys)
    StylusDown,       // b = packed client position
    StylusUp,         // b = packed client position
    StylusMove,       // b = packed client position
    StylusDoubleTap,  // instead of the second StylusDown, for classes with ClassDoubleTaps
    RightButtonUp,    // b = packed client position
    Timer,            // a = timer identifier (only for timers without a callback)
    Command,          // a = command id in the low 16 bits, notification code above; b = source window value
    Notify,           // a = control identifier, b = pointer to control-specific data
    SettingChange,    // a, b as given by whoever broadcasts it
    CaptureChanged,   // the window lost the stylus capture; b = the new capture window value
    SetCursor,        // the stylus is over the window; return 1 to keep the cursor set by the window
    Wheel,            // the mouse wheel turned over the window; a = notches (positive: away from the
                      // learner, towards the top), b = packed client position. Return 1 when used;
                      // otherwise the parent gets it.
    User = 0x400,     // the program's own messages: Msg(unsigned(Msg::User) + n)
};

inline Msg userMessage(unsigned n) { return Msg(unsigned(Msg::User) + n); }

inline std::intptr_t packPoint(int x, int y) {
    return std::intptr_t(std::uint32_t(std::uint16_t(std::int16_t(x))) |
                         (std::uint32_t(std::uint16_t(std::int16_t(y))) << 16));
}
inline int stylusX(std::intptr_t b) { return std::int16_t(std::uint16_t(std::uint32_t(b) & 0xFFFF)); }
inline int stylusY(std::intptr_t b) { return std::int16_t(std::uint16_t(std::uint32_t(b) >> 16)); }
inline Point unpackPoint(std::intptr_t b) { return Point{stylusX(b), stylusY(b)}; }

// A pointer carried by a message parameter (Create's parameter, Notify's
// data, a timer's callback, a control asking its parent for colours): the one
// place where a parameter and a pointer turn into each other.
template <typename T>
std::intptr_t pointerParameter(T* pointer) {
    return reinterpret_cast<std::intptr_t>(pointer);
}
template <typename T>
T* parameterPointer(std::intptr_t parameter) {
    return reinterpret_cast<T*>(parameter);
}

inline int commandId(std::intptr_t a) { return int(std::uint32_t(a) & 0xFFFF); }
inline int commandCode(std::intptr_t a) { return int(std::uint32_t(a) >> 16); }
inline std::intptr_t makeCommand(int id, int code = 0) {
    return std::intptr_t((std::uint32_t(code) << 16) | (std::uint32_t(id) & 0xFFFF));
}

// Key codes. Letters and digits are their upper-case ASCII codes ('A', '7').
enum Key : int {
    KeyBackspace = 8,
    KeyTab = 9,
    KeyEnter = 13,
    KeyShift = 16,
    KeyControl = 17,
    KeyAlt = 18,
    KeyEscape = 27,
    KeySpace = 32,
    KeyPageUp = 33,
    KeyPageDown = 34,
    KeyEnd = 35,
    KeyHome = 36,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyDelete = 46,
    KeyF1 = 112,
};

enum KeyModifier : int {
    ModControl = 1,
    ModShift = 2,
    ModAlt = 4,
};
