#pragma once
// The program's one modal question box: a 210-pixel-wide pop-up centred on
// the calling window, with the title bar "Penvesta Chinese", a question or
// information icon, the word-wrapped text and either " OK " or " Yes " and
// " No ". It disables the calling window and waits (10 ms sleeps between
// rounds of pumpMessages, so every window stays alive) until it is answered.
//
//   if (showMessageBox(mainWindow(), u"Are you sure ...?", MessageBoxYesNo, settings::kSkipResetDatabaseQuestion) == MessageBoxYes) ...
//
// A warning can be made suppressible: add MessageBoxWithCheckBox to the kind
// and the box carries the check box "Do not show this warning again."; when
// it is ticked the answer comes back 10 higher and the settings slot given is
// set to 1, after which that box is no longer shown (it answers Yes at once).
//
// Boxes may be nested: a box opened while another waits (a menu command of
// the main window while an exercise's notice is up) keeps its own state and
// answers first; the outer box still returns its own answer.
#include <string_view>

#include "platform/bitmap_library.h"
#include "platform/window.h"

enum MessageBoxKind : int {
    MessageBoxOk = 1,
    MessageBoxYesNo = 2,
    MessageBoxWithCheckBox = 10,  // added to the kind
};

enum MessageBoxAnswer : int {
    MessageBoxClosed = 0,  // the title bar's close button
    MessageBoxNo = 1,
    MessageBoxYes = 2,     // also OK
    MessageBoxTicked = 10, // added when the check box was ticked
};

// The picture library ("picmain.dll") that holds the question and
// information icons; set once while the main window is created. Without it
// the boxes show no icon.
void setMessageBoxPictureLibrary(const BitmapLibrary* pictureLibrary);

// Returns 2 (OK or Yes), 1 (No) or 0 (closed), plus 10 when the check box was
// ticked. suppressionSlot settings::kNoSlot (-1) means none; when that
// settings slot holds 1 the box is not shown and 2 is returned at once,
// without a sound.
// Keys: Enter answers the focused button; the focus starts on
// `defaultAnswer`'s button (MessageBoxNo for a question whose Yes destroys
// the learner's data), which Enter answers when the focus is elsewhere.
// Escape answers No; in an OK box it closes the box (0).
int showMessageBox(Window parent, std::u16string_view text, int kind, int suppressionSlot,
                   int defaultAnswer = MessageBoxYes);
