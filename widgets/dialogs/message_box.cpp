#include "widgets/dialogs/message_box.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/settings.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/threads.h"
#include "platform/unicode.h"
#include "widgets/controls/option_controls.h"
#include "widgets/controls/skin_button.h"
#include "widgets/dialogs/title_bar.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/look.h"
#include "widgets/widget_handle.h"
#include "widgets/window_keys.h"

namespace {

constexpr char kBoxClass[] = "MyMessageBox";
constexpr char16_t kTitle[] = u"Penvesta Chinese";
constexpr char16_t kCheckBoxCaption[] = u"Do not show this warning again.";
constexpr int kBoxWidth = 210;
constexpr int kTitleBarHeight = 20;
constexpr int kTextFontHeight = 11;
constexpr int kMeasureWidth = 120;
constexpr int kCheckBoxRow = 24;  // extra height for the check box, added twice
constexpr int kQuestionIcon = look::kQuestionIconPicture;
constexpr int kInformationIcon = look::kInformationIconPicture;
constexpr int kIconSize = 32;
constexpr int kWaitMs = 10;
constexpr int kOpenSound = 0;

// One open box. Each call of showMessageBox keeps its own on its stack, so a
// box opened while another waits cannot disturb the first.
struct MessageBoxState {
    int answer = -1;  // -1 while waiting
    int buttonSet = MessageBoxOk;
    int withCheckBox = 0;
    int ticked = 0;
    int serial = 0;
    std::u16string text;
    int width = kBoxWidth;
    int height = 0;
    int textHeight = 0;
    Window parent = Window::None;
    Window box = Window::None;
    Window focusBefore = Window::None;
    TitleBar titleBar;
    Owned<SkinButton> firstButton;   // Yes or OK
    Owned<SkinButton> secondButton;  // No
    Owned<CheckBox> checkBox;
    int defaultAnswer = MessageBoxYes;  // what Enter answers when no button has the focus
};

// The picture library, from which every paint takes the box's icon.
const BitmapLibrary* gPictures = nullptr;

// The boxes waiting for an answer, the innermost last.
std::vector<MessageBoxState*> gOpenBoxes;
int gNextSerial = 1;

// The box whose button is handling a message: button actions take no
// argument, so the box routes its buttons' messages through itself to know
// which box a click answers.
MessageBoxState* gActingBox = nullptr;
WindowProc gButtonProcedure = nullptr;

MessageBoxState* boxBySerial(int serial) {
    for (MessageBoxState* state : gOpenBoxes)
        if (state->serial == serial) return state;
    return nullptr;
}

// Hiding or closing a box hands the foreground to its owner, which may lie
// in front of a box that still waits: that box comes back to the front.
void raiseWaitingBox() {
    for (auto it = gOpenBoxes.rbegin(); it != gOpenBoxes.rend(); ++it) {
        if ((*it)->answer == -1) {
            setForegroundWindow((*it)->box);
            return;
        }
    }
}

// The first answer counts; an answered box leaves the screen at once even
// when an inner box still waits and its own wait loop cannot end yet.
void setAnswer(MessageBoxState* state, int answer) {
    if (!state || state->answer != -1) return;
    state->answer = answer;
    showWindow(state->box, false);
    raiseWaitingBox();
}

void answerYes() { setAnswer(gActingBox, MessageBoxYes); }
void answerNo() { setAnswer(gActingBox, MessageBoxNo); }

void onTicked(int serial, int set) {
    if (MessageBoxState* state = boxBySerial(serial)) state->ticked = set;
}

std::intptr_t boxButtonProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    MessageBoxState* outer = gActingBox;
    gActingBox = widgetOf<MessageBoxState>(parentWindow(window));
    std::intptr_t result = gButtonProcedure ? callWindowProc(gButtonProcedure, window, msg, a, b)
                                            : defaultWindowProc(window, msg, a, b);
    gActingBox = outer;
    return result;
}

void routeThroughBox(const Owned<SkinButton>& button) {
    if (!button || button->window == Window::None) return;
    WindowProc old = setWindowProcedure(button->window, boxButtonProc);
    if (old != boxButtonProc) gButtonProcedure = old;
}

text::Font* createTextFont() { return createControlFont("Tahoma", kTextFontHeight, 700); }

int measureText(const std::u16string& text) {
    Surface* scratch = createSurface(1, 1);
    int height = 0;
    {
        SelectedFont font(scratch, createTextFont());
        Rect r{0, 0, kMeasureWidth, 0};
        height = drawFormattedText(scratch, text, r, TextWordBreak | TextCalcRect);
    }
    deleteSurface(scratch);
    return height;
}

int roundUpEven(int n) { return n + (n & 1); }

int floorHalf(int n) { return n >= 0 ? n / 2 : -((-n + 1) / 2); }

void paintBox(MessageBoxState& state) {
    PaintInfo paint = beginPaint(state.box);
    Surface* s = paint.surface;
    drawStripes(s, 2, kTitleBarHeight, state.width - 2, state.height - 22, 1);
    draw(state.titleBar, s);
    drawDoubleFrame(state.box, s, 0);
    int iconNumber = state.buttonSet == MessageBoxYesNo ? kQuestionIcon : kInformationIcon;
    Surface* icon = loadLibrarySurface(gPictures, iconNumber);
    blit(s, 12, 30, kIconSize, kIconSize, icon, 0, 0);
    deleteSurface(icon);
    {
        SelectedFont font(s, createTextFont());
        setTextColor(s, look::kNavy);
        setBackgroundMode(s, BackgroundMode::Transparent);
        Rect r{54, 26, 190, 1000};
        drawFormattedText(s, state.text, r, TextWordBreak);
    }
    endPaint(state.box);
}

std::intptr_t boxProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    MessageBoxState* state = widgetOf<MessageBoxState>(window);
    if (!state) return defaultWindowProc(window, msg, a, b);
    switch (msg) {
        case Msg::Paint:
            paintBox(*state);
            return 0;
        case Msg::StylusMove:
            stylusMoved(state->titleBar, stylusX(b), stylusY(b));
            return 0;
        case Msg::StylusDown:
            stylusDown(state->titleBar, stylusX(b), stylusY(b));
            return 0;
        case Msg::StylusUp:
            if (stylusUp(state->titleBar, stylusX(b), stylusY(b))) setAnswer(state, MessageBoxClosed);
            return 0;
        case Msg::KeyDown:
            // The focused button takes Enter itself.
            return 0;
        case Msg::Destroy:
            // Destroyed from outside (its owner went away): a box nobody can
            // see any more must not keep its caller waiting.
            setAnswer(state, MessageBoxClosed);
            detachWidget<MessageBoxState>(window);
            state->box = Window::None;
            return 0;
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

// Tab, Shift+Tab and the side arrows go round the buttons and the check box.
void focusNeighbour(MessageBoxState& state, Window target, int step) {
    std::vector<Window> parts;
    if (state.firstButton) parts.push_back(window(*state.firstButton));
    if (state.secondButton) parts.push_back(window(*state.secondButton));
    if (state.checkBox) parts.push_back(window(*state.checkBox));
    if (parts.empty()) return;
    auto at = std::find(parts.begin(), parts.end(), target);
    const int n = int(parts.size());
    const int from = at == parts.end() ? (step > 0 ? -1 : 0) : int(at - parts.begin());
    setFocus(parts[std::size_t(((from + step) % n + n) % n)]);
}

// Escape answers No (an OK box: closes it, as its close button does);
// Enter answers the focused button, or the default one when the focus is
// elsewhere (on the check box).
bool boxKey(Window target, int key, int modifiers) {
    MessageBoxState* state = widgetOf<MessageBoxState>(rootWindow(target));
    if (!state || (modifiers & (ModControl | ModAlt))) return false;
    if (key == KeyEscape) {
        setAnswer(state, state->buttonSet == MessageBoxYesNo ? MessageBoxNo : MessageBoxClosed);
        return true;
    }
    if (key == KeyTab || key == KeyLeft || key == KeyRight) {
        focusNeighbour(*state, target, key == KeyLeft || (modifiers & ModShift) ? -1 : 1);
        return true;
    }
    if (key != KeyEnter) return false;
    if (state->firstButton && target == window(*state->firstButton)) return false;
    if (state->secondButton && target == window(*state->secondButton)) return false;
    setAnswer(state, state->defaultAnswer);
    return true;
}

bool parentUsedByAnotherBox(const MessageBoxState& state) {
    return std::any_of(gOpenBoxes.begin(), gOpenBoxes.end(), [&](const MessageBoxState* other) {
        return other != &state && other->parent == state.parent;
    });
}

void createButtons(MessageBoxState& state, int y) {
    if (state.buttonSet == MessageBoxYesNo) {
        state.firstButton = createOwned<SkinButton>(
            state.box, SkinButtonOptions{.x = state.width / 2 - 60, .y = y, .caption = u" Yes ", .onClick = answerYes});
        state.secondButton = createOwned<SkinButton>(
            state.box, SkinButtonOptions{.x = state.width / 2 + 10, .y = y, .caption = u" No ", .onClick = answerNo});
    } else {
        state.firstButton = createOwned<SkinButton>(
            state.box,
            SkinButtonOptions{.x = (state.width - 50) / 2, .y = y, .caption = u" OK ", .onClick = answerYes});
    }
    routeThroughBox(state.firstButton);
    routeThroughBox(state.secondButton);
}

// Tab-like order for a disabled control handing on the focus: each control
// names the next one and, second, the one before it.
void linkFocus(MessageBoxState& state) {
    Window first = window(*state.firstButton);
    Window second = state.secondButton ? window(*state.secondButton) : Window::None;
    Window tick = state.checkBox ? window(*state.checkBox) : Window::None;
    if (state.secondButton && !state.checkBox) {
        setFocusLinks(*state.firstButton, second, second);
        setFocusLinks(*state.secondButton, first, first);
    } else if (state.secondButton) {
        setFocusLinks(*state.firstButton, second, tick);
        setFocusLinks(*state.secondButton, tick, first);
        setFocusLinks(*state.checkBox, first, second);
    } else if (state.checkBox) {
        setFocusLinks(*state.firstButton, tick, tick);
        setFocusLinks(*state.checkBox, first, first);
    }
}

void openBox(MessageBoxState& state, Window parent, std::u16string_view text, int kind, int defaultAnswer) {
    playSound(kOpenSound);
    reportProgramEvent("messagebox", toUtf8(text));
    state.parent = parent;
    state.focusBefore = focusWindow();
    enableWindow(parent, false);
    state.answer = -1;
    state.ticked = 0;
    state.buttonSet = kind % 10;
    state.defaultAnswer = state.buttonSet == MessageBoxYesNo ? defaultAnswer : MessageBoxYes;
    state.withCheckBox = kind / 10;
    state.text = std::u16string(text);
    state.serial = gNextSerial++;
    gOpenBoxes.push_back(&state);

    registerWindowClass(WindowClass{kBoxClass, boxProc, Cursor::Arrow, ClassRedrawOnResize, false, 0});
    state.box = createWindow(kBoxClass, u"", StylePopup, 0, 0, 0, 0, parent);
    attachWidget(state.box, state);

    state.textHeight = measureText(state.text);
    state.height = state.textHeight + 62;
    create(state.titleBar, state.box, state.width, kTitleBarHeight, kTitle);

    int extra = 0;
    if (state.withCheckBox) {
        state.checkBox = createOwned<CheckBox>(state.box, nullptr, kCheckBoxCaption, 70,
                                               roundUpEven(state.textHeight + 34), -1, 0, 0, onTicked, state.serial);
        extra = kCheckBoxRow;
    }
    state.height += extra;
    createButtons(state, roundUpEven(state.height) - 31);
    takeFocus(state.defaultAnswer == MessageBoxNo ? *state.secondButton : *state.firstButton);
    setWindowKeys(state.box, WindowKeys{.other = boxKey});
    state.height += extra;

    Rect p = windowRect(parent);
    int x = p.left + floorHalf(rectWidth(p) - state.width);
    int y = p.top + floorHalf(rectHeight(p) - state.height);
    moveWindow(state.box, x, y, state.width, state.height);
    showWindow(state.box, true);
    linkFocus(state);
    updateWindow(state.box);
    showWindow(state.box, true);
}

void waitForAnswer(MessageBoxState& state) {
    while (state.answer == -1) {
        sleepMs(kWaitMs);
        pumpMessages();
        // The program is ending: nothing will answer any more.
        if (quitRequested()) setAnswer(&state, MessageBoxClosed);
    }
}

void closeBox(MessageBoxState& state) {
    gOpenBoxes.erase(std::find(gOpenBoxes.begin(), gOpenBoxes.end(), &state));
    // From here on the box's window and its buttons no longer reach the state.
    detachWidget<MessageBoxState>(state.box);
    // A parent that another waiting box disabled stays disabled for it.
    if (!parentUsedByAnotherBox(state)) enableWindow(state.parent, true);
    showWindow(state.box, false);
    destroy(state.titleBar);
    state.firstButton.reset();
    state.secondButton.reset();
    state.checkBox.reset();
    destroyWindow(state.box);
    state.text.clear();
    raiseWaitingBox();
    // The keyboard focus goes back where it was before the box took it.
    if (isWindow(state.focusBefore) && acceptsInput(state.focusBefore)) setFocus(state.focusBefore);
}

}  // namespace

void setMessageBoxPictureLibrary(const BitmapLibrary* pictureLibrary) { gPictures = pictureLibrary; }

int showMessageBox(Window parent, std::u16string_view text, int kind, int suppressionSlot, int defaultAnswer) {
    if (suppressionSlot != settings::kNoSlot && settings::getSetting(suppressionSlot) == 1) return MessageBoxYes;
    MessageBoxState state;
    openBox(state, parent, text, kind, defaultAnswer);
    waitForAnswer(state);
    closeBox(state);
    if (state.ticked == 0) return state.answer;
    if (suppressionSlot != settings::kNoSlot) settings::setSetting(suppressionSlot, 1);
    return state.answer + MessageBoxTicked;
}
