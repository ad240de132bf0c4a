// The one way from a window to its control, and the handle that owns a
// control: a window gives its object only as the type it was attached as,
// and every control whose click or tap action drops the handle that owns it
// is destroyed cleanly while its own message handling is still on the stack
// (under AddressSanitizer a use after free fails here).
#include "platform/input.h"
#include "tests/support/window_test.h"
#include "widgets/controls/option_controls.h"
#include "widgets/controls/round_panel.h"
#include "widgets/controls/skin_button.h"
#include "widgets/lists/drop_down_box.h"
#include "widgets/lists/text_list.h"
#include "widgets/widget_handle.h"

namespace {

// The actions are plain functions and get no pointer to their control, so the handles they drop
// have to be globals.
Owned<SkinButton> gButton;
Owned<CheckBox> gCheckBox;
Owned<RadioButton> gRadio;
Owned<RoundPanel> gPanel;
Owned<DropDownBox> gDropDown;
Owned<TextList> gList;
int gActions = 0;

// Runs as the click action, so the reset destroys the button whose message handling is calling it.
// The count shows the test that the action really ran, and only once.
void dropButton() {
    ++gActions;
    gButton.reset();
}
void dropCheckBox(int, int) {
    ++gActions;
    gCheckBox.reset();
}
void dropRadio(int, int) {
    ++gActions;
    gRadio.reset();
}
void dropPanel(int) {
    ++gActions;
    gPanel.reset();
}
void dropDropDown(int, int) {
    ++gActions;
    gDropDown.reset();
}
// Calls with a negative item must neither count nor drop the list, or it could be gone before the
// case taps its row.
void dropList(int item, const char16_t*) {
    if (item < 0) return;  // only a tap on a row
    ++gActions;
    gList.reset();
}

// A TEST_F body belongs to a class derived from this one, and C++ does not let it reach protected
// members through a WidgetHandleTest reference. The lambdas in the table use just such a
// reference, hence the public using declarations.
class WidgetHandleTest : public WindowTest {
public:
    // For the table of cases below.
    using WindowTest::down;
    using WindowTest::move;
    using WindowTest::pump;
    using WindowTest::tapHost;
    using WindowTest::up;

protected:
    void SetUp() override {
        WindowTest::SetUp();
        gActions = 0;
    }
    // The handles are globals and outlive a test, so one that stops early at an ASSERT would leave
    // its control to the next. They are emptied while the base fixture still stands.
    void TearDown() override {
        gButton.reset();
        gCheckBox.reset();
        gRadio.reset();
        gPanel.reset();
        gDropDown.reset();
        gList.reset();
        WindowTest::TearDown();
    }
};

TEST_F(WidgetHandleTest, ActionsMayDropTheHandleThatOwnsTheirControl) {
    // One control and the input that makes it drop itself. The members are plain function
    // pointers, so the lambdas capture nothing and reach their control through the global handle.
    // windowOf dereferences that handle and may only be called between make and act.
    struct Case {
        const char* name;
        void (*make)(Window host);
        Window (*windowOf)();
        void (*act)(WidgetHandleTest& test);
        bool (*held)();
    };
    const Case cases[] = {
        {"button tapped",
         [](Window host) {
             gButton = createOwned<SkinButton>(
                 host, SkinButtonOptions{.x = 10, .y = 150, .caption = u"Close", .onClick = dropButton});
             // The button is dropped with its flash timer running, which the later advance gives
             // time to fire.
             setFlashing(*gButton, 1);
         },
         [] { return window(*gButton); }, [](WidgetHandleTest& t) { t.tapHost(20, 160); },
         [] { return gButton != nullptr; }},
        {"button by the Enter key",
         [](Window host) {
             gButton = createOwned<SkinButton>(
                 host, SkinButtonOptions{.x = 10, .y = 150, .caption = u"Close", .onClick = dropButton});
             // The key goes to the window with the focus, so without this the button would never
             // see it.
             takeFocus(*gButton);
         },
         [] { return window(*gButton); },
         [](WidgetHandleTest& t) {
             inputKey(Msg::KeyDown, KeyEnter, 0);
             t.pump();
         },
         [] { return gButton != nullptr; }},
        {"check box",
         [](Window host) {
             // The case taps host point (12, 120), which is 4 right of and 6 below this corner.
             gCheckBox = createOwned<CheckBox>(host, nullptr, u"Stroke Nums", 8, 114, 500, 0, 0, dropCheckBox, 0);
         },
         [] { return window(*gCheckBox); }, [](WidgetHandleTest& t) { t.tapHost(12, 120); },
         [] { return gCheckBox != nullptr; }},
        {"radio button",
         [](Window host) {
             gRadio = createOwned<RadioButton>(host, nullptr, u"Pinyin", 85, 61, -1, 0, 1, dropRadio, 1);
         },
         [] { return window(*gRadio); }, [](WidgetHandleTest& t) { t.tapHost(90, 66); },
         [] { return gRadio != nullptr; }},
        {"round panel",
         [](Window host) { gPanel = createOwned<RoundPanel>(host, 10, 86, 220, 71, nullptr, nullptr, dropPanel); },
         [] { return gPanel->window; }, [](WidgetHandleTest& t) { t.tapHost(100, 120); },
         [] { return gPanel != nullptr; }},
        {"drop-down box",
         [](Window host) {
             gDropDown = createOwned<DropDownBox>(host, 45, 100, 28, 22, dropDropDown, 0, 0);
             // Two items, so that the gesture below can pick one other than the first.
             addItem(*gDropDown, u"1");
             addItem(*gDropDown, u"2");
         },
         [] { return gDropDown->window; },
         [](WidgetHandleTest& t) {
             // Press on the box opens the list; lifting over the second item picks it.
             t.down(50, WindowTest::kHostTop + 110);
             // Host y is 100 + 21 + 24 = 145, which is 45 below the top of the box and on the
             // second item of the open list. The stylus stays down from the press until the lift,
             // so a plain tap would not do.
             t.move(50, WindowTest::kHostTop + 100 + 21 + 24);
             t.up(50, WindowTest::kHostTop + 100 + 21 + 24);
         },
         [] { return gDropDown != nullptr; }},
        {"text list",
         [](Window host) {
             gList = createOwned<TextList>(host, 8, 8, 55, 177, dropList);
             watchKeys(*gList);
             // The only row. The tap at (25, 25) has to land on it, 17 right of and below the
             // list's corner, for dropList to get an item that is not negative.
             addItem(*gList, u"學", 0);
         },
         [] { return gList->frame; }, [](WidgetHandleTest& t) { t.tapHost(25, 25); }, [] { return gList != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gActions = 0;
        c.make(host);
        pump();
        // Taken before the action, because afterwards the handle is empty and only this value can
        // show that the window went too.
        Window w = c.windowOf();
        ASSERT_TRUE(isWindow(w));
        c.act(*this);
        advance(1000);
        // A count of 0 would mean that the input missed the control, 2 that the action ran again
        // after the drop.
        EXPECT_EQ(gActions, 1);
        EXPECT_FALSE(c.held());
        EXPECT_FALSE(isWindow(w));
    }
}

TEST_F(WidgetHandleTest, AWindowGivesItsControlOnlyAsItsOwnType) {
    gButton = createOwned<SkinButton>(host, SkinButtonOptions{.x = 10, .y = 150, .caption = u"OK"});
    Window w = window(*gButton);
    EXPECT_EQ(widgetOf<SkinButton>(w), gButton.get());
    // Asking for the const type finds the same object, while another control type gets null
    // instead of a wrongly cast pointer.
    EXPECT_EQ(widgetOf<const SkinButton>(w), gButton.get());
    EXPECT_EQ(widgetOf<CheckBox>(w), nullptr);
    EXPECT_EQ(widgetOf<SkinButton>(Window::None), nullptr);
    EXPECT_EQ(widgetOf<SkinButton>(host), nullptr);

    // Destroying detaches first: a message still reaching the window finds no object.
    SkinButton* object = gButton.get();
    destroy(*object);
    EXPECT_EQ(widgetOf<SkinButton>(w), nullptr);
    // destroy has already run on this object, so the handle gives it up and only the memory is
    // left to free.
    delete gButton.release();
}

TEST_F(WidgetHandleTest, DroppingAHandleAfterTheParentWindowWentIsHarmless) {
    // The way an exercise's controls end when the program closes under it.
    Window parent = createWindow("WindowTestHost", u"", StyleChild | StyleVisible, 0, 0, 240, 200, host);
    gButton = createOwned<SkinButton>(parent,
                                      SkinButtonOptions{.x = 10, .y = 150, .caption = u"Close", .onClick = dropButton});
    // The hold timer is still pending when the parent goes; the advance of 1000 ms below runs past
    // its 500.
    setHeld(*gButton, 500);
    gPanel = createOwned<RoundPanel>(parent, 10, 86, 220, 71, nullptr, nullptr, dropPanel);
    Window button = window(*gButton);
    // Takes the child windows with it, but the two control objects live on in their handles. The
    // resets below therefore work on controls whose windows no longer exist.
    destroyWindow(parent);
    EXPECT_FALSE(isWindow(button));
    gButton.reset();
    gPanel.reset();
    advance(1000);
    // Neither closing the parent nor dropping the handles may pass for a click or a tap.
    EXPECT_EQ(gActions, 0);
}

}  // namespace
