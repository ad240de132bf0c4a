#pragma once
// The main screen as the main window's modules share it: the six buttons and
// the commands (main_commands.cpp), the three panels (main_screen_panels.cpp)
// and the About window (about_window.cpp). Other windows use
// shell/main_screen_services.h instead.
#include <cstdint>
#include <vector>

#include "platform/surface.h"
#include "platform/window.h"

// --- Buttons and commands ---------------------------------------------------

// Creates the six buttons, "Remove Word" and "Zero Score" disabled, and the
// buttons of windows this build does not have disabled too.
void createMainButtons(Window mainWindow);
void destroyMainButtons();
// "Remove Word" and "Zero Score" follow whether a row is shown.
void enableRowButtons(bool enable);
// A command of the Exercises, Options and About menus; false when the
// command is not one of them.
bool runMainCommand(Window mainWindow, int command);
// Back to no open exercise and an idle sequence (a new main window).
void resetCommandState();
// The learning-list view's action: a tapped row, -1 for a tap on no row, -2
// when the view lost the focus.
void learningListAction(int row, const char16_t* text);

// --- Panels -----------------------------------------------------------------

// The view at (x, y, width, height), filled from the Learning List (which it
// loads first).
void buildLearningListView(Window mainWindow, int x, int y, int width, int height);
void createStatisticsPanel(Window mainWindow);
void createDetailPane(Window mainWindow);
void destroyMainScreenPanels();
// The striped background behind the buttons and panels.
void paintMainScreen(Surface* surface, int width, int height);

// Shows Learning List position p in the detail pane; -1 (or a position the
// list does not have) shows no character.
void showPosition(int position);
int shownPosition();
void repaintStatistics();
void removeCharacterRow(int row);
void refillLearningListView();
// Every row's hanzi read again (another script), the selection, the shown
// row and the scroll position kept.
void relabelLearningListView();
// The rows Remove Word and Zero Score act on, in ascending order: every
// selected row, or the single selected one, or none.
std::vector<std::int32_t> collectSelectedRows();

// --- About window -----------------------------------------------------------

void openAbout();
void closeAbout();
bool isAboutOpen();
