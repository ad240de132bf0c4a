#pragma once
// The answer area shared by the two multiple-choice exercises (meanings and
// pinyin): five rows with bullets, one of them right; texts too long for
// their row are shortened with ".." and get a small arrow that opens a
// yellow note with the whole text. A pick is a stylus press on a row lifted
// without leaving the rows; dragging along them moves the highlight.
#include <cstdint>
#include <string>

#include "exercises/choice_drawing.h"
#include "exercises/exercise_frame.h"

enum class ChoiceKind { Meaning, Pinyin };

constexpr int kChoiceRows = 5;
constexpr int kRowHeight = 18;
constexpr int kArrowNone = 255;
constexpr int kArrowAfterNote = -255;  // a note was closed by a tap whose lift is still to come

struct ChoiceExercise {
    ExerciseFrame frame;
    ChoiceKind kind = ChoiceKind::Meaning;
    const char* noteClass = "";

    std::int32_t distractorIds[choice_drawing::kDistractorCount] = {};
    std::u16string distractorText[choice_drawing::kDistractorCount];
    std::u16string rightText;
    int correctPos = 0;  // the row of the right text
    int shortened[kChoiceRows] = {};
    Rect arrowRect[kChoiceRows] = {};
    int highlighted = -1;      // row under the stylus during a pick
    int rowPressed = 0;        // the stylus is down on the rows
    int arrowMark = kArrowNone;  // 1..5: the arrow of row mark - 1 is pressed
    Window note = Window::None;
    int noteRow = 0;

    Surface* bullets = nullptr;  // four 17 x 16 cells
    Surface* arrows = nullptr;   // 9 x 8 cells: normal at x 18, pressed at x 27
};

// The constants and hooks both multiple-choice exercises share.
struct ChoiceNames {
    ExerciseType type;
    const char* windowClass;
    const char* answerAreaClass;
    const char* feedbackClass;
    const char16_t* heading;
};
ExerciseDefinition makeChoiceDefinition(const ChoiceNames& names);
ChoiceExercise makeChoiceExercise(ChoiceKind kind, const char* noteClass);

// The text shown on a row (r = 0..4).
const std::u16string& rowText(const ChoiceExercise& exercise, int row);
