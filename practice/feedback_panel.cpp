/*
 * Keeps the feedback lines in a ring and paints the panel from them. addFeedbackLine writes the
 * slot after the newest, and feedbackLineIndex turns an age into a slot, so drawing can walk from
 * newest to oldest without moving any text. drawFeedbackPage paints the background first, then
 * hands over to one of two page painters; the practice painter asks feedbackColour for a colour
 * that gets closer to the background with age. Drawing only reads the ring.
 */
#include "practice/feedback_panel.h"

#include <string_view>

#include "platform/text.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/look.h"

namespace {

// Weights of the older lines, second newest first.
constexpr int kFadeWeights[kFeedbackLines - 1] = {171, 129, 87, 45, 3};
// Indexed by age - 1, in step with the weights above; the newest line is placed separately at y
// 21.
constexpr int kOlderLineY[kFeedbackLines - 1] = {33, 44, 55, 66, 77};

constexpr const char16_t* kInstructions =
    u"Trace out the hanzi strokes with the mouse. Be sure to draw each stroke in the correct direction and start "
    u"each stroke in the correct order.";
constexpr const char16_t* kHelp =
    u"\u2022 'Stroke' displays stroke orders and directions.\n\u2022 'Animate' starts stroke animation.\n\u2022 "
    u"'Practice': trace out strokes in correct order and direction with stylus.";

// The two fonts that are not plain control fonts: an underlined title and the
// hanzi itself.
text::Font* makeFont(const char* face, int height, int weight, bool underline, int charset) {
    text::FontDescription d;
    d.face = face;
    d.height = height;
    d.weight = weight;
    d.underline = underline;
    d.charset = charset;
    d.antialiased = true;
    return text::createFont(d);
}

// Draws with a font made for the purpose and deleted again.
void textIn(Surface* surface, text::Font* font, Color colour, int x, int y, std::u16string_view line) {
    SelectedFont selected(surface, font);
    setTextColor(surface, colour);
    textOut(surface, x, y, line);
}

void wrappedIn(Surface* surface, text::Font* font, Color colour, Rect box, std::u16string_view paragraph) {
    SelectedFont selected(surface, font);
    setTextColor(surface, colour);
    drawFormattedText(surface, paragraph, box, TextLeft | TextTop | TextWordBreak);
}

// Channel-wise background + floor((colour - background) * weight / 256).
int fadeChannel(int colour, int background, int weight) {
    int scaled = (colour - background) * weight;
    // Division truncates toward zero, so negative values are rounded away from it by hand to get a
    // floor. With colour 0, background 100 and weight 171, scaled is -17100 and step is -67,
    // giving 33; plain division would give 34.
    int step = scaled >= 0 ? scaled / 256 : -((-scaled + 255) / 256);
    return background + step;
}

bool drawPracticePage(Surface* surface, const FeedbackPage& page) {
    textIn(surface, createControlFont("Arial", 11, 700), look::kPracticeFeedbackTitle, 8, 3, u"Practice Feedback");
    {
        SavedSelections saved(surface);
        selectPen(surface, solidPen(1, look::kPracticeFeedbackRule));
        moveTo(surface, 10, 19);
        lineTo(surface, 209, 19);
    }

    // Dereferenced unchecked: drawFeedbackPage comes here only when the pointer is set.
    const FeedbackLines& lines = *page.lines;
    if (lines.count == 0) {
        if (page.showInstructions)
            wrappedIn(surface, createControlFont("Arial", 10, 400), look::kPracticeInstructions, Rect{8, 22, 199, 84},
                      kInstructions);
        // Returned even when the instructions are switched off; the result depends on the empty
        // ring alone.
        return true;
    }
    int newest = feedbackLineIndex(lines, 0);
    textIn(surface, createControlFont("Arial", 10, 700), feedbackColour(lines.kind[newest], 256), 10, 21,
           lines.text[newest]);
    // Starts at 1 because the newest line is already drawn. A count of at most 6 keeps age - 1
    // within the five entries of both tables.
    for (int age = 1; age < lines.count; ++age) {
        int i = feedbackLineIndex(lines, age);
        textIn(surface, createControlFont("Arial", 10, 400), feedbackColour(lines.kind[i], kFadeWeights[age - 1]), 10,
               kOlderLineY[age - 1], lines.text[i]);
    }
    return false;
}

void drawHanziPage(Surface* surface, const FeedbackPage& page) {
    textIn(surface, makeFont("Arial", 11, 700, true, text::WesternCharset), look::kPracticeFeedbackTitle, 8, 6,
           u"Current Hanzi:");
    char16_t hanzi[2] = {page.hanzi, 0};
    // A zero hanzi gives an empty view, so no character is drawn after the title.
    textIn(surface, makeFont("simsun", 18, 700, false, text::Big5Charset), look::kPracticeHanzi, 90, 3,
           std::u16string_view(hanzi, page.hanzi ? 1 : 0));
    wrappedIn(surface, createControlFont("Arial", 9, 400), look::kPracticeHelp, Rect{12, 25, 195, 84}, kHelp);
}

}  // namespace

void addFeedbackLine(FeedbackLines& lines, const char16_t* text, int kind) {
    lines.count = lines.count + 1 > kFeedbackLines ? kFeedbackLines : lines.count + 1;
    // The initial -1 steps to slot 0, and slot 5 wraps back to 0.
    lines.newest = lines.newest + 1 > kFeedbackLines - 1 ? 0 : lines.newest + 1;
    char16_t* line = lines.text[lines.newest];
    std::size_t n = 0;
    // Null text stores an empty line; longer text stops at 99 units, leaving room for the
    // terminator.
    while (text && text[n] && n + 1 < kFeedbackLineUnits) {
        line[n] = text[n];
        ++n;
    }
    line[n] = 0;
    lines.kind[lines.newest] = kind;
}

int feedbackLineIndex(const FeedbackLines& lines, int age) {
    int newest = lines.newest < 0 ? 0 : lines.newest;
    // The remainder of a negative number is negative, hence the second wrap: newest 1 and age 3
    // give -2, then 4.
    return ((newest - age) % kFeedbackLines + kFeedbackLines) % kFeedbackLines;
}

Color feedbackColour(int kind, int weight) {
    // A kind outside 0 to 3 takes the colour of kind 0.
    Color colour = look::kPracticeFeedbackKinds[kind >= 0 && kind <= 3 ? kind : 0];
    if (weight >= 256) return colour;
    Color faded = 0;
    for (int shift : {16, 8, 0}) {
        int c = int((colour >> shift) & 0xFF), b = int((look::kPracticeFeedbackFade >> shift) & 0xFF);
        faded |= Color(fadeChannel(c, b, weight)) << shift;
    }
    return faded;
}

bool drawFeedbackPage(Surface* surface, const FeedbackPage& page) {
    drawPanel(surface, kFeedbackPanelWidth, kFeedbackPanelHeight, 1);
    setBackgroundMode(surface, BackgroundMode::Transparent);
    bool mustRepaint = false;
    // Practice mode without a ring falls back to the hanzi page.
    if (page.practiceMode && page.lines)
        mustRepaint = drawPracticePage(surface, page);
    else
        drawHanziPage(surface, page);
    return mustRepaint;
}
