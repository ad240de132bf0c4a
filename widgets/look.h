#pragma once
// The look of the program in one place: the colours the widget kit draws
// with and the numbers of the skin bitmaps it loads. Colours are 0xRRGGBB.
// A colour that plays unrelated parts has a name for each part, so that
// changing one part leaves the others alone.
#include "platform/surface.h"

namespace look {

// --- Grounds ----------------------------------------------------------------

constexpr Color kWhite = 0xFFFFFF;        // panels, lists, fields, boxes and their window classes
constexpr Color kStripeDark = 0xDCDCDC;   // lines of the darker ruled background
constexpr Color kStripePale = 0xF0F0F0;   // lines of the pale ruled background

// --- Text -------------------------------------------------------------------

constexpr Color kNavy = 0x000080;         // the controls' own text: labels, captions, counters, list rows
constexpr Color kMediumBlue = 0x0000C0;   // a pressed button's caption, the hanzi display, a hot title
constexpr Color kBlue = 0x0000FF;         // a flashing caption, typed text, a pressed title
constexpr Color kBlack = 0x000000;        // plain list text, a text field's default text and its caret
constexpr Color kQuietText = 0xC0C0C0;    // label shadows, the Arial label kind, the counter's captions
constexpr Color kDisabledText = 0xDCDCDC;       // a disabled label
constexpr Color kDisabledCaption = 0xE1E1E1;    // a disabled button's caption
constexpr Color kUnselectedCaption = 0x808080;  // a radio button that is not selected
constexpr Color kTitleAtRest = 0x808080;        // a title bar's title without the stylus over it
constexpr Color kPaleMeaning = 0x808080;        // a pair list's meaning in colour index 0

// --- Lines ------------------------------------------------------------------

constexpr Color kOutline = 0xC0C0C0;       // thin outlines of frames, boxes, lists and the check box
constexpr Color kPanelOutline = 0xC2C2C2;  // a rounded panel's outline
constexpr Color kPaleOutline = 0xDCDCDC;   // a pale rounded panel's or drop-down box's outline
constexpr Color kRule = 0xDCDCDC;          // the ruled background drawn behind an option control
constexpr Color kOptionInnerLine = 0xDEDEDE;  // inside the check box, around the radio dot
constexpr Color kFrameDark = 0x808080;     // the pop-up boxes' double frame, dark kind
constexpr Color kFrameLight = 0xE4E4E4;    // the pop-up boxes' double frame, light kind
// The sunken panel's grey border, outer ring then inner ring, each in the
// order top, right, bottom, left.
constexpr Color kPanelOuterRing[4] = {0x999999, 0xE4E4E4, 0xF9F9F9, 0x8F8F8F};
constexpr Color kPanelInnerRing[4] = {0xB4B4B4, 0xE1E1E1, 0xF2F2F2, 0xC6C6C6};

// --- Marks and highlights ---------------------------------------------------

constexpr Color kPressedMark = 0xC0C0C0;   // the inside of a pressed check box
constexpr Color kPressedDot = 0xDCDCDC;    // the dot of a pressed radio button
constexpr Color kSelectedDot = 0x6464C0;   // the dot of a selected radio button
constexpr Color kSelection = 0x000080;     // selected list rows and text, an open list's hot item
constexpr Color kSelectionText = 0xFFFFFF;
constexpr Color kInactiveSelection = 0xE4E4E4;  // selected rows of a list without the focus
constexpr Color kOpenListOutline = 0x0000C0;    // the drop-down box's open list and its hot item
constexpr Color kDisabledBox = 0xE6E6E6;   // a disabled drop-down box's outline and text

// --- The list control's scroll bar -------------------------------------------

constexpr Color kScrollTrack = 0xF0F0F0;
constexpr Color kScrollFace = 0xDCDCDC;
constexpr Color kScrollFacePressed = 0xB4B4B4;
constexpr Color kScrollOutline = 0xA5A5A5;
constexpr Color kScrollArrow = 0x000080;

// --- The exercises ------------------------------------------------------------

constexpr Color kAnswerGround = 0xFFFFFF;      // an exercise's answer area
constexpr Color kChoiceRow = 0x000080;         // a multiple-choice row at rest
constexpr Color kChoiceHot = 0x0000FF;         // the row under the stylus, the right row once settled, the fitted note text
constexpr Color kChoiceSettled = 0xDCDCDC;     // every other row once settled
constexpr Color kNoteOutline = 0x808080;       // the whole-meaning note's rounded outline
constexpr Color kNoteGround = 0xFFFFD7;        // the whole-meaning note's ground
constexpr Color kNoteHeading = 0xA4A4A4;       // the note's heading
constexpr Color kNoteHint = 0xC0C0C0;          // the note's way back to the choices

// --- The exercise bar ---------------------------------------------------------

constexpr Color kBarGround = 0xFFFFFF;
constexpr Color kBarPassed = 0xEBEBEB;         // an exercise already passed
constexpr Color kBarOutline = 0xDCDCDC;
constexpr Color kBarSegments[5] = {0xD27878, 0x78D278, 0x7878D2, 0xFF924C, 0xB2EAEA};

// --- Skin bitmaps of the control-skin library (ag.dll) -----------------------

constexpr int kButtonSkinBitmap = 4;          // four 30 x 22 button faces
constexpr int kCheckMarkBitmap = 400;         // the 12 x 12 check mark
constexpr int kPanelCornersBitmap = 610;      // a sunken panel's corners, style 0
constexpr int kRoundPanelCornersBitmap = 620; // a sunken panel's corners, any other style
constexpr int kTitleBarBitmap = 810;          // a pop-up's title bar background
constexpr int kCloseButtonBitmap = 820;       // three 19 x 14 close buttons
constexpr int kTitleIconBitmap = 850;         // two 12 x 12 title icons
constexpr int kFrameBoxBitmap = 7000;         // the frame box's corners and edges
constexpr int kDropDownArrowBitmap = 7200;    // three 16 x 15 drop-down arrows

// --- Pictures of the picture library (picmain.dll) ---------------------------

constexpr int kQuestionIconPicture = 13465;     // a Yes/No message box's icon
constexpr int kInformationIconPicture = 13466;  // an OK message box's icon

}  // namespace look
