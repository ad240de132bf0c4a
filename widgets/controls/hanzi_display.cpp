/*
 * Draws one stored string in a large bold font on a panel that fills a child window. The object
 * holds what is shown: create and setText change it, and displayProc finds it again through the
 * window and paints from it. Drawing waits for a paint message, so setText only stores the text
 * and invalidates. The class must be registered before the first create.
 */
#include "widgets/controls/hanzi_display.h"

#include "platform/text.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/look.h"
#include "widgets/widget_handle.h"

namespace {

constexpr char kDisplayClass[] = "UnicodeDisplayClass";

// A text ends at its first 0 unit: the all-zero record of a character the
// database does not have gives the empty text, not a box for code unit 0.
std::u16string shownPart(std::u16string_view text) { return std::u16string(text.substr(0, text.find(u'\0'))); }

void paint(HanziDisplay& d) {
    PaintInfo paintInfo = beginPaint(d.window);
    Surface* s = paintInfo.surface;
    drawPanel(s, 0, 0, d.width, d.height, 1);
    if (d.hasText) {
        text::FontDescription description;
        description.face = "MingLiU";
        description.weight = 700;
        description.charset = text::Big5Charset;
        // A panel 40 high with an inset of 2 asks for a font 38 high. The width plays no part, so
        // a long text is not made smaller.
        description.height = d.height - d.inset;
        SelectedFont font(s, text::createFont(description));
        setTextColor(s, d.colour);
        setBackgroundMode(s, BackgroundMode::Transparent);
        textOut(s, 8, 1, d.text);
    }
    endPaint(d.window);
}

std::intptr_t displayProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    HanziDisplay* d = widgetOf<HanziDisplay>(window);
    // Until attachWidget has tied the object to the window there is nothing to paint from, so such
    // a message takes the default path.
    if (msg == Msg::Paint && d) {
        paint(*d);
        return 0;
    }
    return defaultWindowProc(window, msg, a, b);
}

}  // namespace

void setUpHanziDisplayClass(Window, const BitmapLibrary*) {
    registerWindowClass(WindowClass{kDisplayClass, displayProc, Cursor::Arrow, 0, false, 0});
}

void create(HanziDisplay& display, Window parent, int x, int y, int width, int height, const char16_t* text,
            int spare1, int spare2, int inset) {
    display.x = x;
    display.y = y;
    display.width = width;
    display.height = height;
    display.hasText = text != nullptr;
    display.text = text ? shownPart(text) : std::u16string();
    display.spare1 = spare1;
    display.spare2 = spare2;
    display.inset = inset;
    display.colour = look::kMediumBlue;
    display.window = createWindow(kDisplayClass, u"", StyleChild, x, y, width, height, parent);
    // Attached before the window is shown, so that its first paint finds the object.
    attachWidget(display.window, display);
    showWindow(display.window, true);
}

void destroy(HanziDisplay& display) {
    destroyWidgetWindow<HanziDisplay>(display.window);
    display.text.clear();
    display.hasText = false;
}

void setText(HanziDisplay& display, std::u16string_view text) {
    display.text = shownPart(text);
    display.hasText = true;
    invalidateWindow(display.window);
}

Window window(const HanziDisplay& display) { return display.window; }
