/*
 * Shows two numbers in a framed box. render draws captions and numbers on the `face` surface, and
 * the window's paint handler merely copies that surface, so a change of number takes a render and
 * then an invalidation, as in setCurrent. The frame is a separate FrameBox around the inner
 * window.
 */
#include "widgets/controls/exercise_counter.h"

#include <string>

#include "widgets/drawing/drawing_helpers.h"
#include "widgets/look.h"
#include "widgets/widget_handle.h"

namespace {

constexpr char kCounterClass[] = "ExerciseCounterClassWndClass";
constexpr int kNumberX = 146;

// Decimal digits and the minus sign are ASCII, so each char widens to one UTF-16 unit.
std::u16string decimal(int n) {
    std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

void render(ExerciseCounter& c) {
    Surface* s = c.face;
    // The stripes cover the previous numbers, which the transparent text would otherwise be drawn
    // over.
    drawStripes(s, 0, 0, c.innerWidth, c.innerHeight, 1);
    SelectedFont font(s, createControlFont("Tahoma", 11, 700));
    setBackgroundMode(s, BackgroundMode::Transparent);
    setTextColor(s, look::kCounterCaption);
    textOut(s, 4, 0, u"Number of Hanzi in List:");
    textOut(s, 4, 14, u"Current Word Number:");
    setTextColor(s, look::kNavy);
    textOut(s, kNumberX, 0, decimal(c.total));
    textOut(s, kNumberX, 14, decimal(c.current));
}

std::intptr_t counterProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    const ExerciseCounter* counter = widgetOf<const ExerciseCounter>(window);
    if (msg == Msg::Paint && counter) {
        PaintInfo paint = beginPaint(window);
        blit(paint.surface, 0, 0, counter->innerWidth, counter->innerHeight, counter->face, 0, 0);
        endPaint(window);
        return 0;
    }
    return defaultWindowProc(window, msg, a, b);
}

}  // namespace

void setUpCounterClass() {
    registerWindowClass(WindowClass{kCounterClass, counterProc, Cursor::Arrow, 0, false, 0});
}

void create(ExerciseCounter& counter, Window parent, int x, int y, int width, int height, int total, int spareValue) {
    counter.total = total;
    counter.current = 1;
    counter.spareValue = spareValue;
    // The margins are 6 at each side and 8 above and below: a 200 x 50 box has a 188 x 34 inner
    // window.
    counter.innerWidth = width - 12;
    counter.innerHeight = height - 16;
    counter.face = createSurface(width, height);
    counter.window = createWindow(kCounterClass, u"", StyleChild, x + 6, y + 8, counter.innerWidth,
                                  counter.innerHeight, parent);
    attachWidget(counter.window, counter);
    counter.frame = createOwned<FrameBox>(parent, x, y, width, height, nullptr);
    // The window is still hidden here, so its first paint finds the finished face.
    render(counter);
    updateWindow(counter.window);
    showWindow(counter.window, true);
}

void setCurrent(ExerciseCounter& counter, int current) {
    counter.current = current;
    render(counter);
    invalidateWindow(counter.window);
}

void destroy(ExerciseCounter& counter) {
    counter.frame.reset();
    // The window goes before the face, because its paint handler reads that surface.
    destroyWidgetWindow<ExerciseCounter>(counter.window);
    deleteSurface(counter.face);
    counter.face = nullptr;
}
