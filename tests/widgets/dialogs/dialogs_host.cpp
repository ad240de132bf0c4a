// dialogs_host: a test window with the message box, the edit box and the
// hanzi display, run by a script like penvesta-script.
//   dialogs_host [--dir PROGRAM_DIR] [--screen WxH] [--no-cjk-font] SCRIPT
//
// The main window is built as the program's is (resource libraries, widget
// classes, the start-up checks, the menu bar) and carries, in a pop-up laid
// over it as an exercise window would be, a hanzi display, an edit box and
// buttons that open message boxes with the exercise as parent:
//   "Note"      OK box                          prints "answer note N"
//   "Ask"       Yes/No box                      prints "answer ask N"
//   "Tick note" OK box with the check box       prints "answer ticknote N"
//   "Tick ask"  Yes/No with the check box, slot 31   prints "answer tickask N"
// The menu command "Do All Exercises" opens a Yes/No box on the main window
// (possible while a box of the pop-up waits) and prints "answer inner N";
// "Stroke Practice" destroys the pop-up and "Reset Database" asks the program
// to end, both meant for while a box waits.
// Every change of the edit box prints "edit LENGTH TEXT".
#include <string>

#include "data/settings.h"
#include "platform/backends/headless/script_host.h"
#include "platform/menu.h"
#include "platform/program_files.h"
#include "platform/system.h"
#include "platform/unicode.h"
#include "shell/commands.h"
#include "shell/program_resources.h"
#include "shell/start_up.h"
#include "widgets/controls/edit_box.h"
#include "widgets/controls/hanzi_display.h"
#include "widgets/controls/option_controls.h"
#include "widgets/controls/skin_button.h"
#include "widgets/dialogs/message_box.h"
#include "widgets/dialogs/title_bar.h"
#include "widgets/drawing/drawing_helpers.h"

namespace {

constexpr char kHostClass[] = "DialogsTestHost";
constexpr char kPageClass[] = "DialogsTestPage";

BitmapLibrary* gSkins = nullptr;
BitmapLibrary* gPictures = nullptr;
Window gHost = Window::None;
Window gMenuBar = Window::None;
Window gPage = Window::None;
HanziDisplay gHanzi;
EditBox gEdit;
SkinButton gNote, gAsk, gTickNote, gTickAsk;

void report(const char* label, int answer) {
    reportProgramEvent("answer", std::string(label) + " " + std::to_string(answer));
}

void onNote() {
    report("note", showMessageBox(gPage, u"All Hanzi in the Learning List have been successfully answered in this "
                                         u"multiple choice exercise.",
                                  MessageBoxOk, -1));
}

void onAsk() {
    report("ask", showMessageBox(gPage,
                                 u"Are you sure you would like to reset the learning list and set all word scores "
                                 u"to zero?",
                                 MessageBoxYesNo, -1));
}

void onTickNote() {
    report("ticknote", showMessageBox(gPage, u"Well done!", MessageBoxOk + MessageBoxWithCheckBox, -1));
}

void onTickAsk() {
    report("tickask",
           showMessageBox(gPage, u"The selected hanzi is already on the Learning List. Would you like to add a copy "
                                 u"of the hanzi?",
                          MessageBoxYesNo + MessageBoxWithCheckBox, 31));
}

void onEditChanged(int* length) {
    reportProgramEvent("edit", std::to_string(*length) + " " + toUtf8(getText(gEdit)));
}

void paintStripes(Window window) {
    PaintInfo paint = beginPaint(window);
    Rect r = clientRect(window);
    drawStripes(paint.surface, 0, 0, r.right, r.bottom, 1);
    endPaint(window);
}

std::intptr_t pageProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    if (msg == Msg::Paint) {
        paintStripes(window);
        return 0;
    }
    return defaultWindowProc(window, msg, a, b);
}

// The pop-up over the main window, as an exercise window lies over it.
void buildPage() {
    registerWindowClass(WindowClass{kPageClass, pageProc, Cursor::Arrow, 0, false, 0});
    Rect r = windowRect(gHost);
    gPage = createWindow(kPageClass, u"", StylePopup | StyleVisible, r.left, r.top, rectWidth(r), rectHeight(r),
                         gHost);
    create(gHanzi, gPage, 10, 22, 220, 40, u"學", 0, -7, 2);
    create(gEdit, gPage, 21, 80, 130, 21, 12, EditAutoScroll, 0, onEditChanged);
    setReadLimit(gEdit, 100);
    create(gNote, gPage, SkinButtonOptions{.x = 10, .y = 120, .caption = u"Note", .onClick = onNote});
    create(gAsk, gPage, SkinButtonOptions{.x = 120, .y = 120, .caption = u"Ask", .onClick = onAsk});
    create(gTickNote, gPage, SkinButtonOptions{.x = 10, .y = 150, .caption = u"Tick note", .onClick = onTickNote});
    create(gTickAsk, gPage, SkinButtonOptions{.x = 120, .y = 150, .caption = u"Tick ask", .onClick = onTickAsk});
}

std::intptr_t onCreate(Window window) {
    gHost = window;
    gSkins = openBitmapLibrary(programFile("ag.dll"));
    gPictures = openBitmapLibrary(programFile("picmain.dll"));
    setUpEditBoxClass(window, gSkins);
    setUpButtonClass(window, gSkins);
    setUpRadioButtonClass(window, gSkins);
    setUpCheckBoxClass(window, gSkins);
    loadPanelCorners(window, gSkins);
    loadTitleBarImages(window, gSkins);
    setMessageBoxPictureLibrary(gPictures);
    setUpHanziDisplayClass(window, gSkins);
    if (!passStartUpChecks(window)) return -1;
    gMenuBar = createMenuBar(window, kMainMenu);
    return 0;
}

std::intptr_t hostProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    switch (msg) {
        case Msg::Create:
            return onCreate(window);
        case Msg::Paint:
            paintStripes(window);
            return 0;
        case Msg::Command:
            switch (commandId(a)) {
                case CommandDoAll:
                    report("inner", showMessageBox(gHost, u"Open another exercise?", MessageBoxYesNo, -1));
                    break;
                case CommandStrokePractice:
                    // The exercise closes while its notice waits.
                    destroyWindow(gPage);
                    break;
                case CommandResetDatabase:
                    postQuitMessage(0);
                    break;
            }
            return 0;
        case Msg::Destroy:
            destroyWindow(gMenuBar);
            postQuitMessage(0);
            return 0;
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

int runHost(const Backend* backend, Size screen, const std::string& programDirectory, const std::string&) {
    installProgramResources();
    if (!startPlatform(backend, screen, u"Dialogs test")) return 1;
    setProgramDirectory(programDirectory);
    settings::loadSettings();
    registerWindowClass(WindowClass{kHostClass, hostProc, Cursor::None, 0, true, 0xFFFFFF});
    Window host = createWindow(kHostClass, u"Dialogs test", StyleVisible, kUseDefault, kUseDefault, kUseDefault,
                               kUseDefault);
    if (host == Window::None) {
        stopPlatform();
        return 0;
    }
    Rect r = windowRect(host);
    moveWindow(host, r.left, r.top, rectWidth(r), rectHeight(r) - kMenuBarHeight, false);
    updateWindow(host);
    buildPage();
    Message m;
    while (getMessage(m)) {
        translateMessage(m);
        dispatchMessage(m);
    }
    stopPlatform();
    return int(m.a);
}

}  // namespace

int main(int argc, char** argv) { return runScriptHost(argc, argv, "dialogs_host", PENV_APP_DIR "/", runHost); }
