// The main window: creation order, painting, commands and the end.
#include "shell/main_window.h"

#include "data/program_files.h"
#include "platform/menu.h"
#include "shell/sound_and_help.h"
#include "shell/start_up.h"

const char kMainWindowClass[] = "PenvestaMainWindow";

namespace {

Window gMainWindow = Window::None;
Window gMenuBar = Window::None;
BitmapLibrary* gSkinLibrary = nullptr;
BitmapLibrary* gPictureLibrary = nullptr;

constexpr int kMenuBarResource = 102;
constexpr int kCommandAbout = 41001;
constexpr int kCommandHelp = 41003;

// Creation, in the order the rest of the program relies on. Returns -1 to
// end the program before it starts.
std::intptr_t onCreate(Window window) {
    gMainWindow = window;
    // 1. The resource libraries beside the program.
    gSkinLibrary = openBitmapLibrary(programFile("ag.dll"));
    gPictureLibrary = openBitmapLibrary(programFile("picmain.dll"));
    // 2.-5. Open exercise none, and the widget kit's classes and shared images.
    setUpWidgetKit(window);
    // 6. The screen size check, then the Chinese font check; either may end the program.
    if (!passStartUpChecks(window)) return -1;
    // 7. The menu bar.
    gMenuBar = createMenuBar(window, kMenuBarResource);
    // 8.-11. Radical table, buttons, character list, scores and the panels.
    buildMainScreen(window);
    return 0;
}

void onPaint(Window window) {
    PaintInfo paint = beginPaint(window);
    Rect client = clientRect(window);
    paintMainScreen(paint.surface, rectWidth(client), rectHeight(client));
    endPaint(window);
}

std::intptr_t mainWindowProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    switch (msg) {
        case Msg::Create:
            return onCreate(window);
        case Msg::Destroy:
            destroyWindow(gMenuBar);
            gMenuBar = Window::None;
            closeBitmapLibrary(gSkinLibrary);
            closeBitmapLibrary(gPictureLibrary);
            gSkinLibrary = gPictureLibrary = nullptr;
            gMainWindow = Window::None;
            postQuitMessage(0);
            return 0;
        case Msg::Paint:
            onPaint(window);
            return 0;
        case Msg::Activate:
        case Msg::SettingChange:
            // The handheld's soft input panel followed these; the desktop has none.
            return 0;
        case Msg::Command:
            switch (commandId(a)) {
                case kCommandAbout:
                    openAboutWindow();
                    return 0;
                case kCommandHelp:
                    openHelp(window);
                    return 0;
                default:
                    if (runMenuCommand(commandId(a))) return 0;
                    return defaultWindowProc(window, msg, a, b);
            }
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

}  // namespace

void registerMainWindowClass() {
    registerWindowClass(WindowClass{kMainWindowClass, mainWindowProc, Cursor::None, ClassRedrawOnResize, true,
                                    0xFFFFFF});
}

Window mainWindow() { return gMainWindow; }
Window mainMenuBar() { return gMenuBar; }
const BitmapLibrary* skinLibrary() { return gSkinLibrary; }
const BitmapLibrary* pictureLibrary() { return gPictureLibrary; }
