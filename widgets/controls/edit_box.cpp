/*
 * Puts a text input inside a frame window that draws the border and answers for it. The input
 * reports to its parent, so its notifications and colour requests reach editBoxProc, which finds
 * the EditBox attached to the frame. Each report stores the new length before calling the owner's
 * action, and getText and textLength go by that stored length. setUpEditBoxClass has to run before
 * the first create.
 */
#include "widgets/controls/edit_box.h"

#include <algorithm>

#include "widgets/look.h"
#include "widgets/widget_handle.h"

namespace {

constexpr char kEditBoxClass[] = "MyEdit";
constexpr std::intptr_t kEditId = 1;

void paintFrame(EditBox& box) {
    PaintInfo paint = beginPaint(box.frame);
    selectPen(paint.surface, solidPen(1, look::kOutline));
    selectBrush(paint.surface, solidBrush(look::kWhite));
    drawRectangle(paint.surface, 0, 0, box.width, box.height);
    endPaint(box.frame);
}

// The owner hears of the new length; its action may destroy the box.
void reportChange(EditBox& box) {
    // Stored first so that the action can already call getText. The box is not touched after the
    // action returns.
    box.length = textFieldLength(box.edit);
    if (box.changeAction) box.changeAction(&box.length);
}

void onEditNotification(EditBox& box, int code) {
    if (code == TextFieldGotFocus) {
        // Select everything and drop it again: the caret lands at the end.
        selectTextField(box.edit, 0, -1);
        dropTextFieldSelection(box.edit);
        reportChange(box);
    } else if (code == TextFieldChanged) {
        reportChange(box);
    }
}

std::intptr_t editBoxProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    EditBox* box = widgetOf<EditBox>(window);
    // Messages that come before create attaches the box, or after destroy detaches it, get the
    // default handling.
    if (!box) return defaultWindowProc(window, msg, a, b);
    if (msg == textFieldColoursMessage()) {
        auto* colours = parameterPointer<TextFieldColours>(b);
        colours->text = box->textColour;
        colours->background = look::kWhite;
        return 1;
    }
    switch (msg) {
        case Msg::Paint:
            paintFrame(*box);
            return 0;
        case Msg::Command:
            // Commands from any window but the box's own input are ignored.
            if (windowFromValue(b) == box->edit) onEditNotification(*box, commandCode(a));
            return 0;
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

}  // namespace

void setUpEditBoxClass(Window, const BitmapLibrary*) {
    registerWindowClass(WindowClass{kEditBoxClass, editBoxProc, Cursor::Arrow, 0, false, 0});
    registerTextFieldClass();
}

void create(EditBox& box, Window parent, int x, int y, int width, int height, int fontHeight, unsigned extraStyles,
            int, EditChangeAction changeAction) {
    box.parent = parent;
    box.width = width;
    box.height = height == 0 ? fontHeight + 8 : height;
    box.textColour = look::kBlue;
    box.readLimit = -1;
    box.length = 0;
    box.changeAction = changeAction;
    text::FontDescription description;
    description.face = "MS Gothic";
    description.weight = 700;
    description.charset = text::ShiftJisCharset;
    // A fontHeight of 14 becomes 16, while 15 stays 15.
    description.height = fontHeight < 15 ? fontHeight + 2 : fontHeight;
    box.font = text::createFont(description);

    box.frame = createWindow(kEditBoxClass, u"", StyleChild | StyleVisible, x, y, box.width, box.height, parent);
    // Attached before the input is created, so the frame can answer the input's first colour
    // request.
    attachWidget(box.frame, box);
    // Leaves the border visible: in a 130 x 21 box the input covers x 1 to 127 and y 2 to 18.
    box.edit = createTextField(box.frame, 1, 2, box.width - 3, box.height - 4, extraStyles, kEditId);
    setTextFieldFont(box.edit, box.font);
    setTextFieldMargins(box.edit, 1, 0);
}

void destroy(EditBox& box) {
    // The handles are cleared and the box detached first, so messages sent while the windows go
    // down can't reach the owner's action. The font goes last, after the input that uses it.
    Window edit = box.edit, frame = box.frame;
    box.edit = box.frame = Window::None;
    detachWidget<EditBox>(frame);
    destroyWindow(edit);
    destroyWindow(frame);
    text::deleteFont(box.font);
    box.font = nullptr;
}

void takeFocus(EditBox& box) { setFocus(box.edit); }

void setReadLimit(EditBox& box, int limit) { box.readLimit = limit; }

std::u16string getText(const EditBox& box) {
    if (box.length == 0) return std::u16string();
    int capacity = box.readLimit == -1 ? kDefaultReadLimit : box.readLimit;
    std::u16string text = textFieldText(box.edit);
    // The limit counts a terminator: 100 gives at most 99 units, and 1 or 0 gives an empty string.
    text.resize(std::min(text.size(), std::size_t(std::max(0, capacity - 1))));
    return text;
}

int textLength(const EditBox& box) { return box.length; }

Window window(const EditBox& box) { return box.frame; }
