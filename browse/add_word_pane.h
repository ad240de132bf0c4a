#pragma once
// The Add Word window's detail pane: the meaning, pronunciation and exercise
// bar of the character whose row was picked last, or empty labels when none.
#include <cstdint>

#include "platform/window.h"

// Creates the pane at (x, y, width, height) of the window, showing no character.
void createAddWordPane(Window window, int x, int y, int width, int height);
// Destroys the pane with its bar.
void destroyAddWordPane();
// Shows the character (its record and scores read now) and repaints.
void showInAddWordPane(std::int32_t id);
// Shows no character and repaints.
void clearAddWordPane();
// The character shown, -1 for none.
std::int32_t addWordPaneId();
