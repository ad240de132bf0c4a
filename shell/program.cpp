// Start-up, the message loop and the end of the program.
#include "shell/program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/character_database.h"
#include "data/debug_output.h"
#include "data/learner_file.h"
#include "platform/learner_migration.h"
#include "platform/program_identity.h"
#include "platform/learner_directory.h"
#include "platform/program_files.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "shell/learner_file_messages.h"
#include "shell/main_window.h"
#include "shell/start_up.h"
#include "shell/program_identity.h"
#include "shell/program_resources.h"
#include "shell/program_directories.h"
#include "data/settings.h"
#include "widgets/controls/text_field.h"
#include "widgets/window_keys.h"

namespace {

// The exit status of a start-up that ended before the message loop: 0 when
// the learner chose to end (a start-up question) or another program of the
// same learner was brought forward, 1 for every failure.
int gStartUpExitCode = 0;

bool debugLinesOnStandardError() {
    const char* asked = std::getenv("PENVESTA_DEBUG");
    return asked && asked[0] != '\0' && std::strcmp(asked, "0") != 0;
}

// The program's debug lines go to a checker, and to standard error only
// when asked for with PENVESTA_DEBUG=1.
void debugLine(const char* text) {
    if (debugLinesOnStandardError()) {
        std::fputs(text, stderr);
        std::size_t n = std::strlen(text);
        if (n == 0 || text[n - 1] != '\n') std::fputc('\n', stderr);
    }
    reportProgramEvent("debug", text);
}

std::vector<LearnerFileLimit> learnerFileLimits() {
    std::vector<LearnerFileLimit> limits;
    for (const char* name : learnerFileNames()) limits.push_back(LearnerFileLimit{name, learnerFileMaxSize(name)});
    return limits;
}

// Before the settings: a change of several files cut short is finished, an
// earlier build's progress is brought over (or its unfinished copy
// finished), and every learner file is checked. Anything that cannot be
// read is noted, and then nothing is loaded or written: the main window's
// start-up check says so and ends.
void prepareLearnerFiles(const ProgramDirectories& directories) {
    if (!finishInterruptedLearnerChange()) return;
    if (!bringEarlierProgress(directories, learnerFileLimits())) return;
    if (!checkLearnerFilesReadable().empty()) return;
    settings::loadSettings();
}

Window endStartUp(int exitCode) {
    gStartUpExitCode = exitCode;
    return Window::None;
}

}  // namespace

Window startPenvesta(const ProgramOptions& options) {
    gStartUpExitCode = 0;
    resetLearnerFileState();
    resetStartUpEnd();
    // 1. The program's names and resources, then the title.
    installProgramIdentity();
    installProgramResources();
    std::u16string title = loadString(kTitleString);
    ProgramDirectories directories = chooseDirectories(options.programDirectory, options.learnerDirectory);
    makeLearnerDirectoryOrSay(directories.learner);
    // 2. One program per learner: the lock in the learner directory, before
    //    any learner file is read. A second start brings the first to the
    //    front and ends.
    InstanceClaim claim = claimSingleInstance(directories.learner);
    if (claim.result == InstanceClaim::AnotherRuns) return endStartUp(0);
    if (claim.result == InstanceClaim::HolderSilent) {
        sayOnStandardError("another copy holds %s and does not answer; this one ends",
                           singleInstanceLockFile(directories.learner).c_str());
        return endStartUp(1);
    }
    if (!startPlatform(options.backend, options.screen, title)) {
        // The backend said why on standard error.
        releaseSingleInstance();
        return endStartUp(1);
    }
    answerSecondStarts();
    setDebugOutputHandler(debugLine);
    // Glyphs kept from the last run draw the first screen without rendering;
    // what this start rendered anew is kept before its first frame shows.
    text::keepGlyphsIn(options.glyphFile);
    if (!options.glyphFile.empty()) callBeforeFirstFrame([] { text::writeKeptGlyphs(); });
    // 3. The program directory and the learner's; 4. the settings. Without a
    //    usable character database the main window only says so and ends,
    //    and the learner's files (the settings among them) are left exactly
    //    as they are.
    setProgramDirectory(directories.program);
    setLearnerDirectory(directories.learner);
    installSaveFailureMessages();
    int unwritable = claim.lockError ? claim.lockError : learnerDirectoryWriteError(directories.learner);
    if (unwritable != 0) reportSaveFailure(unwritable);
    if (chars::databaseIsUsable()) prepareLearnerFiles(directories);
    // 5. The main window class; 6. the main window.
    registerMainWindowClass();
    Window main = createWindow(kMainWindowClass, title, StyleVisible, kUseDefault, kUseDefault, kUseDefault, kUseDefault);
    if (main == Window::None) {
        int exitCode = 1;
        if (!startUpEndedOnPurpose(exitCode)) sayOnStandardError("the main window could not be made");
        stopPenvesta();
        return endStartUp(exitCode);
    }
    // 7. The menu bar takes the bottom of the screen.
    Window bar = mainMenuBar();
    if (bar != Window::None) {
        Rect r = windowRect(main);
        int barHeight = rectHeight(windowRect(bar));
        moveWindow(main, r.left, r.top, rectWidth(r), (r.bottom - barHeight) - r.top, false);
    }
    // 8. Show and paint; then a save failure said before there was a window.
    showWindow(main, true);
    updateWindow(main);
    showSaveFailureLater(main);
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
    // First: a second start from now on waits for the lock rather than
    // asking a program that is ending, and the answering thread is gone
    // before the platform it calls into stops.
    stopAnsweringSecondStarts();
    removeSaveFailureMessages();
    setDebugOutputHandler(nullptr);
    callBeforeFirstFrame(nullptr);
    // A program started again in this process (tests) opens the database of
    // its own program directory.
    chars::closeDatabase();
    shutdownSpeech();
    setLearnerDirectory("");
    shutdownAudio();
    stopPlatform();
    // Once every window is gone, and with it every thread that draws text.
    text::writeKeptGlyphs();
    text::keepGlyphsIn("");
    releaseSingleInstance();
}

int runPenvesta(const ProgramOptions& options) {
    Window main = startPenvesta(options);
    if (main == Window::None) return gStartUpExitCode;
    int exitCode = runMessageLoop(main);
    stopPenvesta();
    return exitCode;
}
