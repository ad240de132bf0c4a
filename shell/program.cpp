// Start-up, the message loop and the end of the program.
#include "shell/program.h"

#include <cstdio>
#include <cstring>

#include "data/character_database.h"
#include "data/debug_output.h"
#include "platform/learner_directory.h"
#include "platform/program_files.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "shell/main_window.h"
#include "shell/program_identity.h"
#include "shell/program_resources.h"
#include "shell/program_directories.h"
#include "data/settings.h"
#include "widgets/controls/text_field.h"
#include "widgets/window_keys.h"

namespace {

// The program's debug lines go to standard error and to a checker.
void debugLine(const char* text) {
    std::fputs(text, stderr);
    std::size_t n = std::strlen(text);
    if (n == 0 || text[n - 1] != '\n') std::fputc('\n', stderr);
    reportProgramEvent("debug", text);
}

}  // namespace

Window startPenvesta(const ProgramOptions& options) {
    // 1. The program's names and resources, then the title.
    installProgramIdentity();
    installProgramResources();
    std::u16string title = loadString(kTitleString);
    ProgramDirectories directories = chooseDirectories(options.programDirectory, options.learnerDirectory);
    makeLearnerDirectoryOrSay(directories.learner);
    // 2. One instance per learner: a second start brings the first to the
    //    front and ends. (The learner directory is needed to know which one.)
    if (!claimSingleInstance(directories.learner)) return Window::None;
    if (!startPlatform(options.backend, options.screen, title)) {
        releaseSingleInstance();
        return Window::None;
    }
    setDebugOutputHandler(debugLine);
    // 3. The program directory and the learner's; 4. the settings. Without a
    //    usable character database the main window only says so and ends,
    //    and the learner's files (the settings among them) are left exactly
    //    as they are.
    setProgramDirectory(directories.program);
    setLearnerDirectory(directories.learner);
    if (chars::databaseIsUsable()) {
        bringEarlierProgress(directories);
        settings::loadSettings();
    }
    // 5. The main window class; 6. the main window.
    registerMainWindowClass();
    Window main = createWindow(kMainWindowClass, title, StyleVisible, kUseDefault, kUseDefault, kUseDefault, kUseDefault);
    if (main == Window::None) {
        stopPenvesta();
        return Window::None;
    }
    // 7. The menu bar takes the bottom of the screen.
    Window bar = mainMenuBar();
    if (bar != Window::None) {
        Rect r = windowRect(main);
        int barHeight = rectHeight(windowRect(bar));
        moveWindow(main, r.left, r.top, rectWidth(r), (r.bottom - barHeight) - r.top, false);
    }
    // 8. Show and paint.
    showWindow(main, true);
    updateWindow(main);
    return main;
}

namespace {

// A key the focused text field types or edits (Ctrl+A selects its text) is
// no shortcut.
bool acceleratorApplies(const Message& m) {
    return !(m.msg == Msg::KeyDown && isTextField(m.window) && textFieldTakesKey(int(m.a), int(m.b)));
}

}  // namespace

int runMessageLoop(Window main) {
    // 9. The message loop with the accelerator table.
    const AcceleratorTable* accelerators = loadAccelerators(kMainAccelerators);
    Message m;
    while (getMessage(m)) {
        if (!acceleratorApplies(m) || !translateAccelerator(main, accelerators, m)) {
            translateMessage(m);
            dispatchMessage(m);
        }
    }
    return int(m.a);
}

void stopPenvesta() {
    setDebugOutputHandler(nullptr);
    // A program started again in this process (tests) opens the database of
    // its own program directory.
    chars::closeDatabase();
    shutdownSpeech();
    setLearnerDirectory("");
    shutdownAudio();
    stopPlatform();
    releaseSingleInstance();
}

int runPenvesta(const ProgramOptions& options) {
    Window main = startPenvesta(options);
    if (main == Window::None) return 0;
    int exitCode = runMessageLoop(main);
    stopPenvesta();
    return exitCode;
}
