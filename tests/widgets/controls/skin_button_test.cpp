// The skinned push button: size from the caption, stylus and Enter key,
// slide-off, disabled and held buttons, flashing, focus links, and a click
// action that destroys its own button.
#include <string>

#include "tests/support/window_test.h"
#include "widgets/controls/skin_button.h"
#include "widgets/drawing/drawing_helpers.h"

namespace {

// The two actions below write here and SetUp replaces the whole struct, so counts start at zero in
// each test. flashPhaseAtClick stays -1 until a click copies a phase into it, which keeps "no
// click yet" apart from the phases 0, 1 and 2.
struct Clicks {
    int presses = 0;
    int clicks = 0;
    int flashPhaseAtClick = -1;
    SkinButton* watched = nullptr;
};
Clicks gClicks;

void onPress() { ++gClicks.presses; }
// Reads the phase while the action is running. Looking after the tap could not tell whether the
// flashing stopped before the action or after it.
void onClick() {
    ++gClicks.clicks;
    if (gClicks.watched) gClicks.flashPhaseAtClick = gClicks.watched->flashPhase;
}

class SkinButtonTest : public WindowTest {
protected:
    // The events are cleared last, so tests that compare the whole event list see only what their
    // own input caused.
    void SetUp() override {
        WindowTest::SetUp();
        gClicks = Clicks{};
        create(button, host,
               SkinButtonOptions{.x = 20,
                                 .y = 30,
                                 .caption = u" OK ",
                                 .onPress = onPress,
                                 .onClick = onClick,
                                 .description = u"Click to close this exercise"});
        gClicks.watched = &button;
        pump();
        reportedEvents().clear();
    }
    void TearDown() override {
        destroy(button);
        WindowTest::TearDown();
    }
    // The middle of the button on the screen.
    int cx() const { return 20 + button.width / 2; }
    // From the host's top to the button's y of 30, then half of its height of 22.
    int cy() const { return kHostTop + 30 + 11; }

    SkinButton button;
};

TEST_F(SkinButtonTest, WidthComesFromTheCaptionWithItsBlanks) {
    text::Font* font = createControlFont("Tahoma", 11, 700);
    const int blanksAndOk = text::textExtent(font, u" OK ").cx;
    // If blanks measured nothing, the width check below would also pass for a trimmed caption.
    ASSERT_GT(blanksAndOk, text::textExtent(font, u"OK").cx);
    EXPECT_EQ(button.width, blanksAndOk + 28);
    EXPECT_EQ(button.height, 22);
    Rect r = windowRect(window(button));
    EXPECT_EQ(rectWidth(r), blanksAndOk + 28);
    EXPECT_EQ(rectHeight(r), 22);
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.top, kHostTop + 30);
    EXPECT_EQ(button.state, ButtonIdle);
    EXPECT_TRUE(windowShowsText(window(button), u"OK"));

    SkinButton wide;
    create(wide, host, SkinButtonOptions{.x = 0, .y = 0, .caption = u" OK ", .tag = 0, .extraWidth = 1});
    // extraWidth = 1 makes the button 11 wider: 39 over the text extent instead of 28.
    EXPECT_EQ(wide.width, blanksAndOk + 39);
    EXPECT_FALSE(wide.hasDescription);
    destroy(wide);
    text::deleteFont(font);
}

TEST_F(SkinButtonTest, TapPressesPlaysBothSoundsAndClicksOnTheLift) {
    down(cx(), cy());
    EXPECT_EQ(button.state, ButtonPressed);
    EXPECT_EQ(captureWindow(), window(button));
    EXPECT_EQ(gClicks.presses, 1);
    EXPECT_EQ(gClicks.clicks, 0);
    up(cx(), cy());
    EXPECT_EQ(button.state, ButtonIdle);
    EXPECT_EQ(captureWindow(), Window::None);
    EXPECT_EQ(gClicks.clicks, 1);
    // The sliding test below gets "sound 2" from a press alone, so "sound 6" belongs to the click.
    EXPECT_EQ(reportedEvents(), (std::vector<std::string>{"sound 2", "sound 6"}));
}

TEST_F(SkinButtonTest, SlidingOffCancelsTheClickAndSlidingBackDoesNot) {
    down(cx(), cy());
    // 30 down from the middle is well off a button that reaches only 11 below it.
    move(cx(), cy() + 30);
    EXPECT_EQ(button.state, ButtonIdle);
    EXPECT_EQ(captureWindow(), Window::None);
    up(cx(), cy() + 30);
    EXPECT_EQ(gClicks.clicks, 0);
    EXPECT_EQ(reportedEvents(), (std::vector<std::string>{"sound 2"}));

    // Off and back on again: lifting over the button clicks.
    down(cx(), cy());
    // Leaving drops both the pressed look and the capture, as shown above, so the move back has to
    // arm the button again for the lift to count.
    move(cx() + 200, cy());
    move(cx(), cy());
    up(cx(), cy());
    EXPECT_EQ(gClicks.clicks, 1);
}

TEST_F(SkinButtonTest, DisabledAndHeldButtonsIgnoreTheStylus) {
    setEnabled(button, 0);
    EXPECT_EQ(button.state, ButtonDisabledLook);
    tap(cx(), cy());
    EXPECT_EQ(gClicks.presses + gClicks.clicks, 0);
    EXPECT_TRUE(reportedEvents().empty());
    setEnabled(button, 1);
    EXPECT_EQ(button.state, ButtonReady);

    setHeld(button, -1);
    EXPECT_EQ(button.state, ButtonPressed);
    tap(cx(), cy());
    EXPECT_EQ(gClicks.presses + gClicks.clicks, 0);
    EXPECT_TRUE(reportedEvents().empty());
    advance(5000);
    EXPECT_EQ(button.held, 1);  // no timer: held until released

    // Disabling a held button does not outlast the hold: after the release it is enabled and
    // ready. To end up with a disabled button, disable it after releasing it.
    setEnabled(button, 0);
    setHeld(button, 0);
    EXPECT_EQ(button.held, 0);
    EXPECT_EQ(button.enabled, 1);
    EXPECT_EQ(button.state, ButtonReady);
    tap(cx(), cy());
    EXPECT_EQ(gClicks.clicks, 1);
}

TEST_F(SkinButtonTest, HoldTimerReleasesTheButton) {
    setHeld(button, 300);
    // One millisecond short of the hold time the button is still held; 299 + 1 = 300 releases it.
    // It comes back as ready, not as the idle button it was before the hold.
    advance(299);
    EXPECT_EQ(button.held, 1);
    advance(1);
    EXPECT_EQ(button.held, 0);
    EXPECT_EQ(button.state, ButtonReady);
    tap(cx(), cy());
    EXPECT_EQ(gClicks.clicks, 1);
}

TEST_F(SkinButtonTest, FlashingEnablesTogglesWhileReadyAndStopsOnDisable) {
    // Disabled first, to show that starting to flash enables the button by itself.
    setEnabled(button, 0);
    setFlashing(button, 1);
    EXPECT_EQ(button.enabled, 1);
    EXPECT_EQ(button.flashPhase, 1);
    // Each 400 ms tick swaps phases 1 and 2, while 0 means not flashing.
    advance(400);
    EXPECT_EQ(button.flashPhase, 2);
    advance(400);
    EXPECT_EQ(button.flashPhase, 1);
    setEnabled(button, 0);
    EXPECT_EQ(button.flashPhase, 0);
    advance(2000);
    EXPECT_EQ(button.flashPhase, 0);

    // An idle or pressed button keeps its caption colour on a tick.
    setEnabled(button, 1);
    setFlashing(button, 1);
    // Set directly, because setEnabled has just made the button ready and only a ready button
    // toggles.
    button.state = ButtonIdle;
    // 1200 ms is three ticks. The odd number matters: a phase that did toggle would go 1, 2, 1, 2
    // and fail the check, while two ticks would hide it.
    advance(1200);
    EXPECT_EQ(button.flashPhase, 1);
    setHeld(button, -1);
    advance(1200);
    EXPECT_EQ(button.flashPhase, 1);
    setHeld(button, 0);
    // One tick after the release the phase changes again, so the flashing went on through the idle
    // and held spells without a new setFlashing.
    advance(400);
    EXPECT_EQ(button.flashPhase, 2);
    paintPendingWindows();
    std::vector<ShownText> shown = shownTexts(window(button));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].color, 0x0000FFu);
}

TEST_F(SkinButtonTest, AClickStopsTheFlashingBeforeItsAction) {
    setEnabled(button, 1);
    setFlashing(button, 1);
    advance(400);
    ASSERT_EQ(button.flashPhase, 2);
    tap(cx(), cy());
    EXPECT_EQ(gClicks.clicks, 1);
    EXPECT_EQ(gClicks.flashPhaseAtClick, 0);
    // Five tick lengths later the phase is still 0, so the click ended the flashing for good.
    advance(2000);
    EXPECT_EQ(button.flashPhase, 0);
}

TEST_F(SkinButtonTest, EnterPressesFor150MillisecondsThenClicks) {
    takeFocus(button);
    EXPECT_EQ(button.focused, 1);
    inputKey(Msg::KeyDown, KeyEnter, 0);
    pump();
    EXPECT_EQ(gClicks.clicks, 1);
    // The 150 ms wait is a sleep inside the key handling, so the click has already happened when
    // pump returns and the test never advances the clock.
    EXPECT_EQ(interfaceSleeps(), std::vector<int>{150});
    EXPECT_EQ(button.state, ButtonReady);

    // Pressed or held: Enter does nothing.
    setHeld(button, -1);
    inputKey(Msg::KeyDown, KeyEnter, 0);
    pump();
    EXPECT_EQ(gClicks.clicks, 1);
    setHeld(button, 0);

    // Neither does it click a disabled button that still has the focus.
    setEnabled(button, 0);
    // Without the focus the key would go elsewhere, and the unchanged click count would prove
    // nothing.
    ASSERT_EQ(focusWindow(), window(button));
    inputKey(Msg::KeyDown, KeyEnter, 0);
    pump();
    EXPECT_EQ(gClicks.clicks, 1);
    EXPECT_TRUE(reportedEvents().empty());  // no sounds on the Enter path
}

TEST_F(SkinButtonTest, ADisabledButtonHandsTheFocusToItsLink) {
    SkinButton other;
    create(other, host, SkinButtonOptions{.x = 100, .y = 100, .caption = u"Next", .tag = 0});
    setFocusLinks(button, window(other), Window::None);
    setEnabled(button, 0);
    // Sets the focus on the window itself, so it is the disabled button's own focus handling that
    // passes it on to the linked window.
    setFocus(window(button));
    EXPECT_EQ(focusWindow(), window(other));
    EXPECT_EQ(button.focused, 0);
    EXPECT_EQ(other.focused, 1);
    setEnabled(button, 1);
    takeFocus(button);
    EXPECT_EQ(focusWindow(), window(button));
    EXPECT_EQ(other.focused, 0);
    destroy(other);
}

// A click action that closes the window its button lives in.
SkinButton* gSelfDestroying = nullptr;
// Frees the object while its click handling is still waiting for this call to return. Clearing the
// pointer lets the test see that the action ran.
void destroyOwnButton() {
    destroy(*gSelfDestroying);
    delete gSelfDestroying;
    gSelfDestroying = nullptr;
}

TEST_F(SkinButtonTest, ClickActionMayDestroyTheButton) {
    // On the heap, unlike the fixture's button, because the action deletes it.
    gSelfDestroying = new SkinButton;
    create(*gSelfDestroying, host,
           SkinButtonOptions{.x = 10, .y = 150, .caption = u"Close", .onClick = destroyOwnButton});
    // Kept now, since the object can no longer be asked for its window after the tap.
    Window w = window(*gSelfDestroying);
    // Leaves a flash timer running when the tap destroys the button.
    setFlashing(*gSelfDestroying, 1);
    tap(20, kHostTop + 160);
    EXPECT_EQ(gSelfDestroying, nullptr);
    EXPECT_FALSE(isWindow(w));

    // The same again through the Enter key, whose path sleeps and then clicks.
    gSelfDestroying = new SkinButton;
    create(*gSelfDestroying, host,
           SkinButtonOptions{.x = 10, .y = 150, .caption = u"Close", .onClick = destroyOwnButton});
    takeFocus(*gSelfDestroying);
    inputKey(Msg::KeyDown, KeyEnter, 0);
    pump();
    EXPECT_EQ(gSelfDestroying, nullptr);
    // Time for a leftover timer to fire into the deleted object, if one had survived.
    advance(1000);
}

}  // namespace
