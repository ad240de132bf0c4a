#pragma once
// The feedback panel of the writing exercise (215 x 84): outside practice
// mode the "Current Hanzi:" page, in practice mode the "Practice Feedback"
// page with the findings of the tracing, the newest in bold on top and the
// older ones fading into the panel below it.
#include <cstddef>

#include "platform/surface.h"
#include "practice/stroke_tracing.h"

constexpr int kFeedbackPanelWidth = 215;
constexpr int kFeedbackPanelHeight = 84;

// The six newest findings, kept in a ring.
constexpr int kFeedbackLines = 6;
struct FeedbackLines {
    char16_t text[kFeedbackLines][kFeedbackLineUnits]{};
    int kind[kFeedbackLines]{};
    int count = 0;    // 0 to 6
    int newest = -1;  // ring index of the newest line, -1 before the first
};

// Adds a line (cut to 99 units) after the newest one, over the oldest once
// six are held.
void addFeedbackLine(FeedbackLines& lines, const char16_t* text, int kind);
// The ring index of the line shown `age` places below the newest (0 = the
// newest); age must be below the count.
int feedbackLineIndex(const FeedbackLines& lines, int age);

// Colour of a line of that kind faded toward the panel's grey by `weight`
// of 256 (256 = the kind's own colour).
Color feedbackColour(int kind, int weight);

struct FeedbackPage {
    int practiceMode = 0;
    char16_t hanzi = 0;               // "Current Hanzi:" page
    const FeedbackLines* lines = nullptr;
    int showInstructions = 0;         // practice page without findings yet
};

// Draws the page into the panel's surface. Returns whether the panel must be
// repainted whatever the caller asked (the practice page without findings).
bool drawFeedbackPage(Surface* surface, const FeedbackPage& page);
