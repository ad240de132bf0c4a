#pragma once
// Finding a window's skinned button by the caption on its face.
#include <string_view>

#include "platform/window.h"
#include "widgets/controls/skin_button.h"
#include "widgets/widget_handle.h"

// The skinned button among `parent`'s children showing `caption`, or null.
inline SkinButton* skinButtonWithCaption(Window parent, std::u16string_view caption) {
    for (Window child : childWindows(parent)) {
        SkinButton* button = widgetOf<SkinButton>(child);
        if (button && button->caption == caption) return button;
    }
    return nullptr;
}
