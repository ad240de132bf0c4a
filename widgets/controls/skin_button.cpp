/*
 * Runs push buttons drawn from one shared skin image, with press, click, flash and hold behaviour.
 * Messages and public calls change the button's fields and invalidate its window, and faceLook
 * turns those fields into a frame and a caption colour at the next paint. `state`, `enabled`,
 * `held` and `flashPhase` are separate fields, so a change to one has to be checked against the
 * tests on the others. A stylus lift and the Enter key both end in click, after which the button
 * may no longer exist.
 */
#include "widgets/controls/skin_button.h"

#include "platform/sound.h"
#include "platform/threads.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/look.h"
#include "widgets/widget_handle.h"

namespace {

constexpr char kButtonClass[] = "ButtonClassWndClass";
constexpr int kSkinBitmap = look::kButtonSkinBitmap;
constexpr int kFlashPeriodMs = 400;
constexpr int kEnterPressMs = 150;
constexpr int kSoundDown = 2;
constexpr int kSoundUp = 6;
// Timers belong to the button's own window, so these never meet another button's.
constexpr std::uintptr_t kFlashTimer = 1;
constexpr std::uintptr_t kHoldTimer = 2;

// The frames lie side by side, 30 wide, at 0, 30, 60 and 90, and renderFace cuts each into three
// parts of 10.
Surface* gSkin = nullptr;  // shared by every button


void stopFlashTimer(SkinButton& b) { killTimer(b.window, kFlashTimer); }

struct FaceLook {
    int frameX;
    Color caption;
};

// Later tests win: a button that is not enabled gets frame 90 whatever its state, and flash phase
// 2 changes only the caption colour. A ready button in phase 2 gets frame 0 with a blue caption.
FaceLook faceLook(const SkinButton& b) {
    FaceLook face{30, look::kNavy};
    if (b.state == ButtonReady) face = {0, look::kNavy};
    else if (b.state == ButtonPressed || b.state == ButtonDisabledLook) face = {60, look::kMediumBlue};
    if (!b.enabled) face = {90, look::kDisabledCaption};
    if (b.flashPhase >= 2) face.caption = look::kBlue;
    return face;
}

// Left cap, stretched middle and right cap of the state's frame, then the
// caption (pressed: one pixel right and two down), in bold Tahoma on the
// frame. Rendered straight into the button window's own pixels on every
// paint: the window keeps them, and a face of the button's own copied there
// would be a second copy.
void renderFace(SkinButton& b, Surface* face) {
    FaceLook look = faceLook(b);
    const int f = look.frameX;
    blit(face, 0, 0, 10, kButtonHeight, gSkin, f, 0);
    stretchBlit(face, 10, 0, b.width - 20, kButtonHeight, gSkin, f + 10, 0, 10, kButtonHeight);
    blit(face, b.width - 10, 0, 10, kButtonHeight, gSkin, f + 20, 0);
    // The font stays selected after the paint, which is why it has to outlive the window.
    selectFont(face, b.font);
    setBackgroundMode(face, BackgroundMode::Transparent);
    setTextColor(face, look.caption);
    if (b.state == ButtonPressed) textOut(face, 15, 5, b.caption);
    else textOut(face, 14, 3, b.caption);
}

void repaint(SkinButton& b) { invalidateWindow(b.window); }

void onPaint(SkinButton& b) {
    PaintInfo paint = beginPaint(b.window);
    renderFace(b, paint.surface);
    endPaint(b.window);
}

void onStylusDown(SkinButton& b) {
    if (!b.enabled || b.held) return;
    playSound(kSoundDown);
    setCapture(b.window);
    b.state = ButtonPressed;
    repaint(b);
    if (b.pressAction) {
        // The button is still used after this call, so a press action, unlike a click action, must
        // not destroy it.
        b.pressAction();
        // The flash phase stays as it is: the caption keeps its colour while pressed.
        if (b.flashPhase) stopFlashTimer(b);
    }
}

void onStylusMove(SkinButton& b, std::intptr_t where) {
    int x = stylusX(where);
    int y = stylusY(where);
    // Inside means x from 0 to width - 1 and y from 0 to kButtonHeight - 1. Under capture,
    // positions outside arrive too and can be negative.
    if (x >= 0 && y >= 0 && x < b.width && y < kButtonHeight) return;
    // Slid off: the lift will land elsewhere, so it does not click.
    b.state = ButtonIdle;
    repaint(b);
    releaseCapture();
}

// Runs the click action as the last step: it may destroy the button.
void click(SkinButton& b) {
    if (!b.clickAction) return;
    // The flash ends before the action runs: the button may be gone afterwards, and a flash that
    // the action itself starts must not be cancelled.
    if (b.flashPhase) {
        stopFlashTimer(b);
        b.flashPhase = 0;
    }
    b.clickAction();
}

void onStylusUp(SkinButton& b) {
    if (!b.enabled || b.held) return;
    playSound(kSoundUp);
    releaseCapture();
    b.state = ButtonIdle;
    repaint(b);
    click(b);
}

void onEnter(SkinButton& b) {
    // A disabled button must not act, whichever way it is reached.
    if (b.state == ButtonPressed || !b.enabled) return;
    b.state = ButtonPressed;
    repaint(b);
    sleepMs(kEnterPressMs);
    b.state = ButtonReady;
    repaint(b);
    click(b);
}

void onTimer(SkinButton& b, std::uintptr_t id) {
    if (id == kHoldTimer) {
        // Killed here because setHeld(b, 0) does not stop the timer, which would otherwise go on
        // firing.
        killTimer(b.window, id);
        setHeld(b, 0);
        return;
    }
    if (id != kFlashTimer) return;
    // An idle or pressed button keeps its phase, and so its caption colour, while the timer runs
    // on.
    if (b.state == ButtonIdle || b.state == ButtonPressed) return;
    // Alternates between 1 and 2 and never gives 0, since 0 means not flashing.
    b.flashPhase = b.flashPhase == 1 ? 2 : 1;
    repaint(b);
}

std::intptr_t buttonProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    SkinButton* button = widgetOf<SkinButton>(window);
    if (!button) return defaultWindowProc(window, msg, a, b);
    switch (msg) {
        case Msg::Paint:
            onPaint(*button);
            return 0;
        case Msg::StylusDown:
            onStylusDown(*button);
            return 0;
        case Msg::StylusMove:
            onStylusMove(*button, b);
            return 0;
        case Msg::StylusUp:
            onStylusUp(*button);
            return 0;
        case Msg::KeyDown:
            if (a == KeyEnter) onEnter(*button);
            return 0;
        case Msg::Timer:
            onTimer(*button, std::uintptr_t(a));
            return 0;
        case Msg::SetFocus:
            if (button->enabled) {
                button->focused = 1;
                repaint(*button);
            } else {
                setFocus(button->focusLink);
            }
            return 0;
        case Msg::KillFocus:
            button->focused = 0;
            repaint(*button);
            return 0;
        case Msg::RightButtonUp:
            setFocus(window);
            return defaultWindowProc(window, msg, a, b);
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

}  // namespace

void setUpButtonClass(Window, const BitmapLibrary* skinLibrary) {
    registerWindowClass(WindowClass{kButtonClass, buttonProc, Cursor::Arrow, 0, false, 0});
    releaseButtonClass();
    gSkin = loadLibrarySurface(skinLibrary, kSkinBitmap);
}

void releaseButtonClass() {
    deleteSurface(gSkin);
    gSkin = nullptr;
}

void create(SkinButton& button, Window parent, const SkinButtonOptions& options) {
    const char16_t* description = options.description;
    button.caption = std::u16string(options.caption);
    button.hasDescription = description != nullptr;
    button.description = description ? std::u16string(description) : std::u16string();
    button.state = ButtonIdle;
    button.enabled = 1;
    button.held = 0;
    button.focused = 0;
    button.focusLink = button.secondLink = Window::None;
    button.flashPhase = 0;
    button.fontHeight = options.fontHeight;
    button.pressAction = options.onPress;
    button.clickAction = options.onClick;
    button.tag = options.tag;
    button.extraWidth = options.extraWidth;

    button.font = createControlFont("Tahoma", button.fontHeight, 700);
    // extraWidth acts as a switch here, not as an amount: a caption 50 wide gives 78 without it
    // and 89 with it. At 78 the text starts at 14 and leaves 14 free on the right, and the
    // stretched middle is 58 wide.
    button.width = text::textExtent(button.font, button.caption).cx + (button.extraWidth ? 39 : 28);
    button.height = kButtonHeight;

    button.window = createWindow(kButtonClass, u"", StyleChild | StyleTopmost, options.x, options.y,
                                 button.width, kButtonHeight, parent);
    attachWidget(button.window, button);
    moveWindow(button.window, options.x, options.y, button.width, kButtonHeight);
    updateWindow(button.window);
    showWindow(button.window, true);
}

void destroy(SkinButton& button) {
    if (button.flashPhase) killTimer(button.window, kFlashTimer);
    if (button.held) killTimer(button.window, kHoldTimer);
    destroyWidgetWindow<SkinButton>(button.window);
    text::deleteFont(button.font);  // after the window whose pixels held it
    button.font = nullptr;
    button.caption.clear();
    button.description.clear();
    button.hasDescription = false;
}

void setEnabled(SkinButton& button, int enabled) {
    button.enabled = enabled;
    if (enabled) {
        // `held` is not touched: a held button that is enabled here still ignores the stylus until
        // setHeld releases it.
        button.state = ButtonReady;
    } else {
        button.state = ButtonDisabledLook;
        setFlashing(button, 0);
    }
    repaint(button);
}

void setFlashing(SkinButton& button, int flashing) {
    if (!flashing) {
        stopFlashTimer(button);
        button.flashPhase = 0;
        repaint(button);
        return;
    }
    setFocus(button.window);
    button.enabled = 1;
    // A second call while flashing must neither set the phase back nor restart the timer.
    if (button.flashPhase) return;
    // Phase 1 shows the normal caption colour; in a ready button the first tick, after 400 ms,
    // brings phase 2 and the blue caption.
    button.flashPhase = 1;
    setTimer(button.window, kFlashTimer, kFlashPeriodMs);
}

// A positive time ends by itself through the hold timer, while a negative one lasts until a call
// with 0. The release also enables the button, even if it was disabled before.
void setHeld(SkinButton& button, int milliseconds) {
    if (milliseconds == 0) {
        button.enabled = 1;
        button.held = 0;
        button.state = ButtonReady;
    } else {
        button.held = 1;
        button.state = ButtonPressed;
        if (milliseconds > 0) setTimer(button.window, kHoldTimer, milliseconds);
    }
    repaint(button);
}

bool pressByKey(SkinButton& button) {
    if (!isPressable(button)) return false;
    // The click action runs inside this call and may destroy the button, so the button is not read
    // afterwards.
    onEnter(button);
    return true;
}

bool isPressable(const SkinButton& button) {
    // `held` is not tested here: a held button is refused through the ButtonPressed state that
    // setHeld gives it.
    return button.enabled && button.state != ButtonDisabledLook && button.state != ButtonPressed &&
           isWindowVisible(button.window) &&
           acceptsInput(button.window);
}

void takeFocus(SkinButton& button) { setFocus(button.window); }

void setFocusLinks(SkinButton& button, Window focusLink, Window secondLink) {
    button.focusLink = focusLink;
    button.secondLink = secondLink;
}

Window window(const SkinButton& button) { return button.window; }
