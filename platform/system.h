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

// Single instance per program directory, across processes. Returns true when
// no other instance runs for that directory (this one now holds it);
// otherwise asks the running instance to bring its foreground window to the
// front and returns false.
bool claimSingleInstance(const std::string& programDirectory);
void releaseSingleInstance();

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
