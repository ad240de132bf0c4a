// The main window: its creation order, painting, commands and its end.
#include "shell/main_window.h"

#include "data/character_list.h"
#include "data/learning_list.h"
#include "data/radical_table.h"
#include "data/review_state.h"
#include "data/scores.h"
#include "platform/bitmap_library.h"
#include "platform/menu.h"
#include "platform/program_files.h"
#include "platform/system.h"
#include "shell/learner_file_messages.h"
#include "shell/main_screen.h"
#include "shell/main_screen_services.h"
#include "shell/program_resources.h"
#include "shell/review_option.h"
#include "shell/speak_option.h"
#include "shell/traditional_option.h"
#include "shell/start_up.h"
#include "widgets/look.h"
#include "widgets/widget_kit.h"
#include "widgets/window_host.h"

const char kMainWindowClass[] = "PenvestaMainWindow";

namespace {

Window gMainWindow = Window::None;
Window gMenuBar = Window::None;
BitmapLibrary* gSkinLibrary = nullptr;
BitmapLibrary* gPictureLibrary = nullptr;
// Kept for the whole run for the input panel calls.
InputPanelRecord gInputPanel;

// The data layer's audit changes the list view and the panels through these.
void installAuditCallbacks() {
    llist::MainScreenCallbacks callbacks;
    callbacks.removeCharacterRow = removeCharacterRow;
    callbacks.appendCharacterRow = appendCharacterRow;
    callbacks.refreshMainScreen = refreshMainScreen;
    llist::setMainScreenCallbacks(callbacks);
}

// The windows the main window opens reach it through the host table.
void installWindowHost(Window window) {
    host::Table table;
    table.mainWindow = window;
    table.skins = gSkinLibrary;
    table.pictures = gPictureLibrary;
    table.setOpenExercise = setOpenExercise;
    table.runExerciseSequence = runExerciseSequence;
    table.refreshMainScreen = refreshMainScreen;
    table.repaintStatistics = repaintStatistics;
    table.appendCharacterRow = appendCharacterRow;
    host::install(table);
}

// Creation, in the order the rest of the program relies on: the widget kit
// before anything draws, the start-up checks before the menu bar and the
// learner's files. Returns -1 to end the program before it starts.
std::intptr_t onCreate(Window window) {
    gMainWindow = window;
    gMenuBar = Window::None;
    // 1. The resource libraries beside the program.
    gSkinLibrary = openBitmapLibrary(programFile("ag.dll"));
    gPictureLibrary = openBitmapLibrary(programFile("picmain.dll"));
    installWindowHost(window);
    // 2. The list control the list views are built on.
    setUpListControls();
    // 3. No exercise is open; there is no menu bar yet, so the menus keep
    //    the states they are made with.
    resetCommandState();
    setOpenExercise(-1);
    // 4. The input panel record.
    gInputPanel = InputPanelRecord{};
    // 5. The widget kit's classes and shared images.
    setUpWidgetKit(window, gSkinLibrary, gPictureLibrary);
    // 6. The screen size check, then the Chinese font check; either may end
    //    the program. Then the character database: without it the program
    //    says so and ends before it reads or writes any learner file; so
    //    does a learner file that exists but cannot be read.
    if (!passStartUpChecks(window) || !characterDatabaseUsable(window) || !learnerFilesReadable(window)) return -1;
    // 7. The menu bar.
    gMenuBar = createMenuBar(window, kMainMenu);
    showSpeakPinyinItem(gMenuBar);
    showReviewCompletedItem(gMenuBar);
    prepareTraditionalOption(gMenuBar);
    // 8. The radical table.
    radicals::loadRadicalTable();
    // 9. The six buttons.
    createMainButtons(window);
    // 10. The character list, then the scores.
    clist::loadCharacterList();
    scores::loadScores();
    review::loadReviews();
    // 11. The three panels; the view loads the Learning List.
    buildLearningListView(window, 8, 8, 55, 177);
    createStatisticsPanel(window);
    createDetailPane(window);
    installAuditCallbacks();
    return 0;
}

void onDestroy() {
    // Nothing is saved here: every change was written when it happened.
    llist::setMainScreenCallbacks(llist::MainScreenCallbacks{});
    if (isAboutOpen()) closeAbout();
    destroyMainButtons();
    destroyMainScreenPanels();
    destroyWindow(gMenuBar);
    gMenuBar = Window::None;
    releaseWidgetKit();
    host::install(host::Table{});
    closeBitmapLibrary(gSkinLibrary);
    closeBitmapLibrary(gPictureLibrary);
    gSkinLibrary = gPictureLibrary = nullptr;
    gMainWindow = Window::None;
    postQuitMessage(0);
}

void onPaint(Window window) {
    PaintInfo paint = beginPaint(window);
    Rect client = clientRect(window);
    paintMainScreen(paint.surface, rectWidth(client), rectHeight(client));
    endPaint(window);
}

std::intptr_t mainWindowProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    switch (msg) {
        case Msg::Create:
            return onCreate(window);
        case Msg::Destroy:
            onDestroy();
            return 0;
        case Msg::Paint:
            onPaint(window);
            return 0;
        case Msg::Activate:
            inputPanelActivate(a, b, &gInputPanel);
            return 0;
        case Msg::SettingChange:
            inputPanelSettingChange(a, b, &gInputPanel);
            return 0;
        case Msg::Command:
            if (runMainCommand(window, commandId(a))) return 0;
            return defaultWindowProc(window, msg, a, b);
        default:
            return defaultWindowProc(window, msg, a, b);
    }
}

}  // namespace

void registerMainWindowClass() {
    registerWindowClass(WindowClass{kMainWindowClass, mainWindowProc, Cursor::None, ClassRedrawOnResize, true,
                                    look::kMainWindowGround});
}

Window mainWindow() { return gMainWindow; }
Window mainMenuBar() { return gMenuBar; }
