// The menu bar: pop-ups open on a tap, items post commands, grayed items do not.
#include <gtest/gtest.h>

#include "platform/inspect.h"
#include "platform/menu.h"
#include "platform_fixture.h"
#include "shell/program_resources.h"

namespace {

// Drives a real menu bar with stylus taps and checks which pop-up is open and which commands reach
// the owner window. The fixture builds the owner and its bar before each test; the helpers look up
// a button or item by its text and work out the centre of its screen rectangle. The open pop-up is
// not kept in the fixture but asked for anew, since taps open and close it.
class MenuBar : public PlatformTest {
protected:
    Window owner = Window::None;
    Window bar = Window::None;

    void SetUp() override {
        PlatformTest::SetUp();
        installProgramResources();  // the program's menu bar 102, as the program does at start
        owner = makeWindow(StyleOverlapped, 0, 26, 240, 268);
        bar = createMenuBar(owner, 102);
        // Messages caused by the setup are handled first and then dropped from the log, so tests
        // see only what their own taps cause.
        pump();
        clearLog();
    }

    // The tap toggles: on the button of a menu that is already open it closes the pop-up. FAIL
    // leaves only this helper, so the test itself runs on after a missing caption.
    void openMenu(const std::u16string& caption) {
        for (const MenuBarButtonInfo& b : menuBarButtons(bar)) {
            if (b.caption == caption) {
                tap((b.screenRect.left + b.screenRect.right) / 2, (b.screenRect.top + b.screenRect.bottom) / 2);
                return;
            }
        }
        FAIL() << "no menu button";
    }

    // Finds items only while their pop-up is open. FAIL cannot be used in a function that returns
    // a value, hence ADD_FAILURE and a default point.
    Point itemCentre(const std::u16string& text) {
        for (const MenuItemInfo& item : openMenuItems())
            if (item.text == text) return Point{(item.screenRect.left + item.screenRect.right) / 2,
                                                (item.screenRect.top + item.screenRect.bottom) / 2};
        ADD_FAILURE() << "no such item";
        return Point{};
    }
};

}  // namespace

TEST_F(MenuBar, SitsAtTheBottomWithTheThreeMenus) {
    ASSERT_NE(bar, Window::None);
    EXPECT_TRUE(rectsEqual(windowRect(bar), Rect{0, 294, 240, 320}));
    std::vector<MenuBarButtonInfo> buttons = menuBarButtons(bar);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0].caption, u"Exercises");
    EXPECT_EQ(buttons[1].caption, u"Options");
    EXPECT_EQ(buttons[2].caption, u"About");
    EXPECT_EQ(buttons[2].command, 40004);
    EXPECT_EQ(menuBarOf(owner), bar);
    // No menu bar is installed under number 5, so none is created.
    EXPECT_EQ(createMenuBar(owner, 5), Window::None);
}

TEST_F(MenuBar, ChoosingAnItemPostsItsCommandToTheOwner) {
    openMenu(u"Exercises");
    ASSERT_NE(openMenuPopup(), Window::None);
    EXPECT_EQ(openMenuItems().size(), 9u);
    EXPECT_TRUE(windowShowsText(openMenuPopup(), u"Do All Exercises"));
    EXPECT_LE(windowRect(openMenuPopup()).bottom, 295);  // opens upwards, above the bar
    // The centre has to be taken before the tap, because choosing the item closes the pop-up.
    Point p = itemCentre(u"Grid Search");
    tap(p.x, p.y);
    EXPECT_EQ(openMenuPopup(), Window::None);
    std::vector<Logged> commands = logged(Msg::Command);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].window, owner);
    EXPECT_EQ(commandId(commands[0].a), 50005);
}

TEST_F(MenuBar, GrayedItemsDoNothingAndChecksShow) {
    Menu* exercises = menuBarPopup(bar, 40001);
    Menu* options = menuBarPopup(bar, 40002);
    ASSERT_NE(exercises, nullptr);
    EXPECT_TRUE(enableMenuItem(exercises, 50001, false));
    EXPECT_TRUE(checkMenuItem(options, 50008, true));
    // An item number the menu does not hold is reported by false.
    EXPECT_FALSE(enableMenuItem(exercises, 41001, false));
    EXPECT_FALSE(isMenuItemEnabled(exercises, 50001));
    EXPECT_TRUE(isMenuItemChecked(options, 50008));
    openMenu(u"Exercises");
    Point p = itemCentre(u"Meaning Multichoice");
    tap(p.x, p.y);
    EXPECT_TRUE(logged(Msg::Command).empty());
    EXPECT_NE(openMenuPopup(), Window::None);  // still open
    // A tap elsewhere closes it and does not reach the window below.
    tap(120, 60);
    EXPECT_EQ(openMenuPopup(), Window::None);
    EXPECT_TRUE(logged(Msg::StylusDown).empty());
    // The bar's own button closes what it opened.
    openMenu(u"Options");
    EXPECT_NE(openMenuPopup(), Window::None);
    openMenu(u"Options");
    EXPECT_EQ(openMenuPopup(), Window::None);
}

TEST_F(MenuBar, IgnoresTheStylusWhileItsOwnerIsDisabled) {
    enableWindow(owner, false);
    openMenu(u"About");
    EXPECT_EQ(openMenuPopup(), Window::None);
    enableWindow(owner, true);
    openMenu(u"About");
    // The same tap now opens the menu, which shows that the disabled owner was what stopped it
    // before.
    EXPECT_NE(openMenuPopup(), Window::None);
    // The pop-up is still open here, so this covers its removal as well as the bar's.
    destroyWindow(owner);  // the bar and its pop-up die with their owner
    EXPECT_FALSE(isWindow(bar));
    EXPECT_EQ(openMenuPopup(), Window::None);
}
