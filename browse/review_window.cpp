/*
 * Runs one pop-up at a time from the shared state gReview. openReview sets position and count,
 * buildWindow creates the view, the detail panel and the buttons, and each step to another
 * character goes through showPosition, which loads the view first and then copies its record to
 * the panel. Keys press the same buttons as the stylus. The window ends through closeReview or
 * through the Destroy message, and both clear gReview.window before destroyParts, so the parts are
 * freed once.
 */
#include "browse/review_window.h"

#include "browse/review_details.h"
#include "data/learning_list.h"
#include "data/settings.h"
#include "hanzi/review_view.h"
#include "hanzi/stroke_animation.h"
#include "widgets/controls/option_controls.h"
#include "widgets/controls/skin_button.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/widget_handle.h"
#include "widgets/window_host.h"
#include "widgets/window_keys.h"

namespace {

constexpr char kWindowClass[] = "ReviewWindow";
constexpr Point kViewAt{8, 8};
// The panel starts 12 above the window's top edge, so its first 12 rows are cut off. Its upper
// frame, drawn at y 20, thus lands at 20 - 12 = 8, level with the view at kViewAt.
constexpr Point kDetailsAt{118, -12};
// Where the window shows the hand cursor.
constexpr Rect kHandArea{117, 101, 197, 116};

struct State {
    Window window = Window::None;
    ReviewDetails details;
    int position = 0;  // 0-based position in the Learning List
    int count = 0;     // length of the Learning List when the window opened
    Owned<CheckBox> strokeNumbers;
    Owned<SkinButton> animate;
    Owned<SkinButton> previous;
    Owned<SkinButton> next;
    Owned<SkinButton> close;
};

State gReview;

// showCharacter takes a 1-based position. It must run before showDetails, which reads the record
// that the view then holds.
void showPosition() {
    showCharacter(gReview.position + 1);  // stops a running animation first
    showDetails(gReview.details, reviewView().character);
}

void onStrokeNumbers(int, int set) { setShowNumbers(set); }

void onAnimate() {
    if (gReview.animate) startAnimation(reviewView(), gReview.animate.get());
}

// After a step back there is a next character, so Next is enabled first. With 3 characters, going
// from position 1 to 0 disables Previous; a further call returns at the guard, which keeps
// position from falling below 0.
void onPrevious() {
    if (gReview.window == Window::None || gReview.position <= 0) return;
    setEnabled(*gReview.next, 1);
    gReview.position -= 1;
    showPosition();
    if (gReview.position == 0) setEnabled(*gReview.previous, 0);
}

// The mirror of onPrevious: with count 3, going from position 1 to 2 makes position + 1 equal
// count, and Next is disabled.
void onNext() {
    if (gReview.window == Window::None || gReview.position + 1 >= gReview.count) return;
    setEnabled(*gReview.previous, 1);
    gReview.position += 1;
    showPosition();
    if (gReview.position + 1 >= gReview.count) setEnabled(*gReview.next, 0);
}

void onClose() { closeReview(); }

Owned<SkinButton> makeButton(Point at, const char16_t* caption, const char16_t* description, ButtonAction action) {
    return createOwned<SkinButton>(
        gReview.window,
        SkinButtonOptions{.x = at.x, .y = at.y, .caption = caption, .onClick = action, .description = description});
}

// Everything but the window itself: the animation stops before the view goes.
void destroyParts() {
    // A running animation was given both the view and the Animate button, so it must stop before
    // either is freed.
    stopAnimation(reviewView());
    gReview.animate.reset();
    gReview.strokeNumbers.reset();
    gReview.previous.reset();
    gReview.next.reset();
    gReview.close.reset();
    destroyReviewView();
    destroyReviewDetails(gReview.details);
}

std::intptr_t windowProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    switch (msg) {
        case Msg::Paint: {
            PaintInfo paint = beginPaint(window);
            drawStripes(paint.surface, 0, 0, paint.area.right, paint.area.bottom, 1);
            endPaint(window);
            return 0;
        }
        case Msg::StylusMove:
            setCursor(rectContains(kHandArea, unpackPoint(b)) ? Cursor::Hand : Cursor::Arrow);
            return 0;
        case Msg::SetCursor:
            return 1;  // the stylus moves set it
        case Msg::StylusUp:
            return 0;
        case Msg::Destroy:
            // The main window went away with the Review window open (the
            // program ends): the animation is stopped and the parts freed.
            if (gReview.window == window) {
                // Matches only when the window goes without closeReview, which clears this handle
                // before destroying the window.
                gReview.window = Window::None;
                destroyParts();
            }
            return 0;
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

// Left and Right page as Previous and Next do, Space animates, Escape closes.
bool reviewKey(Window, int key, int modifiers) {
    // Combinations with Control or Alt are left unhandled.
    if (modifiers & (ModControl | ModAlt) || gReview.window == Window::None) return false;
    SkinButton* button = key == KeyLeft    ? gReview.previous.get()
                         : key == KeyRight ? gReview.next.get()
                         : key == KeySpace ? gReview.animate.get()
                         : key == KeyEscape ? gReview.close.get()
                                            : nullptr;
    if (!button) return false;
    pressByKey(*button);
    return true;
}

void buildWindow() {
    registerWindowClass(WindowClass{kWindowClass, windowProc, Cursor::Arrow, 0, false, 0});
    const Window owner = host::mainWindow();
    const Rect r = windowRect(owner);
    // Created without StyleVisible: openReview shows the window once its parts and button states
    // are ready.
    gReview.window =
        createWindow(kWindowClass, u"", StylePopup, r.left, r.top, rectWidth(r), rectHeight(r), owner);

    // A stored value other than 1 counts as off.
    const int showNumbers = settings::getSetting(settings::kReviewStrokeNumbers) == 1 ? 1 : 0;
    createReviewView(gReview.window, kViewAt.x, kViewAt.y, gReview.position + 1, showNumbers);
    createReviewDetails(gReview.details, gReview.window, kDetailsAt.x, kDetailsAt.y);
    gReview.strokeNumbers = createOwned<CheckBox>(gReview.window, nullptr, u"Stroke Nums", 8, 114, 500, 0,
                                                  showNumbers, onStrokeNumbers, 0);
    gReview.animate = makeButton({8, 133}, u"Animate", u"Click to start hanzi stroke animation", onAnimate);
    gReview.previous =
        makeButton({8, 191}, u"Previous", u"Click to display previous hanzi in Learning List", onPrevious);
    gReview.next = makeButton({8, 215}, u"Next", u"Click to display next hanzi in Learning List", onNext);
    gReview.close = makeButton({8, 241}, u"Close", u"", onClose);
    setWindowKeys(gReview.window, WindowKeys{.other = reviewKey});
}

}  // namespace

void openReview() {
    if (gReview.window != Window::None || llist::isEmpty()) return;
    gReview.position = 0;
    gReview.count = llist::count();
    buildWindow();
    // createReviewView was already given the first position, so only the panel needs filling here.
    showDetails(gReview.details, reviewView().character);
    setEnabled(*gReview.previous, 0);
    if (gReview.count == 1) setEnabled(*gReview.next, 0);
    showWindow(gReview.window, true);
}

void closeReview() {
    if (gReview.window == Window::None) return;
    stopAnimation(reviewView());
    const Window owner = host::mainWindow();
    enableWindow(owner, true);
    const Rect mine = windowRect(gReview.window);
    const Rect main = windowRect(owner);
    // Offsets are relative to the main window: with left edges at 230 and 200, 30 is stored. They
    // are read while the window still exists.
    settings::setSetting(settings::kReviewOffsetX, mine.left - main.left);
    settings::setSetting(settings::kReviewOffsetY, mine.top - main.top);
    showWindow(gReview.window, false);
    // The handle is kept locally because gReview.window is cleared first. The parts are then freed
    // while their parent window still exists, and the Destroy message from destroyWindow finds no
    // match and frees nothing twice.
    const Window window = gReview.window;
    gReview.window = Window::None;
    destroyParts();
    destroyWindow(window);
}
