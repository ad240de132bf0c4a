/*
 * Paints the panel from a copy of one character's record kept in ReviewDetails.
 * createReviewDetails ties that struct to a child window; showDetails fills the copy and marks the
 * window for repainting; the Paint message then fetches the struct back from the window and hands
 * it to drawDetails. A tap goes from the window procedure to the speech helper, along with the
 * area of the readings.
 */
#include "browse/review_details.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "data/radical_table.h"
#include "platform/text.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/drawing/text_to_fit.h"
#include "widgets/lists/list_view.h"
#include "widgets/look.h"
#include "widgets/speak_readings.h"
#include "widgets/widget_handle.h"

namespace {

constexpr char kDetailsClass[] = "ReviewMeaningDisplayWindow";
constexpr int kWidth = 115;
constexpr int kHeight = 270;
constexpr int kPanelStyle = 1;
// The label "Pronunciation:" and the panel of the readings below it.
constexpr Rect kPronunciation{0, 84, kWidth, 150};

void drawDetails(const ReviewDetails& details, Surface* s);

std::intptr_t detailsProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    switch (msg) {
        case Msg::Paint: {
            // Null until attachWidget has run, so a paint during the window's creation draws
            // nothing; beginPaint and endPaint still run as a pair.
            ReviewDetails* details = widgetOf<ReviewDetails>(window);
            PaintInfo paint = beginPaint(window);
            if (details && details->shown) drawDetails(*details, paint.surface);
            endPaint(window);
            return 0;
        }
        case Msg::StylusDown:
            if (ReviewDetails* details = widgetOf<ReviewDetails>(window))
                speakReadingsOnTap(details->record, unpackPoint(b), kPronunciation);
            return 0;
        case Msg::StylusUp:
        case Msg::StylusMove:
            return 0;
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

// The longest 32-bit value, -2147483648, takes 11 characters and a terminator, so 16 are enough.
// The digits are ASCII, so each char widens to one UTF-16 unit unchanged.
std::u16string number(int value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value);
    return std::u16string(digits, digits + std::char_traits<char>::length(digits));
}

void drawWrapped(Surface* s, std::u16string_view text, Rect box) {
    drawFormattedText(s, text, box, TextWordBreak);
}

// Draws with a font made for the purpose and deleted afterwards.
template <typename Draw>
void withFont(Surface* s, text::Font* font, Color colour, Draw draw) {
    // Lives until the function returns, so the font stays selected while draw runs.
    SelectedFont selected(s, font);
    setTextColor(s, colour);
    draw();
}

// Drawn straight into the window's own pixels on every paint: after a
// change of the display's scale the panel is drawn afresh at the new scale,
// never shown resampled.
void drawDetails(const ReviewDetails& details, Surface* s) {
    const CharacterRecord& r = details.record;
    setBackgroundMode(s, BackgroundMode::Transparent);
    // The stripes fill the whole window and would cover anything drawn earlier, so they come
    // before the panels and texts.
    drawStripes(s, 0, 0, kWidth, kHeight, 1);
    drawPanel(s, 0, 20, kWidth, 60, kPanelStyle);
    drawLabel(s, 3, 84, u"Pronunciation:", 11, LabelTahomaBold, 1);
    drawPanel(s, 0, 100, kWidth, 50, kPanelStyle);
    drawLabel(s, 3, 154, u"Strokes/Radical:", 11, LabelTahomaBold, 1);
    drawPanel(s, 0, 170, kWidth, 100, kPanelStyle);
    setBackgroundMode(s, BackgroundMode::Transparent);

    // A meaning of four lines and more is drawn smaller so that it is read whole.
    setTextColor(s, look::kDetailsValue);
    // The limit kMeaningUnits - 1 leaves out the field's last unit, which readCharacter sets to 0.
    drawWrappedToFit(s, storedText(r.meaning, r.meaningLength, kMeaningUnits - 1), Rect{8, 25, 99, 70}, "Arial", 12,
                     700);
    withFont(s, createControlFont("Arial", 12, 700), look::kDetailsValue, [&] {
        drawWrapped(s, storedText(r.pinyin, r.pinyinLength, kPinyinUnits - 1), Rect{8, 105, 99, 140});
    });
    withFont(s, createControlFont("Arial", 11, 700), look::kDetailsValue, [&] {
        textOut(s, 91, 176, number(r.strokeCount));
        textOut(s, 91, 192, number(r.radicalNumber));
    });
    const RadicalRecord& radical = radicals::radicalRecord(r.radicalNumber);
    withFont(s, createHanziListFont(11), look::kDetailsValue, [&] {
        // A radical with a variant is shown in that form; the other form is used only when
        // variantLength is 0.
        const std::u16string_view form = radical.variantLength != 0
                                             ? storedText(radical.variant, radical.variantLength, 10)
                                             : storedText(radical.form, radical.formLength, 3);
        textOut(s, 52, 208, form);
    });
    withFont(s, createControlFont("Arial", 11, 400), look::kDetailsValue, [&] {
        const std::u16string meaning = fieldText(radical.meaning, 50);
        // The box starts without height, top and bottom both 234. The call with TextCalcRect only
        // measures, moving the bottom down to fit the wrapped text; the second call draws into the
        // grown box.
        Rect box{10, 234, 10 + 101, 234};
        drawFormattedText(s, meaning, box, TextWordBreak | TextCalcRect);
        drawWrapped(s, meaning, box);
    });
    withFont(s, createControlFont("Arial", 11, 400), look::kDetailsLabel, [&] {
        textOut(s, 8, 176, u"Num. of Strokes:");
        textOut(s, 8, 192, u"Radical Number:");
        textOut(s, 8, 206, u"Radical:");
        textOut(s, 8, 220, u"Radical Meaning:");
    });
}

}  // namespace

// details must stay at the same address until destroyReviewDetails, since the window finds it
// through attachWidget.
void createReviewDetails(ReviewDetails& details, Window parent, int x, int y) {
    registerWindowClass(WindowClass{kDetailsClass, detailsProc, Cursor::Arrow, 0, false, 0});
    details.shown = false;
    details.window = createWindow(kDetailsClass, u"", StyleChild | StyleVisible, x, y, kWidth, kHeight, parent);
    attachWidget(details.window, details);
}

void destroyReviewDetails(ReviewDetails& details) {
    destroyWidgetWindow<ReviewDetails>(details.window);
    details.shown = false;
}

void showDetails(ReviewDetails& details, const CharacterRecord& record) {
    // A copy, so a repaint still shows this character after the caller's record has changed.
    details.record = record;
    details.shown = true;
    invalidateWindow(details.window);
    speakReadingsIfOn(record);
}
