#pragma once
// The Review window's detail panel: a 115 x 270 child window of class
// "ReviewMeaningDisplayWindow", drawn into its window's pixels, showing the current
// character's meaning, pinyin, stroke count, radical number, the radical
// itself and the radical's meaning. Only the user-interface thread draws it.
#include "data/character_database.h"
#include "platform/surface.h"
#include "platform/window.h"

struct ReviewDetails {
    Window window = Window::None;
    bool shown = false;        // a character was shown: the panel is drawn
    CharacterRecord record{};  // the shown character's record, copied
};

// Creates the panel at (x, y) of the parent, shown and still blank.
void createReviewDetails(ReviewDetails& details, Window parent, int x, int y);
void destroyReviewDetails(ReviewDetails& details);

// Copies the shown character's record (the one the review view holds),
// draws the panel and asks for its repaint; with "Speak Pinyin" on, says
// its readings.
void showDetails(ReviewDetails& details, const CharacterRecord& record);
