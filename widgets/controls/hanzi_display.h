#pragma once
// One line of text, normally a single hanzi, large and dark blue on a sunken
// white panel (window class "UnicodeDisplayClass"): the question of the
// meaning, pinyin and tones exercises.
//
//   Owned<HanziDisplay> question = createOwned<HanziDisplay>(window, 10, 22, 220, 40, nullptr, 0, -7, 2);
//   setText(*question, u"學");
//   ...
//   question.reset();
#include <string>
#include <string_view>

#include "platform/bitmap_library.h"
#include "platform/window.h"
#include "widgets/look.h"

struct HanziDisplay {
    int x = 0, y = 0, width = 0, height = 0;
    std::u16string text;
    bool hasText = false;
    int inset = 0;  // the font's character height is height - inset
    int spare1 = 0, spare2 = 0;  // kept for callers, unused
    Color colour = look::kMediumBlue;
    Window window = Window::None;
};

// Declares "UnicodeDisplayClass". Once, while the main window is created.
void setUpHanziDisplayClass(Window mainWindow, const BitmapLibrary* skinLibrary);

// `text` may be null (an empty panel). The object must stay where it is
// until destroy: its window holds on to it (widgetOf).
void create(HanziDisplay& display, Window parent, int x, int y, int width, int height, const char16_t* text,
            int spare1, int spare2, int inset);
void destroy(HanziDisplay& display);
void setText(HanziDisplay& display, std::u16string_view text);
Window window(const HanziDisplay& display);
