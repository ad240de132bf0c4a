/*
 * Draws a skinned title bar into its owner's window and turns stylus positions into looks and a
 * close answer. The owner calls create, then passes on moves, presses and lifts; the handlers
 * store the new state in the TitleBar and redraw the affected part, by drawing the whole bar
 * through a clip region. The three images are globals shared by all bars, while everything else
 * lives in the TitleBar itself.
 */
#include "widgets/dialogs/title_bar.h"

#include "data/list_containers.h"
#include "widgets/drawing/drawing_helpers.h"
#include "widgets/look.h"

namespace {

constexpr int kBarImage = look::kTitleBarBitmap;
constexpr int kCloseImage = look::kCloseButtonBitmap;
constexpr int kIconImage = look::kTitleIconBitmap;
constexpr int kCloseWidth = 19;
constexpr int kCloseHeight = 14;
constexpr int kIconSize = 12;
constexpr int kIconX = 5;
constexpr int kIconY = 5;
constexpr int kTitleX = 22;
constexpr int kTitleY = 4;
constexpr int kTitleFontHeight = 11;

Surface* gBarImage = nullptr;
Surface* gCloseImage = nullptr;
Surface* gIconImage = nullptr;

// Every title bar alive, by serial number.
IntList gLiveBars;
int gNextSerial = 1;

Color titleColour(int state) {
    if (state == TitleBarHot) return look::kMediumBlue;
    if (state == TitleBarPressed) return look::kBlue;
    return look::kTitleAtRest;
}

bool inCloseButton(const TitleBar& bar, int x, int y) { return rectContains(bar.closeRect, Point{x, y}); }

text::Font* createTitleFont() { return createControlFont("Arial", kTitleFontHeight, 400); }

// At a width of 210 the left end covers x 2 to 6, the stretched one-pixel column 5 to 205 and the
// right end 204 to 207. The pieces overlap, so the order of the calls decides which pixels stay.
void drawBackground(const TitleBar& bar, Surface* s) {
    blit(s, 2, 0, 5, 20, gBarImage, 2, 0);
    stretchBlit(s, 5, 0, bar.width - 9, 20, gBarImage, 5, 0, 1, 20);
    blit(s, bar.width - 6, 0, 4, 20, gBarImage, 3, 0);
}

void drawTitleAndIcon(const TitleBar& bar, Surface* s) {
    {
        SelectedFont font(s, createTitleFont());
        BackgroundMode oldMode = setBackgroundMode(s, BackgroundMode::Transparent);
        setTextColor(s, titleColour(bar.titleState));
        textOut(s, kTitleX, kTitleY, bar.title);
        setBackgroundMode(s, oldMode);
    }
    // The icon has no frame of its own for the pressed look, so hot and pressed both take the
    // second one, at x 12.
    int frame = bar.titleState == TitleBarNormal ? 0 : kIconSize;
    blit(s, kIconX, kIconY, kIconSize, kIconSize, gIconImage, frame, 0);
}

void drawCloseButton(const TitleBar& bar, Surface* s) {
    // The state number is the frame number: 0, 1 and 2 read from x 0, 19 and 38, so the enum
    // values must keep the order of the frames.
    blit(s, bar.closeRect.left, bar.closeRect.top, kCloseWidth, kCloseHeight, gCloseImage,
         kCloseWidth * bar.closeState, 0);
}

void drawWholeBar(const TitleBar& bar, Surface* s) {
    drawBackground(bar, s);
    drawTitleAndIcon(bar, s);
    drawCloseButton(bar, s);
}

// Where the title and the icon lie: a state change redraws only these.
Region titlePart(const TitleBar& bar) {
    // Measured with the same font that drawTitleAndIcon uses; with another one the clip region
    // would not match the text.
    text::Font* font = createTitleFont();
    Size extent = text::textExtent(font, bar.title);
    text::deleteFont(font);
    Region part = regionFromRect(rectFromSize(kIconX, kIconY, kIconSize, kIconSize));
    regionAddRect(part, rectFromSize(kTitleX, kTitleY, extent.cx, extent.cy));
    return part;
}

// Redraws one part on the owner window, the bar's pixels under it included,
// so that the part looks exactly as after a whole repaint.
void redrawPart(const TitleBar& bar, const Region& part) {
    Surface* s = windowSurface(bar.owner);
    // The callers have already stored the new state, so without a surface the change shows at the
    // next whole draw.
    if (!s) return;
    setClipRegion(s, part);
    drawWholeBar(bar, s);
    removeClip(s);
}

void setTitleState(TitleBar& bar, int state) {
    // The stylus handlers call this for every move; the early return keeps an unchanged state from
    // being redrawn each time.
    if (bar.titleState == state) return;
    bar.titleState = state;
    redrawPart(bar, titlePart(bar));
}

void setCloseState(TitleBar& bar, int state) {
    if (bar.closeState == state) return;
    bar.closeState = state;
    redrawPart(bar, regionFromRect(bar.closeRect));
}

}  // namespace

void loadTitleBarImages(Window, const BitmapLibrary* skinLibrary) {
    // Releasing first lets the images be loaded again without leaking the old ones.
    releaseTitleBarImages();
    gBarImage = loadLibrarySurface(skinLibrary, kBarImage);
    gCloseImage = loadLibrarySurface(skinLibrary, kCloseImage);
    gIconImage = loadLibrarySurface(skinLibrary, kIconImage);
}

void releaseTitleBarImages() {
    deleteSurface(gBarImage);
    deleteSurface(gCloseImage);
    deleteSurface(gIconImage);
    // Cleared so that a second release, or the one at the start of the next load, does not delete
    // the same surfaces twice.
    gBarImage = gCloseImage = gIconImage = nullptr;
}

void create(TitleBar& bar, Window owner, int width, int height, std::u16string_view title) {
    bar.width = width;
    bar.height = height;
    bar.title = std::u16string(title.substr(0, kTitleBarMaxTitle));
    bar.titleState = TitleBarNormal;
    bar.closeState = TitleBarNormal;
    // For a width of 210 this is x 185 to 204 and y 4 to 18, exactly one 19 x 14 frame of the
    // close image.
    bar.closeRect = Rect{width - 25, 4, width - 6, 18};
    bar.owner = owner;
    bar.serial = gNextSerial++;
    appendValue(gLiveBars, bar.serial);
}

void destroy(TitleBar& bar) {
    removeValue(gLiveBars, bar.serial);
    // Numbering starts at 1, so 0 marks a bar that is not listed.
    bar.serial = 0;
    bar.owner = Window::None;
}

void draw(TitleBar& bar, Surface* surface) {
    if (surface) {
        drawWholeBar(bar, surface);
        return;
    }
    Surface* screen = windowSurface(bar.owner);
    if (screen) drawWholeBar(bar, screen);
}

void stylusMoved(TitleBar& bar, int x, int y) {
    setTitleState(bar, y < 20 ? TitleBarHot : TitleBarNormal);
    if (inCloseButton(bar, x, y)) {
        // A pressed button keeps its pressed look while the stylus moves inside it; once the
        // stylus has left, coming back shows it hot.
        if (bar.closeState == TitleBarNormal) setCloseState(bar, TitleBarHot);
    } else {
        setCloseState(bar, TitleBarNormal);
    }
}

void stylusDown(TitleBar& bar, int x, int y) {
    if (inCloseButton(bar, x, y)) {
        setCloseState(bar, TitleBarPressed);
        return;
    }
    if (y >= 20) return;
    setTitleState(bar, TitleBarPressed);
    // A press on the close button has returned above, so this runs for the rest of the bar. The
    // pump can run other handlers, which is why the bar is not touched after it.
    releaseCapture();
    pumpMessages();
}

int stylusUp(TitleBar& bar, int x, int y) {
    // The title is redrawn on every lift, changed or not.
    bar.titleState = y < 20 ? TitleBarHot : TitleBarNormal;
    redrawPart(bar, titlePart(bar));
    if (inCloseButton(bar, x, y)) return 1;
    setCloseState(bar, TitleBarNormal);
    return 0;
}

int liveTitleBarCount() { return gLiveBars.count; }
