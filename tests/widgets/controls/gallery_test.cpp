// Golden screenshots: every control of this kit in each of its states, on
// the ruled background of a window. Reviewed by eye when created.
#include <string>

#include "tests/support/window_test.h"
#include "widgets/controls/exercise_counter.h"
#include "widgets/controls/frame_box.h"
#include "widgets/controls/option_controls.h"
#include "widgets/controls/round_panel.h"
#include "widgets/controls/skin_button.h"
#include "widgets/drawing/drawing_helpers.h"

namespace {

using Gallery = WindowTest;

TEST_F(Gallery, ButtonStates) {
    SkinButton idle, ready, pressed, disabled, flashing, held, wide;
    create(idle, host, SkinButtonOptions{.x = 8, .y = 8, .caption = u"Idle"});
    create(ready, host, SkinButtonOptions{.x = 126, .y = 8, .caption = u"Ready"});
    setEnabled(ready, 1);
    create(pressed, host, SkinButtonOptions{.x = 8, .y = 40, .caption = u"Pressed"});
    create(disabled, host, SkinButtonOptions{.x = 126, .y = 40, .caption = u"Disabled"});
    setEnabled(disabled, 0);
    create(flashing, host, SkinButtonOptions{.x = 8, .y = 72, .caption = u"Flashing"});
    setEnabled(flashing, 1);
    setFlashing(flashing, 1);
    create(held, host, SkinButtonOptions{.x = 126, .y = 72, .caption = u"Held"});
    setHeld(held, -1);
    create(wide, host, SkinButtonOptions{.x = 8, .y = 104, .caption = u" OK ", .extraWidth = 1});
    advance(400);  // the flashing caption in its flash colour
    ASSERT_EQ(flashing.flashPhase, 2);
    down(20, kHostTop + 50);  // the stylus stays down on "Pressed"
    ASSERT_EQ(pressed.state, ButtonPressed);
    expectHostMatchesGolden("buttons");
    up(20, kHostTop + 50);
    for (SkinButton* b : {&idle, &ready, &pressed, &disabled, &flashing, &held, &wide}) destroy(*b);
}

TEST_F(Gallery, CheckBoxAndRadioButtonStates) {
    CheckBox boxes[5];
    // Radio buttons rule their odd rows: at an odd y they line up with the window's rules.
    RadioButton radios[4], plainRadios[4];
    const char16_t* captions[4] = {u"Clear", u"Clear, pressed", u"Set", u"Set, pressed"};
    for (int state = 0; state < 4; ++state) {
        create(boxes[state], host, nullptr, captions[state], 8, 8 + 20 * state, -1, 0, state >= 2, nullptr, 0);
        create(radios[state], host, nullptr, captions[state], 124, 9 + 20 * state, -1, state >= 2, 1, nullptr, 0);
        create(plainRadios[state], host, nullptr, captions[state], 124, 101 + 20 * state, -1, state >= 2, 0,
               nullptr, 0);
        // The pressed looks show while the stylus is down; set them directly.
        boxes[state].control.state = state;
        radios[state].control.state = state;
        plainRadios[state].control.state = state;
    }
    create(boxes[4], host, nullptr, u"Do not show this warning again.", 8, 100, 110, 0, 1, nullptr, 0);
    RadioButton wrapped;
    create(wrapped, host, nullptr, u"Radical Num. of the hanzi", 8, 141, 100, 1, 1, nullptr, 0);
    expectHostMatchesGolden("option_controls");
    for (CheckBox& b : boxes) destroy(b);
    for (RadioButton& r : radios) destroy(r);
    for (RadioButton& r : plainRadios) destroy(r);
    destroy(wrapped);
}

// The helpers' panel and label inside a rounded panel, as the main screen
// and the exercises use them.
void paintHelpers(Surface* s) {
    drawLabel(s, 6, 4, u"Pronunciation:", 11, 2, 1);
    drawPanel(s, 10, 22, 100, 40, 1);
    drawPanel(s, 116, 22, 40, 40, 0);
}

TEST_F(Gallery, FramesPanelsAndCounter) {
    FrameBox titled, plain;
    create(titled, host, 10, 6, 220, 70, u"About Penvesta Chinese");
    RoundPanel normal, pale;
    create(normal, host, 10, 82, 160, 65, nullptr, paintHelpers, nullptr);
    create(pale, host, 176, 82, 56, 65, nullptr, nullptr, nullptr);
    setStyle(pale, 0);
    create(plain, host, 10, 152, 220, 50, nullptr);
    ExerciseCounter counter;
    create(counter, host, 10, 208, 214, 45, 10, 1);
    setCurrent(counter, 3);
    expectHostMatchesGolden("frames_panels_counter");
    destroy(titled);
    destroy(plain);
    destroy(normal);
    destroy(pale);
    destroy(counter);
}

}  // namespace
