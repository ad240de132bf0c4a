/*
 * Builds and runs check boxes and radio buttons on one shared core. Either create fills the common
 * fields, measures the caption, prepares a background of that size and then makes the window, each
 * step using the results of those before. From then on stylus messages change the state and
 * invalidate, and a paint redraws everything from background, caption and state. The classes must
 * be set up before the first create.
 */
#include "widgets/controls/option_controls.h"

#include "widgets/drawing/drawing_helpers.h"
#include "widgets/look.h"
#include "widgets/widget_handle.h"

namespace {

constexpr char kCheckBoxClass[] = "CBCW";
constexpr char kRadioButtonClass[] = "RBCW";
constexpr int kCheckMarkBitmap = look::kCheckMarkBitmap;
constexpr int kSecondLineY = 14;

Surface* gCheckMark = nullptr;

// The measures in which the two controls differ.
struct OptionMetrics {
    int fontHeight;    // "Arial", normal weight
    int widthPad;      // caption width + this
    int lineHeight;    // one-line height
    int wrapMargin;    // the caption must keep within maximum width - this
    int twoLineHeight;
    int captionX;
};
// In both rows wrapMargin equals captionX, so wrapped text has the room from its left edge to the
// control's right edge. A check box caption 50 wide gives a control 72 wide.
constexpr OptionMetrics kCheckBoxMetrics{12, 22, 16, 20, 30, 20};
constexpr OptionMetrics kRadioMetrics{11, 17, 14, 17, 26, 17};

// Makes a new font on every call: sizeControl deletes its own, and the paint hands its one to
// SelectedFont.
text::Font* captionFont(const OptionMetrics& m) { return createControlFont("Arial", m.fontHeight, 400); }

// Width, height and break position from the caption and the maximum width.
void sizeControl(OptionControl& c, const OptionMetrics& m) {
    c.breakPosition = 0;
    if (!c.hasCaption) {
        c.width = c.height = 14;
        return;
    }
    text::Font* font = captionFont(m);
    c.width = text::textExtent(font, c.caption).cx + m.widthPad;
    c.height = m.lineHeight;
    // Being over the maximum does not always mean two lines: a check box caption 69 wide needs 91,
    // more than a maximum of 90, but keeps within the 70 left for text and stays on one line.
    if (c.maximumWidth != -1 && c.width > c.maximumWidth) {
        int candidate = 0;
        const int length = int(c.caption.size());
        // Measures ever longer beginnings of the caption until one is too wide, then breaks at the
        // last space seen. Example: a check box at most 90 wide leaves 70 for text; at 7 per
        // character "one two three" first goes over with 11 characters (77), so the break is the
        // space at index 7.
        for (int i = 1; i < length; ++i) {
            if (c.caption[std::size_t(i - 1)] == u' ') candidate = i - 1;
            int measured = text::textExtent(font, std::u16string_view(c.caption).substr(0, std::size_t(i))).cx;
            if (measured > c.maximumWidth - m.wrapMargin) {
                c.breakPosition = candidate;
                c.height = m.twoLineHeight;
                break;
            }
        }
        c.width = c.maximumWidth;
    }
    text::deleteFont(font);
}

// Needs the final width and height, so it runs after sizeControl. A source is copied from the
// control's own position in the parent, and the ruling arguments then have no effect.
void makeBackground(OptionControl& c, const Surface* source, bool ruled, int firstRuledRow) {
    c.background = createSurface(c.width, c.height);
    if (source) {
        blit(c.background, 0, 0, c.width, c.height, source, c.x, c.y);
        return;
    }
    fillRect(c.background, Rect{0, 0, c.width, c.height}, look::kWhite);
    if (!ruled) return;
    SavedSelections saved(c.background);
    selectPen(c.background, solidPen(1, look::kRule));
    for (int row = firstRuledRow; row <= c.height; row += 2) {
        moveTo(c.background, 0, row);
        lineTo(c.background, c.width, row);
    }
}

void setUpControl(OptionControl& c, Window parent, const char16_t* caption, int x, int y, int maximumWidth,
                  int set, int ownerValue) {
    c.parent = parent;
    c.hasCaption = caption != nullptr;
    c.caption = caption ? std::u16string(caption) : std::u16string();
    // Any non-zero `set` becomes OptionSet, which is 2; storing the argument itself would turn a 1
    // into the pressed look of a clear control.
    c.state = set ? OptionSet : OptionClear;
    c.enabled = 1;
    c.x = x;
    c.y = y;
    c.maximumWidth = maximumWidth;
    c.ownerValue = ownerValue;
}

// The window holds the whole control object (a CheckBox or a RadioButton).
template <typename Control>
void createControlWindow(Control& control, const char* className) {
    OptionControl& c = control.control;
    c.window = createWindow(className, u"", StyleChild, c.x, c.y, c.width, c.height, c.parent);
    // The procedures look up a CheckBox or a RadioButton, so the whole control is attached, not
    // its shared part, and before the window is shown, so that the first paint finds it.
    attachWidget(c.window, control);
    moveWindow(c.window, c.x, c.y, c.width, c.height);
    updateWindow(c.window);
    showWindow(c.window, true);
}

template <typename Control>
void destroyControl(Control& control) {
    OptionControl& c = control.control;
    c.caption.clear();
    c.hasCaption = false;
    // The window goes before the background, because its paint copies from that surface.
    destroyWidgetWindow<Control>(c.window);
    deleteSurface(c.background);
    c.background = nullptr;
}

// The background copy and the caption, on one line or split after the space
// at the break position.
void paintBackgroundAndCaption(Surface* surface, const OptionControl& c, const OptionMetrics& m, Color colour) {
    // Covers the mark and caption of the previous paint, so it must come before all other drawing.
    blit(surface, 0, 0, c.width, c.height, c.background, 0, 0);
    SelectedFont font(surface, captionFont(m));
    setBackgroundMode(surface, BackgroundMode::Transparent);
    setTextColor(surface, colour);
    const std::u16string_view caption = c.caption;
    const int split = c.breakPosition;
    if (split != 0 && split != int(caption.size())) {
        textOut(surface, m.captionX, 0, caption.substr(0, std::size_t(split)));
        // The space at the break is dropped: a split at 7 draws characters 0 to 6 above and begins
        // the second line at 8.
        textOut(surface, m.captionX, kSecondLineY, caption.substr(std::size_t(split) + 1));
    } else {
        textOut(surface, m.captionX, 0, caption);
    }
}

void drawShape(Surface* surface, bool ellipse, int left, int top, int right, int bottom, Color fill, Color outline) {
    SavedSelections saved(surface);
    selectPen(surface, solidPen(1, outline));
    selectBrush(surface, solidBrush(fill));
    if (ellipse) drawEllipse(surface, left, top, right, bottom);
    else drawRectangle(surface, left, top, right, bottom);
}

void paintCheckBox(const CheckBox& box) {
    const OptionControl& c = box.control;
    PaintInfo paint = beginPaint(c.window);
    Surface* s = paint.surface;
    paintBackgroundAndCaption(s, c, kCheckBoxMetrics, look::kNavy);
    drawShape(s, false, 2, 2, 14, 14, look::kWhite, look::kOutline);
    {
        SavedSelections saved(s);
        selectPen(s, solidPen(1, look::kOptionInnerLine));
        moveTo(s, 13, 3);
        lineTo(s, 13, 13);
        lineTo(s, 2, 13);
    }
    if (c.state == OptionClearPressed || c.state == OptionSetPressed) fillRect(s, Rect{4, 4, 12, 12}, look::kPressedMark);
    // With And, white parts of the mark leave the pixels below as they are, so in state 3 the
    // pressed fill shows through them. The fill has to come first, or it would cover the mark.
    if (c.state == OptionSet || c.state == OptionSetPressed) blit(s, 3, 2, 12, 12, gCheckMark, 0, 0, RasterOp::And);
    endPaint(c.window);
}

void paintRadioButton(const RadioButton& button) {
    const OptionControl& c = button.control;
    PaintInfo paint = beginPaint(c.window);
    Surface* s = paint.surface;
    bool set = c.state == OptionSet || c.state == OptionSetPressed;
    paintBackgroundAndCaption(s, c, kRadioMetrics, set ? look::kNavy : look::kUnselectedCaption);
    drawShape(s, true, 2, 2, 13, 13, look::kWhite, look::kOutline);
    if (c.state == OptionClearPressed || c.state == OptionSetPressed)
        drawShape(s, true, 4, 4, 11, 11, look::kPressedDot, look::kOptionInnerLine);
    // In state 3 this covers the pressed dot, which has the same bounds, so pressing a selected
    // button does not change its look.
    if (set) drawShape(s, true, 4, 4, 11, 11, look::kSelectedDot, look::kOptionInnerLine);
    endPaint(c.window);
}

// Stylus down shows the pressed look of the current state. A control already
// pressed stays so: a selected radio button tapped again must not count on
// past "set and pressed" into a state that looks clear.
void pressControl(OptionControl& c) {
    c.state |= 1;
    invalidateWindow(c.window);
    setFocus(c.window);
}

std::intptr_t checkBoxProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    CheckBox* box = widgetOf<CheckBox>(window);
    if (!box) return defaultWindowProc(window, msg, a, b);
    OptionControl& c = box->control;
    switch (msg) {
        case Msg::Paint:
            paintCheckBox(*box);
            return 0;
        case Msg::StylusDown:
            pressControl(c);
            return 0;
        case Msg::StylusUp: {
            // 0 and 1 become 2, while 2 and 3 become 0, so the lift settles the state whether or
            // not a press came before it.
            c.state = c.state < OptionSet ? OptionSet : OptionClear;
            invalidateWindow(window);
            // Last: the action may destroy the box.
            if (box->action) box->action(c.ownerValue, c.state == OptionSet ? 1 : 0);
            return 0;
        }
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

std::intptr_t radioButtonProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    RadioButton* button = widgetOf<RadioButton>(window);
    if (!button) return defaultWindowProc(window, msg, a, b);
    OptionControl& c = button->control;
    switch (msg) {
        case Msg::Paint:
            paintRadioButton(*button);
            return 0;
        case Msg::StylusDown:
            pressControl(c);
            return 0;
        case Msg::StylusUp:
            // Only a clear button, 0 or 1, reacts. On a selected one the state stays at 3, which
            // counts and is drawn as set, and the action is not called again.
            if (c.state < OptionSet) {
                c.state = OptionSet;
                invalidateWindow(window);
                // Nothing here clears the other buttons of a group; the owner can do that with
                // setSelected.
                if (button->action) button->action(1, c.ownerValue);
            }
            return 0;
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

}  // namespace

void setUpRadioButtonClass(Window, const BitmapLibrary*) {
    registerWindowClass(WindowClass{kRadioButtonClass, radioButtonProc, Cursor::Arrow, 0, false, 0});
}

void setUpCheckBoxClass(Window, const BitmapLibrary* skinLibrary) {
    registerWindowClass(WindowClass{kCheckBoxClass, checkBoxProc, Cursor::Arrow, 0, false, 0});
    // A repeated set-up first frees the earlier mark, whose pointer the next line overwrites.
    releaseCheckBoxClass();
    gCheckMark = loadLibrarySurface(skinLibrary, kCheckMarkBitmap);
}

void releaseCheckBoxClass() {
    deleteSurface(gCheckMark);
    gCheckMark = nullptr;
}

void create(CheckBox& box, Window parent, const Surface* backgroundSource, const char16_t* caption, int x, int y,
            int maximumWidth, int firstRuledRow, int set, CheckBoxAction action, int ownerValue) {
    OptionControl& c = box.control;
    setUpControl(c, parent, caption, x, y, maximumWidth, set, ownerValue);
    box.action = action;
    box.focusLink = box.secondLink = Window::None;
    sizeControl(c, kCheckBoxMetrics);
    makeBackground(c, backgroundSource, true, firstRuledRow);
    createControlWindow(box, kCheckBoxClass);
}

void create(RadioButton& button, Window parent, const Surface* backgroundSource, const char16_t* caption, int x,
            int y, int maximumWidth, int set, int ruled, RadioButtonAction action, int ownerValue) {
    OptionControl& c = button.control;
    // A null caption becomes an empty one, so a radio button never takes the bare 14 x 14 case of
    // sizeControl.
    setUpControl(c, parent, caption ? caption : u"", x, y, maximumWidth, set, ownerValue);
    button.action = action;
    sizeControl(c, kRadioMetrics);
    makeBackground(c, backgroundSource, ruled != 0, 1);
    createControlWindow(button, kRadioButtonClass);
}

void destroy(CheckBox& box) { destroyControl(box); }
void destroy(RadioButton& button) { destroyControl(button); }

void setFocusLinks(CheckBox& box, Window focusLink, Window secondLink) {
    box.focusLink = focusLink;
    box.secondLink = secondLink;
}

Window window(const CheckBox& box) { return box.control.window; }
Window window(const RadioButton& button) { return button.control.window; }

void setSelected(RadioButton& button, int selected) {
    // Leaves 0 or 2, so a pressed look is dropped as well.
    button.control.state = selected ? OptionSet : OptionClear;
    invalidateWindow(button.control.window);
}
