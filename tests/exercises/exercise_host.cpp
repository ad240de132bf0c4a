// exercise-host: a stand-in main window for testing the exercise windows on
// the headless backend, driven by a script like penvesta-script:
//   exercise-host [--dir PROGRAM_DIR] [--screen WxH] [--no-cjk-font] SCRIPT
// It has the real menu bar and opens the exercises from "Meaning Multichoice",
// "Pinyin Multichoice" and "Do All Exercises"; "Autoprogress this exercise"
// toggles the open exercise's flag. The main window's services are defined
// here and report every call as a "host ..." line, so a test can follow them.
#include <cstring>
#include <string>

#include "data/character_list.h"
#include "data/debug_output.h"
#include "data/learning_list.h"
#include "data/program_files.h"
#include "data/radical_table.h"
#include "data/scores.h"
#include "exercises/kanji_meaning_mc.h"
#include "exercises/on_pronun_mc.h"
#include "platform/backends/headless/script_host.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "shell/main_screen_services.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "shell/window_table.h"
#include "widgets/drawing_helpers.h"
#include "widgets/exercise_counter.h"
#include "widgets/frame_box.h"
#include "widgets/hanzi_display.h"
#include "widgets/message_box.h"
#include "widgets/skin_button.h"
#include "widgets/title_bar.h"

namespace {

// State shared by the window procedure and the services below. Create fills the window handles and
// libraries; -1 in the last two means that no exercise is open and that no sequence is under way.
Window gHost = Window::None;
Window gMenuBar = Window::None;
BitmapLibrary* gSkins = nullptr;
BitmapLibrary* gPictures = nullptr;
int gOpenExercise = -1;
int gSequenceStep = -1;

void report(const std::string& what) { reportProgramEvent("host", what); }

// Trailing newlines are cut so that a debug text ending in one does not add a blank line to the
// events a test reads.
void debugLine(const char* text) {
    std::string line = text;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    reportProgramEvent("debug", line);
}

// The start commands and the autoprogress item are enabled in opposite states: the former only
// while nothing is open, the latter only while an exercise is. The tick comes from slot 16 plus
// the type, so type 1 reads slot 17.
void setMenuStates() {
    Menu* exercises = menuBarPopup(gMenuBar, 40001);
    Menu* options = menuBarPopup(gMenuBar, 40002);
    for (int command = 50000; command <= 50006; ++command) enableMenuItem(exercises, command, gOpenExercise == -1);
    enableMenuItem(options, 50008, gOpenExercise != -1);
    if (gOpenExercise != -1) checkMenuItem(options, 50008, settings::getSetting(16 + gOpenExercise) != 0);
}

void toggleAutoprogress() {
    int t = gOpenExercise;
    int on = (t == -1 ? 0 : settings::getSetting(16 + t)) == 0 ? 1 : 0;
    checkMenuItem(menuBarPopup(gMenuBar, 40002), 50008, on != 0);
    // Type -1 must stop here, since the code below would look up entry -1 and write slot 15.
    if (t == -1) return;
    const ExerciseEntry& entry = exerciseEntry(t);
    // An entry may have no setter; the setting is stored all the same. With type 1 and slot 17 at
    // 1, the open exercise is told 0 and then slot 17 becomes 0.
    if (entry.setAutoprogress) entry.setAutoprogress(on);
    settings::setSetting(16 + t, on);
}

// Saves the Learning List before the exercise opens. The 0 passed to open marks an exercise on its
// own, where runExerciseSequence passes 1. A type without an open function does nothing more.
void openAlone(int type) {
    llist::saveLearningList();
    const ExerciseEntry& entry = exerciseEntry(type);
    if (entry.open) entry.open(0);
}

void removeRow(int row) { report("removeCharacterRow " + std::to_string(row)); }

std::intptr_t hostProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    switch (msg) {
        case Msg::Create:
            // Set before anything else, because mainWindow() hands out this handle.
            gHost = window;
            // The libraries come first: the class and image setup below takes gSkins, and the
            // message boxes take gPictures.
            gSkins = openBitmapLibrary(programFile("ag.dll"));
            gPictures = openBitmapLibrary(programFile("picmain.dll"));
            setUpButtonClass(window, gSkins);
            setUpFrameBoxClass(window, gSkins);
            loadPanelCorners(window, gSkins);
            loadTitleBarImages(window, gSkins);
            setMessageBoxPictureLibrary(gPictures);
            setUpHanziDisplayClass(window, gSkins);
            setUpCounterClass();
            gMenuBar = createMenuBar(window, 102);
            radicals::loadRadicalTable();
            clist::loadCharacterList();
            scores::loadScores();
            llist::loadLearningList();
            // The Learning List reaches the main screen through these callbacks. Here all three
            // only report, so a script sees each request as a host line.
            llist::setMainScreenCallbacks(llist::MainScreenCallbacks{removeRow, appendCharacterRow, refreshMainScreen});
            return 0;
        case Msg::Destroy:
            destroyWindow(gMenuBar);
            // Ends the getMessage loop in runHost, which then shuts the platform down.
            postQuitMessage(0);
            return 0;
        case Msg::Paint: {
            PaintInfo paint = beginPaint(window);
            Rect r = clientRect(window);
            drawStripes(paint.surface, 0, 0, rectWidth(r), rectHeight(r), 0);
            drawLabel(paint.surface, 10, 10, u"Exercise host", 11, LabelTahomaBold, 1);
            endPaint(window);
            return 0;
        }
        case Msg::Command:
            // For the single exercises the type is the command minus 50001: 50001 opens type 0 and
            // 50002 type 1. Other commands are accepted without effect.
            switch (commandId(a)) {
                case 50000:
                    runExerciseSequence();
                    return 0;
                case 50001:
                    openAlone(0);
                    return 0;
                case 50002:
                    openAlone(1);
                    return 0;
                case 50008:
                    toggleAutoprogress();
                    return 0;
                default:
                    return 0;
            }
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

int runHost(const Backend* backend, Size screen, const std::string& directory) {
    std::u16string title = loadString(1);
    if (!startPlatform(backend, screen, title)) return 1;
    setDebugOutputHandler(debugLine);
    // A missing final slash is added, so "data" becomes "data/". This has to precede loadSettings,
    // which reads its file from the program directory.
    setProgramDirectory(directory.back() == '/' ? directory : directory + "/");
    settings::loadSettings();
    registerWindowClass(WindowClass{"ExerciseHostWindow", hostProc, Cursor::Arrow, 0, true, 0xFFFFFF});
    Window host = createWindow("ExerciseHostWindow", title, StyleVisible, kUseDefault, kUseDefault, kUseDefault,
                               kUseDefault);
    Rect r = windowRect(host);
    // Creating the window has already run the Create case, so gMenuBar exists and can be measured.
    // The host gives up that height: with a bar of 20, a window 600 high becomes 580.
    moveWindow(host, r.left, r.top, rectWidth(r), rectHeight(r) - rectHeight(windowRect(gMenuBar)), false);
    updateWindow(host);
    Message m;
    while (getMessage(m)) {
        translateMessage(m);
        dispatchMessage(m);
    }
    setDebugOutputHandler(nullptr);
    stopPlatform();
    return int(m.a);
}

}  // namespace

// --- What the main window offers the exercises --------------------------------

Window mainWindow() { return gHost; }
// Both libraries are null until the host window has handled Create.
const BitmapLibrary* skinLibrary() { return gSkins; }
const BitmapLibrary* pictureLibrary() { return gPictures; }

void setOpenExercise(int exerciseType) {
    report("setOpenExercise " + std::to_string(exerciseType));
    // The type must be stored before setMenuStates, which derives every menu state from it.
    gOpenExercise = exerciseType;
    setMenuStates();
}

// The sequence of the real main window, stepping over the exercises this
// build does not have.
void runExerciseSequence() {
    report("runExerciseSequence");
    if (llist::isEmpty()) return;
    // Each call opens at most one exercise and returns; the next call continues after the stored
    // step. If only entries 0 and 1 can open, the first two calls open those, and the third passes
    // 2, 3 and 4 and falls out of the loop.
    while (gSequenceStep < 4) {
        gSequenceStep += 1;
        const ExerciseEntry& entry = exerciseEntry(gSequenceStep);
        if (entry.open) {
            entry.open(1);
            return;
        }
    }
    // Back to -1 so that the next start begins at entry 0 again. The audit runs only here, once
    // the whole sequence is through.
    gSequenceStep = -1;
    llist::AuditLearningList();
}

void refreshMainScreen() { report("refreshMainScreen"); }

void appendCharacterRow(std::int32_t id) { report("appendCharacterRow " + std::to_string(id)); }

// runScriptHost handles the command line and receives runHost as the function that runs the
// program.
int main(int argc, char** argv) { return runScriptHost(argc, argv, "exercise-host", PENV_APP_DIR, runHost); }
