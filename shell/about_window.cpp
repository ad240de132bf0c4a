// The About window: a short description of the program and its version over
// the main screen, closed by its own "Close" button. Only one exists at a
// time; its menu item stays grayed while it is open.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/menu.h"
#include "platform/resources.h"
#include "shell/commands.h"
#include "shell/main_screen.h"
#include "shell/main_window.h"
#include "shell/program_resources.h"
#include "widgets/controls/frame_box.h"
#include "widgets/controls/skin_button.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/look.h"
#include "widgets/widget_handle.h"
#include "widgets/window_keys.h"

namespace {

constexpr char kAboutClass[] = "About Window";
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 1;
constexpr int kVersionBuild = 458;

Window gWindow = Window::None;
Owned<FrameBox> gFrame;
Owned<SkinButton> gClose;
// The text resource in units, its byte-order mark included.
std::u16string_view gText;

text::Font* makeArial(int height) { return createControlFont("Arial", height, 400); }

void paintAbout(Window window) {
    PaintInfo paint = beginPaint(window);
    Surface* surface = paint.surface;
    Rect client = clientRect(window);
    // The invalidated rectangle's right and bottom go in as width and height,
    // which covers at least that rectangle.
    const Rect& area = paint.area;
    drawStripes(surface, area.left, area.top & ~1, area.right, area.bottom, 1);

    setBackgroundMode(surface, BackgroundMode::Transparent);
    if (!gText.empty()) {
        SelectedFont body(surface, makeArial(11));
        setTextColor(surface, look::kAboutText);
        Rect box{22, 28, rectWidth(client) - 24, 500};
        drawFormattedText(surface, gText.substr(1), box, TextWordBreak);
    }
    {
        SelectedFont small(surface, makeArial(10));
        setTextColor(surface, look::kAboutVersion);
        char version[64];
        std::snprintf(version, sizeof version, "Version: %d.%d Build: %d", kVersionMajor, kVersionMinor,
                      kVersionBuild);
        textOut(surface, 22, rectHeight(client) - 27, std::u16string(version, version + std::strlen(version)));
    }
    endPaint(window);
}

// The window is going, closed by its button or with the main window that
// owns it: its parts go with it.
void releaseAbout() {
    gFrame.reset();
    gClose.reset();
    gWindow = Window::None;
    gText = {};
}

std::intptr_t aboutProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    if (msg == Msg::Paint) {
        paintAbout(window);
        return 0;
    }
    if (msg == Msg::Destroy && window == gWindow) {
        releaseAbout();
        return 0;
    }
    return defaultWindowProc(window, msg, a, b);
}

Menu* aboutMenu() { return menuBarPopup(mainMenuBar(), CommandAboutMenu); }

// Escape and Enter press Close, the window's one button.
void pressClose() {
    if (gClose) pressByKey(*gClose);
}

}  // namespace

void openAbout() {
    if (gWindow != Window::None) return;
    enableMenuItem(aboutMenu(), CommandAbout, false);
    registerWindowClass(WindowClass{kAboutClass, aboutProc, Cursor::Arrow, ClassRedrawOnResize, false, 0});
    Rect over = windowRect(mainWindow());
    gWindow = createWindow(kAboutClass, u"", StylePopup, over.left, over.top, rectWidth(over), rectHeight(over),
                           mainWindow());
    int height = rectHeight(over);
    gText = loadTextResource("TEXT", kAboutTextResource);
    gFrame = createOwned<FrameBox>(gWindow, 10, 6, 220, height - 37, u"About Penvesta Chinese");
    gClose = createOwned<SkinButton>(gWindow, SkinButtonOptions{.x = 170,
                                                                .y = height - 25,
                                                                .caption = u"Close",
                                                                .onClick = closeAbout,
                                                                .description = u"Close this window"});
    setWindowKeys(gWindow, WindowKeys{.escape = pressClose, .enter = pressClose});
    updateWindow(gWindow);
    showWindow(gWindow, true);
}

// The Close button's click action: the button's last act, so it may go here.
void closeAbout() {
    if (gWindow == Window::None) return;
    destroyWindow(gWindow);
    enableMenuItem(aboutMenu(), CommandAbout, true);
}

bool isAboutOpen() { return gWindow != Window::None; }
