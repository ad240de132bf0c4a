/*
 * Paints ruled backgrounds, sunken panels, frames and labels into a given surface, shortens texts
 * to a width and dispatches waiting messages. A panel is built in layers: white fill, two
 * one-pixel rings, then four pieces of a corner image over the ends of the rings. The two corner
 * images are the state that calls share; loadPanelCorners sets them, and without them panels keep
 * square corners.
 */
#include "widgets/drawing/drawing_helpers.h"

#include "platform/threads.h"
#include "widgets/look.h"

namespace {

// Rounded corners of the sunken panels: the first for style 0, the second otherwise.
Surface* gPanelCorners[2] = {nullptr, nullptr};


// One piece of the corner image and where it goes, relative to the panel's
// far edges when `fromRight` / `fromBottom` is set.
struct CornerPiece {
    int sourceX;
    int width;
    int height;
    bool fromRight;
    bool fromBottom;
};
// The pieces lie side by side in the image with one unused column between them: x 0 to 6, 8 to 14,
// 16 to 21 and 23 to 28.
constexpr CornerPiece kCornerPieces[4] = {
    {0, 7, 7, false, false},   // top-left
    {8, 7, 6, true, false},    // top-right
    {16, 6, 6, true, true},    // bottom-right
    {23, 6, 6, false, true},   // bottom-left
};

// Draws one ring of the border as a single connected path from its top-left
// corner, each side in its own grey.
void drawRing(Surface* surface, int left, int top, int right, int bottom, const Color (&greys)[4]) {
    SavedSelections saved(surface);
    moveTo(surface, left, top);
    // Each corner ends one side and starts the next, so the greys apply in the order top, right,
    // bottom, left.
    const Point corners[4] = {{right, top}, {right, bottom}, {left, bottom}, {left, top}};
    for (int side = 0; side < 4; ++side) {
        selectPen(surface, solidPen(1, greys[side]));
        lineTo(surface, corners[side].x, corners[side].y);
    }
}

void drawLine(Surface* surface, int x1, int y1, int x2, int y2) {
    moveTo(surface, x1, y1);
    lineTo(surface, x2, y2);
}

struct LabelFace {
    const char* face;
    int weight;
};

// Kinds 2 and 4 give the same bold Tahoma; they differ in drawLabel, where kind 2 alone gets the
// shadow. Numbers without a case, such as 5, take the default.
LabelFace labelFace(int kind) {
    switch (kind) {
        case LabelVerdana: return {"Verdana", 400};
        case LabelTimes: return {"Times New Roman", 400};
        case LabelTahomaBold: return {"Tahoma", 700};
        case LabelTahoma: return {"Tahoma", 400};
        case LabelTahomaBold2: return {"Tahoma", 700};
        case LabelArial: return {"Arial", 400};
        case LabelVerdanaBold: return {"Verdana", 700};
        case LabelTimesBold: return {"Times New Roman", 700};
        default: return {"", 400};  // the system's default face
    }
}

}  // namespace

text::Font* createControlFont(const char* face, int characterHeight, int weight) {
    text::FontDescription description;
    description.face = face;
    description.height = characterHeight;
    description.weight = weight;
    description.charset = text::WesternCharset;
    description.antialiased = true;
    return text::createFont(description);
}

void drawStripes(Surface* surface, int x, int y, int width, int height, int darker) {
    fillRect(surface, rectFromSize(x, y, width, height), look::kWhite);
    SavedSelections saved(surface);
    selectPen(surface, solidPen(1, darker ? look::kStripeDark : look::kStripePale));
    // With y 0 and height 20 the lines lie on rows 0, 2 and so on to 20, eleven in all, the last
    // one just below the fill.
    for (int row = y; row <= y + height; row += 2) drawLine(surface, x, row, x + width, row);
}

void drawStripesOver(Surface* surface, const Rect& area, int darker) {
    // An odd top moves up one row and the height grows to match: an area from 7 to 20 is drawn
    // from 6 with height 14. Otherwise the lines would fall between those already on the window.
    int top = area.top - (area.top & 1);
    drawStripes(surface, area.left, top, rectWidth(area), area.bottom - top, darker);
}

void drawDoubleFrame(Window window, Surface* surface, int light) {
    Rect client = clientRect(window);
    int w = rectWidth(client);
    int h = rectHeight(client);
    SavedSelections saved(surface);
    selectPen(surface, solidPen(1, light ? look::kFrameLight : look::kFrameDark));
    // The last column and row of the client area are w - 1 and h - 1, so the outer ring lies there
    // and the white one a pixel further in.
    drawLine(surface, 0, 0, w, 0);
    drawLine(surface, 0, 0, 0, h);
    drawLine(surface, 0, h - 1, w, h - 1);
    drawLine(surface, w - 1, 0, w - 1, h);
    selectPen(surface, solidPen(1, look::kWhite));
    drawLine(surface, 1, 1, w - 1, 1);
    drawLine(surface, 1, 1, 1, h - 1);
    drawLine(surface, 1, h - 2, w - 1, h - 2);
    drawLine(surface, w - 2, 1, w - 2, h - 1);
}

void loadPanelCorners(Window, const BitmapLibrary* skinLibrary) {
    // Frees the images of an earlier load before the pointers are overwritten.
    releasePanelCorners();
    gPanelCorners[0] = loadLibrarySurface(skinLibrary, look::kPanelCornersBitmap);
    gPanelCorners[1] = loadLibrarySurface(skinLibrary, look::kRoundPanelCornersBitmap);
}

void releasePanelCorners() {
    // The loop variable is a reference to the pointer, so the null below lands in the array and a
    // second release finds nothing left to delete.
    for (Surface*& corners : gPanelCorners) {
        deleteSurface(corners);
        corners = nullptr;
    }
}

void drawPanelBorder(Surface* surface, int x, int y, int width, int height, int style) {
    // The rings take inclusive far edges: a panel 100 wide at x 0 has its outer ring from 0 to 99
    // and its inner one from 1 to 98.
    drawRing(surface, x, y, x + width - 1, y + height - 1, look::kPanelOuterRing);
    drawRing(surface, x + 1, y + 1, x + width - 2, y + height - 2, look::kPanelInnerRing);
    const Surface* corners = gPanelCorners[style ? 1 : 0];
    if (!corners) return;
    for (const CornerPiece& piece : kCornerPieces) {
        // Pieces on the far side are placed by their own width, so in a panel 100 wide at x 0 the
        // 7-pixel top-right piece starts at 93 and ends on the border.
        int toX = piece.fromRight ? x + width - piece.width : x;
        int toY = piece.fromBottom ? y + height - piece.height : y;
        blit(surface, toX, toY, piece.width, piece.height, corners, piece.sourceX, 0);
    }
}

void drawPanelBorder(Surface* surface, int width, int height, int style) {
    drawPanelBorder(surface, 0, 0, width, height, style);
}

void drawPanel(Surface* surface, int x, int y, int width, int height, int style) {
    // The fill covers the border's area too, so it has to come before the rings and corners.
    fillRect(surface, rectFromSize(x, y, width, height), look::kWhite);
    drawPanelBorder(surface, x, y, width, height, style);
}

void drawPanel(Surface* surface, int width, int height, int style) { drawPanel(surface, 0, 0, width, height, style); }

void drawLabel(Surface* surface, int x, int y, std::u16string_view text, int characterHeight, int kind, int enabled) {
    // The transparent mode and the text colour chosen below stay set on the surface after the
    // return.
    setBackgroundMode(surface, BackgroundMode::Transparent);
    LabelFace face = labelFace(kind);
    SelectedFont font(surface, createControlFont(face.face, characterHeight, face.weight));
    // The shadow is drawn first so that the label itself, two pixels further left and up, lies
    // over it.
    if (kind == LabelTahomaBold && enabled) {
        setTextColor(surface, look::kQuietText);
        textOut(surface, x + 4, y + 2, text);
    }
    Color colour = enabled ? look::kNavy : look::kDisabledText;
    // Comes after the choice by `enabled` and overrides it, so a disabled Arial label looks like
    // an enabled one.
    if (kind == LabelArial) colour = look::kQuietText;
    setTextColor(surface, colour);
    Rect box = rectFromSize(x + 2, y, 1000, 1000);
    drawFormattedText(surface, text, box, TextLeft | TextTop);
    textOut(surface, x + 2, y, text);
}

// Window handlers run inside this call, so a caller may find its own state or windows changed when
// it returns.
void pumpMessages() {
    Message message;
    while (peekMessage(message)) {
        // A pending quit stays for the main loop; taking it again would spin.
        if (message.msg == Msg::Quit) break;
        translateMessage(message);
        dispatchMessage(message);
    }
    sleepMs(0);
}

int fitText(const Surface* surface, int maximumWidth, std::u16string& text) {
    const std::u16string_view ellipsis = u"..";
    int whole = textExtent(surface, text).cx;
    int ellipsisWidth = textExtent(surface, ellipsis).cx;
    if (whole <= maximumWidth) return 0;
    const int n = int(text.size());
    // Looks for the first prefix that no longer fits together with the dots and keeps one unit
    // less. With 6-pixel letters, 12-pixel dots and a maximum of 60, eight letters still fit (48 +
    // 12) and nine do not, so eight are kept.
    for (int i = 5;; ++i) {
        // The search starts at 5 and stops at the end of the text, so texts of five units or fewer
        // are never cut.
        if (i >= n) return 0;
        int prefix = textExtent(surface, std::u16string_view(text).substr(0, std::size_t(i))).cx;
        if (prefix + ellipsisWidth <= maximumWidth) continue;
        text.resize(std::size_t(i - 1));
        text += ellipsis;
        return 1;
    }
}

// The result is a view into the field, not a copy, so it lasts only as long as the record does.
// With maxUnits 255, a length of -3 becomes 0 and 300 becomes 255.
std::u16string_view storedText(const char16_t* field, int length, int maxUnits) {
    if (length < 0) length = 0;
    if (length > maxUnits) length = maxUnits;
    return std::u16string_view(field, static_cast<std::size_t>(length));
}

void drawStoredField(Surface* surface, int x, int y, int fitWidth, const char16_t* field, int length, int maxUnits) {
    // A copy, because fitText changes its text in place and the record must keep the full one.
    std::u16string text(storedText(field, length, maxUnits));
    fitText(surface, fitWidth, text);
    textOut(surface, x, y, text);
}

void paintFromSurface(Window window, const Surface* surface) {
    // Begin and end are called even for a null surface, so that the paint is still completed.
    PaintInfo paint = beginPaint(window);
    if (surface) blit(paint.surface, 0, 0, surfaceWidth(surface), surfaceHeight(surface), surface, 0, 0);
    endPaint(window);
}
