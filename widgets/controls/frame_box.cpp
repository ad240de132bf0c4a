/*
 * Draws a rounded frame, with or without a title, from pieces of one bitmap shared by all frame
 * boxes. setUpFrameBoxClass loads the bitmap and registers the class, create measures the title
 * and cuts the window down to a ring, and paintFrame puts the pieces together from the stored
 * sizes. With a title the top edge moves down by titleOffset so that the text sits across it.
 */
#include "widgets/controls/frame_box.h"

#include "widgets/drawing/drawing_helpers.h"
#include "widgets/look.h"
#include "widgets/widget_handle.h"

namespace {

constexpr char kFrameBoxClass[] = "BFC";
constexpr int kFrameBitmap = look::kFrameBoxBitmap;
constexpr int kCorner = 13;
constexpr int kTitleOffset = 6;
constexpr int kTitleFontHeight = 12;

// Pieces of the frame image: four 13 x 13 corners side by side, then the
// 1 x 3 column of the top and bottom edges and the 3 x 2 block of the sides.
constexpr int kTopLeftX = 0, kTopRightX = 14, kBottomLeftX = 28, kBottomRightX = 42;
constexpr int kEdgeX = 56, kSideY = 3;

// Owned here, from setUpFrameBoxClass to releaseFrameBoxClass; no FrameBox deletes it.
Surface* gFrame = nullptr;

text::Font* titleFont() { return createControlFont("Tahoma", kTitleFontHeight, 700); }

void paintFrame(const FrameBox& f) {
    PaintInfo paint = beginPaint(f.window);
    Surface* s = paint.surface;
    // H includes the title offset but the window does not, so H - e is the window's bottom edge.
    const int W = f.width, H = f.height, e = f.titleOffset;
    drawStripes(s, 0, 0, W, H, 1);
    // Without the bitmap the stripes and the title are still drawn.
    if (gFrame) {
        blit(s, 0, e, kCorner, kCorner, gFrame, kTopLeftX, 0);
        blit(s, W - kCorner, e, kCorner, kCorner, gFrame, kTopRightX, 0);
        blit(s, 0, H - e - kCorner, kCorner, kCorner, gFrame, kBottomLeftX, 0);
        blit(s, W - kCorner, H - e - kCorner, kCorner, kCorner, gFrame, kBottomRightX, 0);
        // The side piece is two rows high, hence the step of 2 between the upper and lower
        // corners.
        for (int row = e + kCorner; row < H - e - kCorner; row += 2) {
            blit(s, 0, row, 3, 2, gFrame, kEdgeX, kSideY);
            blit(s, W - 3, row, 3, 2, gFrame, kEdgeX, kSideY);
        }
        // The single edge column is stretched over the width left between the corners.
        stretchBlit(s, kCorner, e, W - 2 * kCorner, 3, gFrame, kEdgeX, 0, 1, 3);
        stretchBlit(s, kCorner, H - e - 3, W - 2 * kCorner, 3, gFrame, kEdgeX, 0, 1, 3);
    }
    if (f.hasTitle) {
        // The title sits in a strip of background cut into the top edge.
        drawStripes(s, 12, 0, f.titleWidth, 12, 1);
        SelectedFont font(s, titleFont());
        setTextColor(s, look::kNavy);
        setBackgroundMode(s, BackgroundMode::Transparent);
        Rect box = rectFromSize(16, 1, 1000, 1000);
        drawFormattedText(s, f.title, box, TextLeft | TextTop);
    }
    endPaint(f.window);
}

std::intptr_t frameBoxProc(Window window, Msg msg, std::intptr_t a, std::intptr_t b) {
    const FrameBox* frame = widgetOf<const FrameBox>(window);
    if (msg == Msg::Paint && frame) {
        paintFrame(*frame);
        return 0;
    }
    return defaultWindowProc(window, msg, a, b);
}

}  // namespace

void setUpFrameBoxClass(Window, const BitmapLibrary* skinLibrary) {
    registerWindowClass(WindowClass{kFrameBoxClass, frameBoxProc, Cursor::Arrow, 0, false, 0});
    // Drops the bitmap of an earlier set-up before the pointer is overwritten.
    releaseFrameBoxClass();
    gFrame = loadLibrarySurface(skinLibrary, kFrameBitmap);
}

void releaseFrameBoxClass() {
    deleteSurface(gFrame);
    gFrame = nullptr;
}

void create(FrameBox& frame, Window parent, int x, int y, int width, int height, const char16_t* title) {
    frame.hasTitle = title != nullptr;
    frame.title = title ? std::u16string(title) : std::u16string();
    frame.titleOffset = frame.hasTitle ? kTitleOffset : 0;
    frame.x = x;
    frame.y = y;
    frame.width = width;
    // A titled box of height 100 stores 106: its lower corners are drawn at 106 - 6 - 13 = 87 and
    // end at the window's last row.
    frame.height = height + frame.titleOffset;
    frame.window = createWindow(kFrameBoxClass, u"", StyleChild, x, y, width, height, parent);
    attachWidget(frame.window, frame);
    if (frame.hasTitle) {
        text::Font* font = titleFont();
        // Measured in the font paintFrame uses. The 8 extra pixels leave 4 on each side, as the
        // strip starts at x = 12 and the text at 16.
        frame.titleWidth = text::textExtent(font, frame.title).cx + 8;
        text::deleteFont(font);
    }
    // Only the ring is the window: taps inside reach the controls it frames.
    frame.shape = regionSubtractRect(regionFromRect(Rect{0, 0, width, height}),
                                     Rect{6, frame.titleOffset + 10, width - 6, height - 6});
    setWindowRegion(frame.window, &frame.shape);
    // Shown only now, with title width and region set, so it never appears as a full rectangle.
    showWindow(frame.window, true);
}

void destroy(FrameBox& frame) {
    destroyWidgetWindow<FrameBox>(frame.window);
    frame.title.clear();
    frame.hasTitle = false;
    frame.shape = Region{};
}
