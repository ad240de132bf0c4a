#pragma once
// The look of the program in one place: the colours the widget kit and the
// program's windows draw with and the numbers of the skin bitmaps the kit
// loads. Colours are 0xRRGGBB.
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
constexpr Color kQuietText = 0xC0C0C0;    // label shadows, the Arial label kind
// Instructions, hints and the counter's captions: a grey that still reads as
// a hint but keeps at least 4.5:1 against the ruled background (whose mean
// is lighter than 0xDCDCDC) and the note's yellow.
constexpr Color kReadableHint = 0x595959;
constexpr Color kCounterCaption = kReadableHint;  // "Number of Hanzi in List:", "Current Word Number:"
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

// --- The hanzi views --------------------------------------------------------

constexpr Color kGlyph = 0x000080;                  // the review view's hanzi
constexpr Color kSkeleton = 0xC0C0C0;               // the grey strokes an animation or a tracing starts from
constexpr Color kMarkerOutline = 0x800000;          // a stroke marker's outline on a still picture
constexpr Color kAnimatedMarkerOutline = 0xA80000;  // the outline of a marker the animation puts down
constexpr Color kMarkerNumber = 0x800000;           // the stroke number in a marker
constexpr Color kDirectionArrow = 0xFFFFFF;         // the arrow on a stroke's first segment
constexpr Color kStrokeOrderInk = 0x0000FF;         // the strokes of the stroke-order view
constexpr Color kReviewAnimationInk = 0x0000FF;     // the review view's animated strokes
constexpr Color kPracticeAnimationInk = 0x800000;   // the practice view's animated strokes

// --- The exercises ------------------------------------------------------------

constexpr Color kAnswerGround = 0xFFFFFF;      // an exercise's answer area
constexpr Color kChoiceRow = 0x000080;         // a multiple-choice row at rest
constexpr Color kChoiceHot = 0x0000FF;         // the row under the stylus, the right row once settled, the fitted note text
constexpr Color kChoiceSettled = 0xDCDCDC;     // every other row once settled
constexpr Color kNoteOutline = 0x808080;       // the whole-meaning note's rounded outline
constexpr Color kNoteGround = 0xFFFFD7;        // the whole-meaning note's ground
constexpr Color kNoteHeading = kReadableHint;  // the note's heading
constexpr Color kNoteHint = kReadableHint;     // the note's way back to the choices
// The feedback line under an exercise (the stroke-order exercise's two lines too).
constexpr Color kFeedbackPrompt = kReadableHint;  // the prompt while a question waits for a pick
constexpr Color kFeedbackWrong = 0xC00000;     // "Incorrect... try again."
constexpr Color kFeedbackRight = 0x0000FF;     // "Correct!"
constexpr Color kFeedbackNote = 0x0000C0;      // what follows a verdict, and the lines after Answer
constexpr Color kGridShownNote = 0x0000FF;     // the grid search's line after Answer
// The grid search.
constexpr Color kGridCell = 0x000080;          // a hanzi of the grid at rest
constexpr Color kGridHover = 0xC00000;         // the hanzi under the stylus (or the arrow keys' cursor)
constexpr Color kGridKeyCursor = 0xC00000;     // the frame around the cell the arrow keys are on
constexpr Color kGridPressed = 0x0000FF;       // the hanzi pressed down
constexpr Color kGridAsked = 0x0000C0;         // the asked hanzi once answered or shown
constexpr Color kGridSettled = 0xE6E6E6;       // every other hanzi then
constexpr Color kGridSunkenDark = 0xA5A5A5;    // a pressed cell's frame, top and left
constexpr Color kGridSunkenLight = 0xDEDEDE;   // a pressed cell's frame, right and bottom
constexpr Color kGridPrompt = 0x0000A5;        // the meaning or pinyin to find
constexpr Color kGridPromptLabel = kReadableHint;  // "Meaning:" or "Pinyin Pronunciation:" above it
// The tones exercise.
constexpr Color kToneSyllable = 0x000080;      // a syllable without its tone digit
constexpr Color kToneDigit = 0x0000C0;         // a tone digit once the answer is shown

// --- The exercise bar ---------------------------------------------------------

constexpr Color kBarGround = 0xFFFFFF;
constexpr Color kBarPassed = 0xEBEBEB;         // an exercise already passed
constexpr Color kBarOutline = 0xDCDCDC;
constexpr Color kBarSegments[5] = {0xD27878, 0x78D278, 0x7878D2, 0xFF924C, 0xB2EAEA};

// --- Review and Add Word ----------------------------------------------------

constexpr Color kDetailsValue = 0x0000C0;          // the review's details: meaning, pinyin, figures, radical
constexpr Color kDetailsLabel = 0x808080;          // the labels of the stroke and radical figures
// The Add Word result list's colour indices 1 to 3 (index 0 is the list's own).
constexpr Color kResultCompleted = 0xA5A5A5;       // a completed character
constexpr Color kResultUnused = 0x000080;          // index 2, which no row takes
constexpr Color kResultOnLearningList = 0x0000DC;  // a character already on the Learning List
constexpr Color kAddWordText = 0x808080;           // the Add Word pane's meaning and pronunciation
constexpr Color kAddWordLabel = 0x000080;          // the pane's labels while it shows a character
constexpr Color kAddWordLabelEmpty = 0xDCDCDC;     // the pane's labels while it shows none
constexpr Color kAddWordTextGround = 0xFFFFFF;     // the opaque ground behind the pane's texts

// --- Progress ----------------------------------------------------------------

constexpr Color kProgressLabel = 0x808080;       // the names of the figures, the charts' small captions
constexpr Color kProgressValue = 0x0000C0;       // the figures, the most lapsed hanzi
constexpr Color kProgressBar = 0x7878D2;         // a week's completions, a day's reviews
constexpr Color kProgressBarToday = 0xD27878;    // the reviews due today (with those overdue)
constexpr Color kProgressTotal = 0x000080;       // the running total's line and points
constexpr Color kProgressAxis = 0xC0C0C0;        // the charts' base lines
constexpr Color kProgressEmpty = 0xC0C0C0;       // "none" where a chart or list is empty

// --- Stroke practice --------------------------------------------------------

constexpr Color kTracingInk = 0xA40000;            // the learner's ink in the practice view
constexpr Color kCornerHint = 0x0000FF;            // the pixel that marks a stroke's corner as reached
constexpr Color kTracedStroke = 0x800000;          // finished strokes, redrawn over the grey skeleton
constexpr Color kShownStrokes = 0x0000C0;          // the numbered strokes with arrows the Strokes button shows
// The practice feedback panel. Its lines by kind: information, warning,
// fatal, success; older lines fade towards kPracticeFeedbackFade.
constexpr Color kPracticeFeedbackKinds[4] = {0x0000C0, 0x800000, 0xFF0000, 0x0000FF};
constexpr Color kPracticeFeedbackFade = 0xE4E4E4;
constexpr Color kPracticeFeedbackTitle = 0x000080;  // "Practice Feedback" and "Current Hanzi:"
constexpr Color kPracticeFeedbackRule = 0xC6C6C6;   // the rule under "Practice Feedback"
constexpr Color kPracticeInstructions = kReadableHint;  // how to trace, before the first line
constexpr Color kPracticeHanzi = 0x0000C0;          // the current hanzi outside practice
constexpr Color kPracticeHelp = kReadableHint;      // what the buttons do, below it

// --- The main screen --------------------------------------------------------

constexpr Color kMainWindowGround = 0xFFFFFF;      // the main window's class background
constexpr Color kLearningListUnused = 0xFF0000;    // the Learning List column's colour index 1; no row takes it
constexpr Color kMainPanelText = 0x808080;         // the statistics' counts, the detail pane's meaning and pinyin
constexpr Color kMainPanelLabel = 0x0000C0;        // the labels of the statistics and the detail pane
constexpr Color kMainPanelTextGround = 0xFFFFFF;   // the opaque ground behind those texts
constexpr Color kAboutText = 0x0000A8;             // the About window's description
constexpr Color kAboutVersion = 0x808080;          // the About window's version line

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
