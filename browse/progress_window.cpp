/*
 * Draws the learner's figures once, at opening, onto an off-screen surface as large as the main
 * window, and answers each paint message by copying that surface. The figures therefore stay as
 * they were at opening until the window is closed and opened again. One shared state holds the
 * window, the surface and the Close button, and a window of None means closed. The parts are freed
 * either by closing or by the Destroy message when the main window goes first; whichever comes
 * first sets the window to None, so the other finds nothing left to do.
 */
#include "browse/progress_window.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/character_database.h"
#include "data/review_progress.h"
#include "platform/calendar.h"
#include "widgets/controls/skin_button.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/lists/list_view.h"
#include "widgets/look.h"
#include "widgets/widget_handle.h"
#include "widgets/window_host.h"
#include "widgets/window_keys.h"

namespace {

constexpr char kWindowClass[] = "ProgressWindow";
constexpr int kPanelStyle = 1;
// Where each part lies (client coordinates).
constexpr Rect kFigures{8, 20, 232, 78};
// Each chart's title is drawn 16 above its box, so that strip must stay free: this title starts at
// 82, below the figures' end at 78, and the next one at 166, below 162.
constexpr Rect kWeeks{8, 98, 232, 162};
constexpr Rect kDays{8, 182, 232, 232};
constexpr Point kLapsesAt{70, 238};
constexpr Point kCloseAt{8, 241};

struct State {
    Window window = Window::None;
    Surface* surface = nullptr;
    Owned<SkinButton> close;
};

State gProgress;

// Widens each char to one UTF-16 unit, which is right for ASCII only; number() passes nothing but
// digits and a minus sign.
std::u16string text(const char* s) { return std::u16string(s, s + std::char_traits<char>::length(s)); }

std::u16string number(int value) {
    // The longest 32-bit value, -2147483648, takes 11 characters and the terminator.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value);
    return text(digits);
}

// The font stays selected while draw runs, so a textExtent inside the callback measures with the
// face that textOut uses.
void withFont(Surface* s, int height, int weight, Color colour, auto draw) {
    SelectedFont font(s, createControlFont("Arial", height, weight));
    setTextColor(s, colour);
    draw();
}

// A label in grey and its figure in blue right behind it.
void figure(Surface* s, int x, int y, const char16_t* label, const std::u16string& value) {
    int width = 0;
    withFont(s, 11, 400, look::kProgressLabel, [&] {
        textOut(s, x, y, label);
        // Measured under the label's regular font; the bold font of the value would give another
        // width and shift the gap of 4.
        width = textExtent(s, label).cx;
    });
    withFont(s, 11, 700, look::kProgressValue, [&] { textOut(s, x + width + 4, y, value); });
}

void drawFigures(Surface* s, const review::ProgressFigures& f) {
    drawPanel(s, kFigures.left, kFigures.top, rectWidth(kFigures), rectHeight(kFigures), kPanelStyle);
    // Two columns, at x 14 and 124, with rows 13 apart from y 24; the fourth row starts at 63,
    // inside the box that ends at 78.
    const int x1 = kFigures.left + 6, x2 = kFigures.left + 116, y = kFigures.top + 4;
    figure(s, x1, y, u"Completed:", number(f.completed));
    figure(s, x2, y, u"On the list:", number(f.onList));
    figure(s, x1, y + 13, u"Due today:", number(f.dueToday));
    figure(s, x2, y + 13, u"Next 7 days:", number(f.dueThisWeek));
    std::u16string recalled = u"none yet";
    // Without returns there is no percentage, and the division below would be by zero.
    if (f.returns > 0) {
        // Adding half the divisor rounds to the nearest whole percent: 2 of 3 gives (200 + 1) / 3
        // = 67, and 1 of 8 gives (100 + 4) / 8 = 13.
        const int percent = (f.recalled * 100 + f.returns / 2) / f.returns;
        recalled = number(percent) + u"% (" + number(f.recalled) + u" of " + number(f.returns) + u")";
    }
    figure(s, x1, y + 26, u"Recalled at review:", recalled);
    figure(s, x1, y + 39, u"Completed in all:", number(f.totalByWeek.back()));
}

void fillBar(Surface* s, int left, int bottom, int width, int height, Color colour) {
    // Bars grow upwards from bottom. A height of 0 leaves the slot empty, which also happens to a
    // small count beside a very large one, as the callers' division rounds down.
    if (height > 0) fillRect(s, Rect{left, bottom - height, left + width, bottom}, colour);
}

// A chart's frame: the panel, its base line; returns the plot area.
Rect chartFrame(Surface* s, const Rect& box) {
    drawPanel(s, box.left, box.top, rectWidth(box), rectHeight(box), kPanelStyle);
    // The 16 at the top keep the caption line clear of the bars. The base line lies at
    // plot.bottom, directly under the lowest row a bar fills.
    Rect plot{box.left + 6, box.top + 16, box.right - 6, box.bottom - 5};
    fillRect(s, Rect{plot.left, plot.bottom, plot.right, plot.bottom + 1}, look::kProgressAxis);
    return plot;
}

void drawWeeks(Surface* s, const review::ProgressFigures& f) {
    drawLabel(s, 3, kWeeks.top - 16, u"Completed per week:", 11, LabelTahomaBold, 1);
    const Rect plot = chartFrame(s, kWeeks);
    // The plot is 212 wide, so twelve weeks get slots of 17 with bars of 13; the 8 left over stay
    // blank at the right.
    const int slot = rectWidth(plot) / review::kChartWeeks;
    // The fullest week fills the plot's height of 43, and with a most of 4 a week of 3 gets 3 * 43
    // / 4 = 32. At least 1, so that weeks without completions do not divide by zero.
    const int most = std::max(1, *std::max_element(f.completedPerWeek.begin(), f.completedPerWeek.end()));
    // A running total is largest at its end, so scaling by the last entry keeps the earlier points
    // inside the plot.
    const int total = std::max(1, f.totalByWeek.back());
    const int height = rectHeight(plot);
    for (int w = 0; w < review::kChartWeeks; ++w) {
        const int left = plot.left + w * slot + 2;
        fillBar(s, left, plot.bottom, slot - 4, f.completedPerWeek[std::size_t(w)] * height / most, look::kProgressBar);
    }
    // The running total over the bars, on its own scale.
    selectPen(s, solidPen(1, look::kProgressTotal));
    for (int w = 0; w < review::kChartWeeks; ++w) {
        const int x = plot.left + w * slot + slot / 2;
        // Scaled by height - 1 so that both ends stay inside the plot: a total of 0 lies at 156,
        // just above the base line, and the full total at 156 - 42 = 114, the plot's top.
        const int y = plot.bottom - 1 - f.totalByWeek[std::size_t(w)] * (height - 1) / total;
        if (w == 0) moveTo(s, x, y);
        else lineTo(s, x, y);
        fillRect(s, Rect{x - 1, y - 1, x + 2, y + 2}, look::kProgressTotal);
    }
    // Takes the total's pen out of the surface before anything else is drawn.
    selectPen(s, stockPen(StockPen::Black));
    withFont(s, 10, 400, look::kProgressLabel, [&] {
        textOut(s, kWeeks.left + 6, kWeeks.top + 3, u"this week " + number(f.completedPerWeek.back()));
        const std::u16string right = u"total " + number(f.totalByWeek.back());
        // The caption's own width is subtracted, so it ends 6 before the box's right edge whatever
        // the number of digits.
        textOut(s, kWeeks.right - 6 - textExtent(s, right).cx, kWeeks.top + 3, right);
    });
}

void drawDays(Surface* s, const review::ProgressFigures& f) {
    drawLabel(s, 3, kDays.top - 16, u"Coming due, next 14 days:", 11, LabelTahomaBold, 1);
    const Rect plot = chartFrame(s, kDays);
    const int slot = rectWidth(plot) / review::kChartDays;
    const int busiest = *std::max_element(f.dueOnDay.begin(), f.dueOnDay.end());
    // Kept apart from busiest: the divisor must not be 0, while the caption still has to say 0
    // when nothing is due.
    const int most = std::max(1, busiest);
    for (int d = 0; d < review::kChartDays; ++d) {
        const int left = plot.left + d * slot + 2;
        fillBar(s, left, plot.bottom, slot - 4, f.dueOnDay[std::size_t(d)] * rectHeight(plot) / most,
                d == 0 ? look::kProgressBarToday : look::kProgressBar);
    }
    withFont(s, 10, 400, look::kProgressLabel, [&] {
        textOut(s, kDays.left + 6, kDays.top + 3, u"today " + number(f.dueOnDay[0]));
        const std::u16string right = u"most in a day " + number(busiest);
        textOut(s, kDays.right - 6 - textExtent(s, right).cx, kDays.top + 3, right);
    });
}

void drawLapses(Surface* s, const review::ProgressFigures& f) {
    withFont(s, 10, 400, look::kProgressLabel, [&] { textOut(s, kLapsesAt.x, kLapsesAt.y, u"Most often forgotten:"); });
    if (f.mostLapsed.empty()) {
        withFont(s, 11, 400, look::kProgressEmpty, [&] { textOut(s, kLapsesAt.x, kLapsesAt.y + 13, u"none"); });
        return;
    }
    int x = kLapsesAt.x;
    text::Font* hanziFont = createHanziListFont(14);  // the list's bold hanzi face, made once for the row
    for (const review::LapsedCharacter& c : f.mostLapsed) {
        const char16_t hanzi = char16_t(chars::readCharacter(c.id)->character);
        {
            // The block ends before the count is drawn and puts the earlier font back, so
            // hanziFont is no longer selected when it is deleted after the loop.
            SavedSelections saved(s);
            selectFont(s, hanziFont);
            setTextColor(s, look::kProgressValue);
            textOut(s, x, kLapsesAt.y + 11, std::u16string(1, hanzi));
        }
        withFont(s, 10, 400, look::kProgressLabel, [&] { textOut(s, x + 15, kLapsesAt.y + 14, number(c.lapses)); });
        x += 32;
    }
    text::deleteFont(hanziFont);
}

void drawProgress(Surface* s) {
    // Read once and handed to all four parts, so their numbers agree with each other.
    const review::ProgressFigures f = review::progressFigures(calendar::today());
    drawStripes(s, 0, 0, surfaceWidth(s), surfaceHeight(s), 1);
    // Lets the stripes and panels show through behind the texts.
    setBackgroundMode(s, BackgroundMode::Transparent);
    drawLabel(s, 3, 2, u"Progress:", 11, LabelTahomaBold, 1);
    drawFigures(s, f);
    drawWeeks(s, f);
    drawDays(s, f);
    drawLapses(s, f);
}

void onClose() { closeProgressWindow(); }

// Escape and Enter press Close, the window's one button.
void pressClose() {
    if (gProgress.close) pressByKey(*gProgress.close);
}

std::intptr_t windowProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    switch (msg) {
        case Msg::Paint:
            paintFromSurface(window, gProgress.surface);
            return 0;
        case Msg::Destroy:
            // The main window went away with this one open (the program ends).
            if (gProgress.window == window) {
                // closeProgressWindow clears this field before it destroys the window, so on that
                // path the test above fails and nothing is freed twice.
                gProgress.window = Window::None;
                gProgress.close.reset();
                deleteSurface(gProgress.surface);
                gProgress.surface = nullptr;
            }
            return 0;
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

}  // namespace

void openProgressWindow() {
    if (gProgress.window != Window::None) return;
    registerWindowClass(WindowClass{kWindowClass, windowProc, Cursor::Arrow, 0, false, 0});
    const Window owner = host::mainWindow();
    const Rect r = windowRect(owner);
    gProgress.window = createWindow(kWindowClass, u"", StylePopup, r.left, r.top, rectWidth(r), rectHeight(r), owner);
    gProgress.surface = createSurface(rectWidth(r), rectHeight(r));
    // Drawn before the window is shown, so its first paint already finds the finished picture.
    drawProgress(gProgress.surface);
    gProgress.close = createOwned<SkinButton>(
        gProgress.window,
        SkinButtonOptions{.x = kCloseAt.x, .y = kCloseAt.y, .caption = u"Close", .onClick = onClose, .description = u""});
    setWindowKeys(gProgress.window, WindowKeys{.escape = pressClose, .enter = pressClose});
    showWindow(gProgress.window, true);
    setFocus(gProgress.window);
}

void closeProgressWindow() {
    if (gProgress.window == Window::None) return;
    const Window window = gProgress.window;
    // Cleared first, so a second call during the teardown returns at once and the Destroy message
    // leaves the parts to this function.
    gProgress.window = Window::None;
    // Hidden while the surface still exists, since painting copies from it.
    showWindow(window, false);
    gProgress.close.reset();
    deleteSurface(gProgress.surface);
    gProgress.surface = nullptr;
    destroyWindow(window);
}

bool isProgressWindowOpen() { return gProgress.window != Window::None; }
