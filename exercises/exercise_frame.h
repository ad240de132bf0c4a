#pragma once
// The frame every exercise window is built on: opening over the main window,
// the question set drawn from the Learning List, presenting a question,
// judging and scoring a pick, the Answer, Next and Close buttons, the
// feedback line with its autoprogress timer, the counter, and closing into
// the audit (opened alone) or into the Do All Exercises sequence.
//
// Each exercise module keeps one ExerciseFrame in a module-level variable,
// filled with a constant ExerciseDefinition: its numbers, texts, layout and the
// hooks where the exercise adds its own answer area. Only one exercise is
// open at a time; the buttons and timers reach it through activeFrame().
#include <cstdint>
#include <vector>

#include "data/character_database.h"
#include "data/scores.h"
#include "exercises/exercise_type.h"
#include "exercises/question_set.h"
#include "platform/geometry.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "widgets/controls/exercise_counter.h"
#include "widgets/controls/hanzi_display.h"
#include "widgets/controls/round_panel.h"
#include "widgets/controls/skin_button.h"
#include "widgets/look.h"
#include "widgets/widget_handle.h"

// What the feedback line shows and whether picks are still accepted.
enum FeedbackState : int {
    FeedbackPrompt = -1,      // a question is presented; picks accepted
    FeedbackWrong = 0,        // after a wrong pick; the user tries again
    FeedbackCorrect = 1,      // right, more questions follow
    FeedbackCorrectLast = 2,  // right, last question
    FeedbackShown = 3,        // Answer pressed, more questions follow
    FeedbackShownLast = 4,    // Answer pressed on the last question
};

// The numbered sounds of the verdicts.
constexpr int kSoundRight = 7;      // right, more questions (or strokes) follow
constexpr int kSoundRightLast = 1;  // right, nothing follows
constexpr int kSoundWrong = 0;

// The question is settled: picks are ignored until the next question.
inline bool questionSettled(int state) { return state >= FeedbackCorrect; }

struct ExerciseFrame;

// The texts of the feedback line (colours and most positions are the same
// for every exercise that uses the frame's feedback line).
struct FeedbackTexts {
    int characterHeight = 12;
    const char16_t* prompt = u"";
    const char16_t* wrong = u"Incorrect... try again.";
    const char16_t* wrongSecond = nullptr;  // drawn at x 125 after a wrong pick
    int autoprogressX = 58;                 // "Autoprogressing..."
    int clickNextX = 60;                    // "Click 'Next' to proceed."
    const char16_t* completeDoAll = u"Exercise Complete.";  // right answer to the last question in do-all mode
    Color shownColor = look::kFeedbackNote;
    const char16_t* shownLast = u"All hanzi have been completed.";
};

struct ExerciseLayout {
    const char16_t* heading = nullptr;  // drawn at (13, 6); null: none
    Rect hanziDisplay{};                // empty: none
    Rect panel{};                       // empty: the answer area is a direct child of the exercise window
    Rect answerArea{};                  // in the panel's window, or in the exercise window without a panel
    Rect feedback{};
    Rect counter{};
    Point answerButton{}, nextButton{}, closeButton{};
};

struct ExerciseDefinition {
    ExerciseType type = ExerciseNone;  // also the ScoreRecord slot and names its autoprogress setting
    const char* windowClass = "";
    const char* answerAreaClass = "";
    const char* feedbackClass = "";
    Cursor answerAreaCursor = Cursor::Hand;
    // The answer area is a window of the frame (its paint copies answerSurface);
    // false when the exercise brings its own (the stroke-order view).
    bool hasAnswerArea = true;
    // The stylus in the answer area, in its coordinates (each may be null).
    void (*stylusDown)(ExerciseFrame& frame, Point p) = nullptr;
    void (*stylusMove)(ExerciseFrame& frame, Point p) = nullptr;
    void (*stylusUp)(ExerciseFrame& frame, Point p) = nullptr;
    ExerciseLayout layout;
    int swapsPerQuestion = 3;  // the shuffle makes this many swaps per question
    // Which Learning List characters are asked.
    bool (*askable)(std::int32_t id, const ScoreRecord& scores) = nullptr;
    const char16_t* nothingLeftMessage = u"";
    int extraSettingSlots[2] = {-1, -1};  // loaded at opening, saved at closing (settings::kNoSlot: none)
    const char16_t* answerDescription = u"";
    const char16_t* nextDescription = u"Click to proceed to next Kanji";
    const char16_t* closeDescription = u"Click to close this exercise";
    FeedbackTexts feedback;
    // A right answer with autoprogress on disables Next until the timer moves on.
    bool disableNextOnAutoprogress = true;
    // Presenting a question enables Next (the grid search leaves it as it is).
    bool enableNextOnPresent = true;
    // The last exercise of the sequence (the grid search) resets the open
    // exercise before the sequence ends; the others leave that to the next.
    bool lastOfSequence = false;
    // The question set is built before any window is made (the grid search):
    // with nothing to ask, no window is ever created.
    bool questionSetFirst = false;

    // Hooks of the exercise (each may be null).
    void (*clearRunState)(ExerciseFrame& frame) = nullptr;      // opening, before the windows
    void (*createExtras)(ExerciseFrame& frame) = nullptr;       // after the frame's controls
    void (*prepareQuestion)(ExerciseFrame& frame) = nullptr;    // presenting: draw up and render the answer area
    void (*renderAnswerArea)(ExerciseFrame& frame) = nullptr;   // after a pick or Answer
    void (*lockAnswerInput)(ExerciseFrame& frame) = nullptr;    // with Answer disabled after a right pick or Answer
    void (*rightAnswer)(ExerciseFrame& frame) = nullptr;        // after the sound of a right answer
    void (*answerShown)(ExerciseFrame& frame) = nullptr;        // after Answer has shown the answer
    // The exercise's own keys, before the frame's (Space or Enter press the
    // shown Answer or Next, Escape presses Close); true when it used the key.
    // The target is the control with the focus, or the exercise window.
    bool (*keyDown)(ExerciseFrame& frame, Window target, int key, int modifiers) = nullptr;
    void (*renderFeedback)(ExerciseFrame& frame) = nullptr;     // replaces the frame's feedback line
    void (*destroyExtras)(ExerciseFrame& frame) = nullptr;      // closing, before the frame's controls
};

// The frame's own controls. Closing assigns an empty set, which destroys them
// in this order.
struct ExerciseControls {
    Owned<SkinButton> closeButton;
    Owned<SkinButton> nextButton;
    Owned<SkinButton> answerButton;
    Owned<RoundPanel> panel;
    Owned<HanziDisplay> hanziDisplay;
    Owned<ExerciseCounter> counter;
};

struct ExerciseFrame {
    const ExerciseDefinition* definition = nullptr;
    void* exercise = nullptr;  // the module's own state, for its window procedures

    int doAll = 0;
    int autoprogress = 0;
    int extraSettings[2] = {0, 0};
    std::vector<std::int32_t> questionSet;
    int questionCount = 0;
    int questionIndex = 0;
    std::int32_t currentId = 0;
    CharacterRecord current{};  // copy of the asked character's record
    int firstTry = 1;
    int feedbackState = FeedbackPrompt;

    Window window = Window::None;
    Window answerArea = Window::None;
    Window feedbackWindow = Window::None;
    Surface* answerSurface = nullptr;
    Surface* feedbackSurface = nullptr;
    ExerciseControls controls;
};

// The frame of the exercise that is open now, or null.
ExerciseFrame* activeFrame();

// Entry points of every exercise module.
void openExercise(ExerciseFrame& frame, const ExerciseDefinition& definition, int doAll);
// Opens an exercise whose module state holds its frame as `frame`; the frame
// points back at that state for the module's window procedures.
template <class ModuleState>
void openExerciseOf(ModuleState& state, const ExerciseDefinition& definition, int doAll) {
    state.frame.exercise = &state;
    openExercise(state.frame, definition, doAll);
}
// The main window's "Autoprogress this exercise": used from the next right answer on.
void setExerciseAutoprogress(ExerciseFrame& frame, int on);

// Used by the exercises' answer areas.
void judge(ExerciseFrame& frame, int correct);
void showAnswer(ExerciseFrame& frame);
void nextQuestion(ExerciseFrame& frame);
void closeExercise(ExerciseFrame& frame);
void renderFeedback(ExerciseFrame& frame);
// Moves to the next question 1500 ms from now (a timer on the feedback line,
// named by its handle; Next and Close stop it).
void startAutoprogress(ExerciseFrame& frame);
bool isLastQuestion(const ExerciseFrame& frame);

// Space or Enter: presses Answer while it is enabled, else Next (the button
// the learner would press now); false when neither can be pressed.
bool pressShownButton(ExerciseFrame& frame);

// The main window's rectangle and handle (the owner of every exercise).
Window exerciseOwner();

// The parts every exercise window is made of, for an exercise's own extras
// (the tones' "Enter Answer", the grid's details pane).
// A skinned button with the exercises' caption height, no press action and
// no tag.
Owned<SkinButton> makeExerciseButton(Window parent, Point at, const char16_t* caption, const char16_t* description,
                                     ButtonAction clickAction);
// A visible child window at r of the parent with an off-screen surface of its
// own size; its user value is the frame, so its procedure finds the exercise.
Window makeSurfaceWindow(const char* className, Window parent, const Rect& r, ExerciseFrame& frame,
                         Surface*& surface);
