// The widget kit's set-up, in a fixed order: the edit box, the button and its
// skin, the list views, the option controls, the frame box, the panel
// corners, the message box's title bar, the hanzi display, the exercise
// counter and the drop-down box.
#include "widgets/widget_kit.h"

#include "widgets/drawing_helpers.h"
#include "widgets/drop_down_box.h"
#include "widgets/edit_box.h"
#include "widgets/exercise_counter.h"
#include "widgets/frame_box.h"
#include "widgets/hanzi_display.h"
#include "widgets/list_control.h"
#include "widgets/list_view.h"
#include "widgets/message_box.h"
#include "widgets/option_controls.h"
#include "widgets/skin_button.h"
#include "widgets/title_bar.h"

void setUpListControls() { registerListControlClass(); }

void setUpWidgetKit(Window mainWindow, const BitmapLibrary* skinLibrary, const BitmapLibrary* pictureLibrary) {
    setUpEditBoxClass(mainWindow, skinLibrary);
    setUpButtonClass(mainWindow, skinLibrary);
    setUpListViewClasses(mainWindow, skinLibrary);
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
    releaseListViewClasses();
    releaseButtonClass();
}
