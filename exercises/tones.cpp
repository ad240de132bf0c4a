#include "exercises/tones.h"

#include <string>
#include <utility>
#include <vector>

#include "exercises/exercise_frame.h"
#include "exercises/spoken_answer.h"
#include "exercises/text_parts.h"
#include "exercises/tone_syllables.h"
#include "widgets/controls/skin_button.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/lists/drop_down_box.h"
#include "widgets/look.h"
#include "widgets/window_keys.h"

namespace PinYinTones {

namespace {

constexpr Point kEnterAnswerAt{124, 163};
constexpr int kSyllableHeight = 20;          // the answer area's font, unless the syllables need a smaller one
constexpr int kSmallestSyllableHeight = 10;
constexpr int kBoxGaps[] = {12, 6};          // after a box, before the next syllable: as laid out, then tighter

struct TonesExercise {
    ExerciseFrame frame;
    std::vector<ToneSyllable> syllables;
    std::vector<Owned<DropDownBox>> toneBoxes;  // one per syllable until Answer, the next question or closing
    Owned<SkinButton> enterAnswer;
    text::Font* font = nullptr;  // Arial bold, selected into the answer area's surface
    int fontHeight = 0;          // its character height: 20 unless this question's syllables need less
};

TonesExercise gExercise;

void doNothing(int, int) {}

void destroyToneBoxes(TonesExercise& ex) { ex.toneBoxes.clear(); }

void createToneBoxes(TonesExercise& ex) {
    for (const ToneSyllable& s : ex.syllables) {
        Owned<DropDownBox> box = createOwned<DropDownBox>(ex.frame.answerArea, s.boxX, s.boxY, kToneBoxWidth,
                                                          kToneBoxHeight, doNothing, 0, 0);
        for (const char16_t* tone : {u"1", u"2", u"3", u"4", u"5"}) addItem(*box, tone);
        // Adding items leaves the face as it was drawn empty at creation.
        invalidateWindow(box->window);
        ex.toneBoxes.push_back(std::move(box));
    }
}

// The syllables without their tone digits; once the answer is shown, each
// digit stands where its box stood.
void render(TonesExercise& ex) {
    Surface* s = ex.frame.answerSurface;
    fillRect(s, Rect{0, 0, surfaceWidth(s), surfaceHeight(s)}, look::kAnswerGround);
    bool shown = ex.frame.feedbackState == FeedbackShown || ex.frame.feedbackState == FeedbackShownLast;
    for (const ToneSyllable& syllable : ex.syllables) {
        setTextColor(s, look::kToneSyllable);
        textOut(s, syllable.x, syllable.y, withoutToneDigit(syllable.text));
        if (shown && !syllable.text.empty()) {
            setTextColor(s, look::kToneDigit);
            textOut(s, syllable.x + syllable.width + 1, syllable.y,
                    std::u16string_view(syllable.text).substr(syllable.text.size() - 1));
        }
    }
    invalidateWindow(ex.frame.answerArea);
}

// "Enter Answer": the boxes' tones against the syllables, in any order.
void onEnterAnswer() {
    TonesExercise& ex = gExercise;
    if (activeFrame() != &ex.frame) return;
    std::vector<int> tones;
    for (const Owned<DropDownBox>& box : ex.toneBoxes) tones.push_back(selection(*box));
    judge(ex.frame, tonesMatch(ex.syllables, tones) ? 1 : 0);
}

// --- Keys -----------------------------------------------------------------------------

// The tone box with the keyboard focus, or -1.
int focusedBox(const TonesExercise& ex, Window target) {
    for (std::size_t i = 0; i < ex.toneBoxes.size(); ++i)
        if (ex.toneBoxes[i] && ex.toneBoxes[i]->window == target) return int(i);
    return -1;
}

// A digit sets the focused box (the first when none has the focus) and moves
// on to the next, so a two-syllable answer is typed as two digits; Enter
// enters the answer. The arrows, Tab and Shift+Tab work in the focused box
// (with none focused they focus the first). Everything else is the frame's.
bool keyDown(ExerciseFrame& frame, Window target, int key, int modifiers) {
    TonesExercise& ex = gExercise;
    if (&frame != &ex.frame || (modifiers & (ModControl | ModAlt))) return false;
    if (key == KeyEnter && ex.enterAnswer && isPressable(*ex.enterAnswer)) {
        pressByKey(*ex.enterAnswer);
        return true;
    }
    if (ex.toneBoxes.empty()) return false;
    const int focused = focusedBox(ex, target);
    const int digit = digitOfKey(key, modifiers);
    if (digit >= 1) {
        if (digit > 5) return true;
        const int box = focused < 0 ? 0 : focused;
        chooseByKey(*ex.toneBoxes[std::size_t(box)], digit - 1);
        if (std::size_t(box + 1) < ex.toneBoxes.size()) focusByKey(*ex.toneBoxes[std::size_t(box + 1)]);
        else focusByKey(*ex.toneBoxes[std::size_t(box)]);
        return true;
    }
    const bool moves = key == KeyTab || key == KeyLeft || key == KeyRight || key == KeyUp || key == KeyDown;
    if (moves && focused < 0) {
        focusByKey(*ex.toneBoxes.front());
        return true;
    }
    return false;
}

// --- Hooks of the frame ------------------------------------------------------------

// Selects the answer area's font at that height, made anew only when the
// height changes.
void useFont(TonesExercise& ex, int height) {
    if (ex.font && ex.fontHeight == height) return;
    text::Font* font = createControlFont("Arial", height, 700);
    selectFont(ex.frame.answerSurface, font);
    text::deleteFont(ex.font);
    ex.font = font;
    ex.fontHeight = height;
}

void measureSyllables(TonesExercise& ex) {
    for (ToneSyllable& syllable : ex.syllables)
        syllable.width = textExtent(ex.frame.answerSurface, withoutToneDigit(syllable.text)).cx;
}

// Every syllable and every box must be seen and reached: the layout of
// lines 30 pixels apart where it fits the answer area; otherwise each line
// takes what fits its width, with tighter gaps and then a smaller font
// until the syllables fit (a character has up to five readings).
void layOutToFit(TonesExercise& ex) {
    const Rect client = clientRect(ex.frame.answerArea);
    for (int height = kSyllableHeight; height >= kSmallestSyllableHeight; --height) {
        useFont(ex, height);
        measureSyllables(ex);
        const ToneArea area{rectWidth(client), rectHeight(client), textMetrics(ex.frame.answerSurface).height};
        if (height == kSyllableHeight) {
            layOutSyllables(ex.syllables);
            if (syllablesFit(ex.syllables, area)) return;
        }
        for (int gap : kBoxGaps)
            if (layOutSyllablesToFit(ex.syllables, area, gap)) return;
    }
}

void createExtras(ExerciseFrame& frame) {
    TonesExercise& ex = gExercise;
    useFont(ex, kSyllableHeight);
    setBackgroundMode(frame.answerSurface, BackgroundMode::Transparent);
    ex.enterAnswer = makeExerciseButton(frame.window, kEnterAnswerAt, u"Enter Answer",
                                        u"Click to submit your tone choices.", onEnterAnswer);
}

void destroyExtras(ExerciseFrame& frame) {
    TonesExercise& ex = gExercise;
    destroyToneBoxes(ex);
    ex.enterAnswer.reset();
    if (frame.answerSurface) selectFont(frame.answerSurface, nullptr);
    text::deleteFont(ex.font);
    ex.font = nullptr;
    ex.fontHeight = 0;
    ex.syllables.clear();
}

void prepareQuestion(ExerciseFrame& frame) {
    TonesExercise& ex = gExercise;
    destroyToneBoxes(ex);
    setEnabled(*ex.enterAnswer, 1);
    ex.syllables = splitSyllables(pinyinOf(frame.current));
    layOutToFit(ex);
    createToneBoxes(ex);
    render(ex);
}

void renderAnswerArea(ExerciseFrame&) {
    TonesExercise& ex = gExercise;
    // Answer takes the boxes away: the digits take their place.
    if (ex.frame.feedbackState == FeedbackShown || ex.frame.feedbackState == FeedbackShownLast)
        destroyToneBoxes(ex);
    render(ex);
}

void lockAnswerInput(ExerciseFrame&) { setEnabled(*gExercise.enterAnswer, 0); }

const ExerciseDefinition kDefinition = [] {
    ExerciseDefinition definition;
    definition.type = ExerciseTones;
    definition.windowClass = "PinYinTonesWindow";
    definition.answerAreaClass = "KUNPRONUNMC_Select";
    definition.feedbackClass = "PinYinTones_Feedback";
    definition.answerAreaCursor = Cursor::Arrow;
    definition.layout.heading = u"Pronunciation Tones Exercises:";
    definition.layout.hanziDisplay = rectFromSize(10, 22, 220, 40);
    definition.layout.panel = rectFromSize(10, 86, 220, 71);
    definition.layout.answerArea = rectFromSize(10, 5, 200, 61);
    definition.layout.feedback = rectFromSize(13, 66, 205, 14);
    definition.layout.counter = rectFromSize(13, 190, 220, 43);
    definition.layout.answerButton = Point{13, 241};
    definition.layout.nextButton = Point{104, 241};
    definition.layout.closeButton = Point{176, 241};
    definition.swapsPerQuestion = 4;
    // Asked until passed, and only with a pinyin text to tone.
    definition.askable = [](std::int32_t id, const ScoreRecord& record) {
        return record.slot[ExerciseTones] != 1 && chars::readCharacter(id)->pinyinLength != 0;
    };
    definition.nothingLeftMessage =
        u"All hanzi in the Learning List have been successfully answered\nin this multiple choice exercise.\n\n"
        u"(You have choosen to exclude all completed characters from\nindividual exercises.)";
    definition.answerDescription = u"Click to show pronunciation for this Hanzi";
    definition.nextDescription = u"Click to proceed to next Hanzi";
    definition.feedback.characterHeight = 11;
    definition.feedback.prompt = u"Select correct pinyin tones...";
    definition.feedback.autoprogressX = 62;
    definition.feedback.clickNextX = 62;
    definition.feedback.completeDoAll = u"Click 'Close' to progress.";
    definition.feedback.shownLast = u"All characters have been completed.";
    definition.createExtras = createExtras;
    definition.prepareQuestion = prepareQuestion;
    definition.renderAnswerArea = renderAnswerArea;
    definition.lockAnswerInput = lockAnswerInput;
    definition.destroyExtras = destroyExtras;
    definition.keyDown = keyDown;
    definition.rightAnswer = speakAnsweredReadings;
    definition.answerShown = speakAnsweredReadings;
    return definition;
}();

}  // namespace

void open(int doAll) { openExerciseOf(gExercise, kDefinition, doAll); }

void setAutoprogress(int on) { setExerciseAutoprogress(gExercise.frame, on); }

}  // namespace PinYinTones
