#pragma once
// Services of the desktop around the program: opening documents, telling a
// checker about events, keeping one instance running.
#include <cstdint>
#include <string>
#include <string_view>

// Opens the document with the desktop's default viewer (xdg-open, started
// with an argument vector, never through a shell). Returns at once; a missing
// document or viewer shows nothing. Headless runs only report it.
void openDocument(const std::string& path);
// Opens a document of the program directory ("help/help.htm").
void openProgramDocument(const std::string& relativeName);

// An event worth telling a checker: the script driver prints it as one line
// "KIND TEXT" ("sound 7", "open /path/help/help.htm", "debug ...",
// "messagebox ..."). Line breaks in the text are printed as "\n". The SDL
// backend ignores these.
void reportProgramEvent(std::string_view kind, std::string_view text);

// Single instance per learner directory (so per learner), across processes
// and environments. The lock is the file "NAME.lock" in the learner
// directory, taken before any learner file is read.
struct InstanceClaim {
    enum Result {
        Runs,          // this program runs: it holds the lock (or no lock can be had, see lockError)
        AnotherRuns,   // another program holds the lock and was asked to come forward
        HolderSilent,  // another holds the lock and neither answered nor let go within a few seconds
    };
    Result result = Runs;
    // Nonzero (an errno): the lock file could not be made or written, so the
    // learner directory cannot be written either.
    int lockError = 0;
};
// A start that finds the lock held asks the holder to come forward; while
// the holder does not answer (it is starting or ending) it waits briefly,
// taking the lock as soon as it is let go.
InstanceClaim claimSingleInstance(const std::string& learnerDirectory);
// Starts answering second starts (a thread that brings the window forward,
// window_system::requestRaise). Called once the platform is started: the
// thread reads nothing that does not exist by then.
void answerSecondStarts();
// Stops answering (joins the thread). Called before the platform stops.
void stopAnsweringSecondStarts();
// Stops answering and lets go of the lock.
void releaseSingleInstance();
// The lock file of a learner directory.
std::string singleInstanceLockFile(const std::string& learnerDirectory);

// The handheld's soft input panel (its on-screen keyboard) kept its state
// across window switches through these two, called by the main window on
// activation and on setting changes with the message's parameters and a
// record the window keeps. This screen has no input panel: they do nothing.
struct InputPanelRecord {
    std::uint32_t size = 12;  // the record's own size
    std::uint32_t flags = 0;
    std::uint32_t reserved = 0;
};
static_assert(sizeof(InputPanelRecord) == 12);
void inputPanelActivate(std::intptr_t a, std::intptr_t b, InputPanelRecord* record);
void inputPanelSettingChange(std::intptr_t a, std::intptr_t b, InputPanelRecord* record);
