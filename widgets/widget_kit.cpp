// The widget kit's set-up, in a fixed order: the edit box, the button and its
// skin, the list views, the option controls, the frame box, the panel
// corners, the message box's title bar, the hanzi display, the exercise
// counter and the drop-down box.
#include "widgets/widget_kit.h"

#include "widgets/controls/edit_box.h"
#include "widgets/controls/exercise_counter.h"
#include "widgets/controls/frame_box.h"
#include "widgets/controls/hanzi_display.h"
#include "widgets/controls/option_controls.h"
#include "widgets/controls/skin_button.h"
#include "widgets/dialogs/message_box.h"
#include "widgets/dialogs/title_bar.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/lists/drop_down_box.h"
#include "widgets/lists/list_control.h"
#include "widgets/lists/pair_list.h"
#include "widgets/lists/text_list.h"

void setUpListControls() { registerListControlClass(); }

void setUpWidgetKit(Window mainWindow, const BitmapLibrary* skinLibrary, const BitmapLibrary* pictureLibrary) {
    setUpEditBoxClass(mainWindow, skinLibrary);
    setUpButtonClass(mainWindow, skinLibrary);
    setUpTextListClass();
    setUpPairListClass();
    setUpRadioButtonClass(mainWindow, skinLibrary);
    setUpCheckBoxClass(mainWindow, skinLibrary);
    setUpFrameBoxClass(mainWindow, skinLibrary);
    loadPanelCorners(mainWindow, skinLibrary);
    loadTitleBarImages(mainWindow, skinLibrary);
    setMessageBoxPictureLibrary(pictureLibrary);
    setUpHanziDisplayClass(mainWindow, skinLibrary);
    setUpCounterClass();
    setUpDropDownClasses(mainWindow, skinLibrary);
}

void releaseWidgetKit() {
    releaseDropDownClasses();
    releaseTitleBarImages();
    setMessageBoxPictureLibrary(nullptr);
    releasePanelCorners();
    releaseFrameBoxClass();
    releaseCheckBoxClass();
    releasePairListClass();
    releaseButtonClass();
}
