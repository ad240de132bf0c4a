/*
 * Paints a sheet for checking the skins by eye: the skin bitmaps enlarged in rows at the top, and
 * below them sample controls pieced together from the same bitmaps. Small helpers copy, stretch or
 * AND rectangles of a skin onto the canvas, and the control functions build on them with fixed
 * pixel offsets. Everything goes straight into one Raster, so the order of calls matters: later
 * drawing covers earlier drawing. Control skins are kept in function statics, drawn on first use
 * and reused afterwards.
 */
#include "tools/skins/contact_sheet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text.h"
#include "tools/skins/png_file.h"
#include "tools/skins/skin_palette.h"
#include "tools/skins/skins.h"

namespace {

constexpr Color sheetBackground = 0xECECEC;

// --- drawing helpers, as the program's controls use them ---------------------

void drawString(Raster& canvas, int x, int y, std::u16string_view s, const char* face, int height, int weight,
                Color colour) {
    text::FontDescription d;
    d.face = face;
    d.height = height;
    d.weight = weight;
    text::Font* font = text::createFont(d);
    text::PixelTarget target{canvas.pixels.data(), canvas.width, canvas.height, canvas.width,
                             Rect{0, 0, canvas.width, canvas.height}};
    text::drawText(target, font, x, y, s, colour);
    text::deleteFont(font);
}

// Measures with the font description drawString builds, so face, height and weight must match
// those of the later drawString call for the width to fit.
int stringWidth(std::u16string_view s, const char* face, int height, int weight) {
    text::FontDescription d;
    d.face = face;
    d.height = height;
    d.weight = weight;
    text::Font* font = text::createFont(d);
    int width = text::textExtent(font, s).cx;
    text::deleteFont(font);
    return width;
}

// Lines fall on every second row counted from area.top, so overlapping areas line up only when
// their tops differ by an even number. The loop includes area.bottom: an area from 0 to 12 gets
// lines on rows 0, 2 and so on up to 12 itself.
void stripes(Raster& canvas, Rect area) {
    fillRect(canvas, area, palette::white);
    for (int row = area.top; row <= area.bottom; row += 2) horizontalLine(canvas, area.left, area.right, row, palette::stripe);
}

void copyPiece(Raster& canvas, const Raster& source, Rect from, int x, int y) {
    for (int row = from.top; row < from.bottom; ++row)
        for (int column = from.left; column < from.right; ++column)
            setPixel(canvas, x + column - from.left, y + row - from.top, pixelAt(source, column, row));
}

// Picks the nearest source pixel, rounding down. Multiplying before dividing keeps the steps even:
// a 10-pixel piece stretched to 40 maps offset 39 to 39 * 10 / 40 = 9, its last column. An empty
// target never reaches the division.
void stretchPiece(Raster& canvas, const Raster& source, Rect from, Rect to) {
    for (int y = to.top; y < to.bottom; ++y)
        for (int x = to.left; x < to.right; ++x) {
            int sx = from.left + (x - to.left) * rectWidth(from) / rectWidth(to);
            int sy = from.top + (y - to.top) * rectHeight(from) / rectHeight(to);
            setPixel(canvas, x, y, pixelAt(source, sx, sy));
        }
}

// Combines colours bit by bit: a source pixel with all colour bits set leaves the canvas as it
// was, and a zero pixel turns it black. This lets a mark be laid over what is already drawn
// without a separate mask.
void andPiece(Raster& canvas, const Raster& source, Rect from, int x, int y) {
    for (int row = from.top; row < from.bottom; ++row)
        for (int column = from.left; column < from.right; ++column) {
            int tx = x + column - from.left, ty = y + row - from.top;
            setPixel(canvas, tx, ty, pixelAt(canvas, tx, ty) & pixelAt(source, column, row));
        }
}

// The rectangle's right and bottom lie just outside it, so those two sides are drawn at minus one.
void rectangleOutline(Raster& canvas, Rect r, Color colour) {
    horizontalLine(canvas, r.left, r.right, r.top, colour);
    horizontalLine(canvas, r.left, r.right, r.bottom - 1, colour);
    verticalLine(canvas, r.left, r.top, r.bottom, colour);
    verticalLine(canvas, r.right - 1, r.top, r.bottom, colour);
}

// frame: 0 ready, 1 idle, 2 pressed, 3 disabled.
void button(Raster& canvas, int x, int y, std::u16string_view caption, int frame) {
    // Each frame of the skin is 30 pixels wide: a 10-pixel left cap, a middle to stretch and a
    // right cap. Frame 2 therefore starts at column 60. `frame` also indexes the caption colours
    // and must stay within 0 to 3.
    static const Raster skin = drawButtonSkin();
    // The 28 extra pixels leave 14 on either side of the caption. They also keep the button wider
    // than its two caps, so the stretched middle has at least 8 pixels.
    int width = stringWidth(caption, "Tahoma", 11, 700) + 28;
    int f = 30 * frame;
    copyPiece(canvas, skin, Rect{f, 0, f + 10, 22}, x, y);
    stretchPiece(canvas, skin, Rect{f + 10, 0, f + 20, 22}, Rect{x + 10, y, x + width - 10, y + 22});
    copyPiece(canvas, skin, Rect{f + 20, 0, f + 30, 22}, x + width - 10, y);
    const Color colours[] = {palette::navy, palette::navy, palette::blue, 0xE1E1E1};
    bool pressed = frame == 2;
    // A pressed caption moves one pixel right and two down.
    drawString(canvas, x + (pressed ? 15 : 14), y + (pressed ? 5 : 3), caption, "Tahoma", 11, 700, colours[frame]);
}

void checkBox(Raster& canvas, int x, int y, std::u16string_view caption, bool set) {
    static const Raster mark = drawCheckMark();
    drawString(canvas, x + 20, y, caption, "Arial", 12, 400, palette::navy);
    fillRect(canvas, Rect{x + 2, y + 2, x + 14, y + 14}, palette::white);
    rectangleOutline(canvas, Rect{x + 2, y + 2, x + 14, y + 14}, palette::silver);
    // These lighter lines replace the right and bottom sides of the outline just drawn, so they
    // have to follow it.
    verticalLine(canvas, x + 13, y + 3, y + 13, 0xDEDEDE);
    horizontalLine(canvas, x + 3, x + 14, y + 13, 0xDEDEDE);
    // ANDed rather than copied, so that the box's own lines show through wherever the mark has all
    // its bits set.
    if (set) andPiece(canvas, mark, Rect{0, 0, 12, 12}, x + 3, y + 2);
}

// Draws two nested one-pixel rings with a colour for each side, then lays the corner pieces over
// the square ring ends, so the corners must come last. The pieces sit side by side in `corners`
// with a one-pixel gap. A panel needs at least 14 x 13 pixels, or its corners overlap.
void panel(Raster& canvas, int x, int y, int w, int h, const Raster& corners) {
    fillRect(canvas, Rect{x, y, x + w, y + h}, palette::white);
    const PanelRing& o = panelOuterRing;
    const PanelRing& i = panelInnerRing;
    horizontalLine(canvas, x, x + w - 1, y, o.top);
    verticalLine(canvas, x + w - 1, y, y + h - 1, o.right);
    horizontalLine(canvas, x + 1, x + w, y + h - 1, o.bottom);
    verticalLine(canvas, x, y + 1, y + h, o.left);
    horizontalLine(canvas, x + 1, x + w - 2, y + 1, i.top);
    verticalLine(canvas, x + w - 2, y + 1, y + h - 2, i.right);
    horizontalLine(canvas, x + 2, x + w - 1, y + h - 2, i.bottom);
    verticalLine(canvas, x + 1, y + 2, y + h - 1, i.left);
    copyPiece(canvas, corners, Rect{0, 0, 7, 7}, x, y);
    copyPiece(canvas, corners, Rect{8, 0, 15, 6}, x + w - 7, y);
    copyPiece(canvas, corners, Rect{16, 0, 22, 6}, x + w - 6, y + h - 6);
    copyPiece(canvas, corners, Rect{23, 0, 29, 6}, x, y + h - 6);
}

void frameBox(Raster& canvas, int x, int y, int w, int height, std::u16string_view title) {
    static const Raster pieces = drawFramePieces();
    // A title pushes the frame's top edge down 6 pixels, so that the 12-pixel title strip
    // straddles it. The bottom edge stays at y + height: with height 75 and a title, h is 81, the
    // top edge starts at y + 6 and the bottom one ends at y + 81 - 6 = y + 75.
    int e = title.empty() ? 0 : 6;
    int h = height + e;
    stripes(canvas, Rect{x, y, x + w, y + h - e});
    copyPiece(canvas, pieces, Rect{0, 0, 13, 13}, x, y + e);
    copyPiece(canvas, pieces, Rect{14, 0, 27, 13}, x + w - 13, y + e);
    copyPiece(canvas, pieces, Rect{28, 0, 41, 13}, x, y + h - e - 13);
    copyPiece(canvas, pieces, Rect{42, 0, 55, 13}, x + w - 13, y + h - e - 13);
    // The sides repeat a piece two rows high instead of stretching it, which would smear its two
    // rows into blocks. The top and bottom edges are a single column, so they can be stretched.
    for (int row = e + 13; row < h - e - 13; row += 2) {
        copyPiece(canvas, pieces, Rect{56, 3, 59, 5}, x, y + row);
        copyPiece(canvas, pieces, Rect{56, 3, 59, 5}, x + w - 3, y + row);
    }
    stretchPiece(canvas, pieces, Rect{56, 0, 57, 3}, Rect{x + 13, y + e, x + w - 13, y + e + 3});
    stretchPiece(canvas, pieces, Rect{56, 0, 57, 3}, Rect{x + 13, y + h - e - 3, x + w - 13, y + h - e});
    if (!title.empty()) {
        // Four pixels of clearance on each side of the title, which starts at x + 16 in a strip
        // starting at x + 12.
        int titleWidth = stringWidth(title, "Tahoma", 12, 700) + 8;
        // Wipes the frame's edge behind the title with fresh stripes. They start at the same y as
        // the frame's own stripes, so the lines continue without a break.
        stripes(canvas, Rect{x + 12, y, x + 12 + titleWidth, y + 12});
        drawString(canvas, x + 16, y + 1, title, "Tahoma", 12, 700, palette::navy);
    }
}

// Covers x + 2 up to x + width - 2 and leaves two columns free at each end, where messageBox draws
// its grey and white border. titleState picks one of three text colours, but the icon has only two
// looks: zero and anything else. closeState picks a 19-pixel frame of the close button.
void titleBar(Raster& canvas, int x, int y, int width, int titleState, int closeState) {
    static const Raster background = drawTitleBarBackground();
    static const Raster close = drawCloseButtons();
    static const Raster icons = drawTitleIcons();
    copyPiece(canvas, background, Rect{2, 0, 7, 20}, x + 2, y);
    // Overlaps both end pieces; the right one is copied afterwards so that it stays whole.
    stretchPiece(canvas, background, Rect{5, 0, 6, 20}, Rect{x + 5, y, x + width - 4, y + 20});
    copyPiece(canvas, background, Rect{3, 0, 7, 20}, x + width - 6, y);
    const Color colours[] = {palette::grey, palette::blue, palette::brightBlue};
    drawString(canvas, x + 22, y + 4, u"Penvesta Chinese", "Arial", 11, 400, colours[titleState]);
    copyPiece(canvas, icons, Rect{titleState ? 12 : 0, 0, titleState ? 24 : 12, 12}, x + 5, y + 5);
    copyPiece(canvas, close, Rect{19 * closeState, 0, 19 * closeState + 19, 14}, x + width - 25, y + 4);
}

// The height follows from the wrapped text, so the message is wrapped and measured before anything
// is painted. Background, title bar and border then go on in that order, because the border's top
// two rows lie over the title bar.
void messageBox(Raster& canvas, int x, int y, std::u16string_view message, bool question) {
    static const Raster questionIcon = drawQuestionIcon();
    static const Raster informationIcon = drawInformationIcon();
    text::FontDescription d;
    d.face = "Tahoma";
    d.height = 11;
    d.weight = 700;
    text::Font* font = text::createFont(d);
    // The wrapping font must match the one drawString uses below (Tahoma, 11, 700), or lines could
    // outgrow the 120 pixels they were broken for.
    std::vector<text::TextLine> lines = text::wrapText(font, message, 120);
    int lineHeight = text::fontMetrics(font).height;
    int textHeight = static_cast<int>(lines.size()) * lineHeight;
    int w = 210, h = textHeight + 62;
    stripes(canvas, Rect{x + 2, y + 20, x + w - 2, y + h - 22 + 20});
    fillRect(canvas, Rect{x + 2, y + h - 2, x + w, y + h}, palette::white);
    titleBar(canvas, x, y, w, question ? 1 : 0, question ? 0 : 1);
    horizontalLine(canvas, x, x + w, y, palette::grey);
    verticalLine(canvas, x, y, y + h, palette::grey);
    horizontalLine(canvas, x, x + w, y + h - 1, palette::grey);
    verticalLine(canvas, x + w - 1, y, y + h, palette::grey);
    horizontalLine(canvas, x + 1, x + w - 1, y + 1, palette::white);
    verticalLine(canvas, x + 1, y + 1, y + h - 1, palette::white);
    horizontalLine(canvas, x + 1, x + w - 1, y + h - 2, palette::white);
    verticalLine(canvas, x + w - 2, y + 1, y + h - 1, palette::white);
    copyPiece(canvas, question ? questionIcon : informationIcon, Rect{0, 0, 32, 32}, x + 12, y + 30);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // wrapText's lines are a start and a length within the message, so each is cut from the
        // original text.
        std::u16string_view line = message.substr(static_cast<std::size_t>(lines[i].start),
                                                  static_cast<std::size_t>(lines[i].length));
        drawString(canvas, x + 54, y + 26 + static_cast<int>(i) * lineHeight, line, "Tahoma", 11, 700, palette::navy);
    }
    text::deleteFont(font);
    // Rounds the height up to an even number before subtracting 31, so the buttons sit an odd
    // number of rows below y whatever the text's height: heights 101 and 102 both give y + 71.
    int buttonsTop = y + ((h + 1) / 2) * 2 - 31;
    if (question) {
        button(canvas, x + 45, buttonsTop, u" Yes ", 0);
        button(canvas, x + 115, buttonsTop, u" No ", 1);
    } else {
        button(canvas, x + 80, buttonsTop, u" OK ", 0);
    }
}

// The arrow frame also decides the outline: silver for frame 0, navy for the others, unless the
// control is disabled, which greys both outline and text.
void dropDown(Raster& canvas, int x, int y, std::u16string_view item, int arrowFrame, bool enabled) {
    static const Raster arrows = drawDropDownArrows();
    const int w = 28, h = 22;
    fillRect(canvas, Rect{x, y, x + w, y + h}, palette::white);
    Color outline = !enabled ? 0xE6E6E6 : arrowFrame ? palette::navy : palette::silver;
    rectangleOutline(canvas, Rect{x, y, x + w, y + h}, outline);
    drawString(canvas, x + 3, y + 1, item, "Arial", 12, 400, enabled ? palette::navy : 0xE6E6E6);
    // Copied after the text, so an item running past x + 11 is covered by the arrow. The offset of
    // 17 for a 16-pixel arrow leaves the right outline visible.
    copyPiece(canvas, arrows, Rect{16 * arrowFrame, 0, 16 * arrowFrame + 16, 15}, x + w - 17, y + 2);
}

void answerArea(Raster& canvas, int x, int y) {
    static const Raster bullets = drawBullets();
    static const Raster arrows = drawMoreArrows();
    const char16_t* rows[] = {u"to eat; food", u"big, great", u"to study, learn..", u"person",
                              u"middle, centre"};
    // Five rows of 18 pixels make the height of 90; another row would need a taller area and a
    // larger loop count.
    fillRect(canvas, Rect{x, y, x + 208, y + 90}, palette::white);
    const int highlighted = 1;
    for (int r = 0; r < 5; ++r) {
        Color colour = r == highlighted ? palette::brightBlue : palette::navy;
        drawString(canvas, x + 22, y + 18 * r, rows[r], "Tahoma", 14, 400, colour);
        // Bullets are cells 17 pixels wide: the highlighted row takes the one at column 34, the
        // others the one at 17.
        int cell = r == highlighted ? 34 : 17;
        copyPiece(canvas, bullets, Rect{cell, 0, cell + 17, 16}, x, y + 2 + 18 * r);
        if (r == 2) copyPiece(canvas, arrows, Rect{18, 0, 27, 8}, x + 192, y + 18 * r + 7);
    }
}

// --- the enlarged bitmaps ---------------------------------------------------

void showEnlarged(Raster& canvas, int x, int y, const Raster& bitmap, const std::u16string& label, int scale) {
    drawString(canvas, x, y, label, "Tahoma", 11, 700, 0x404040);
    int top = y + 15;
    rectangleOutline(canvas, Rect{x - 1, top - 1, x + bitmap.width * scale + 1, top + bitmap.height * scale + 1},
                     0xA0A0A0);
    for (int row = 0; row < bitmap.height * scale; ++row)
        for (int column = 0; column < bitmap.width * scale; ++column)
            setPixel(canvas, x + column, top + row, pixelAt(bitmap, column / scale, row / scale));
}

}  // namespace

// Lays the bitmaps out first, because the height they take decides where the sample controls
// begin; everything below is placed relative to `top`.
bool writeContactSheet(const std::string& path) {
    Raster canvas = makeRaster(760, 760, sheetBackground);

    // Every bitmap, enlarged four times (the icons three times).
    struct Item {
        Raster bitmap;
        const char16_t* label;
        int scale;
    };
    const Item items[] = {
        {drawButtonSkin(), u"ag 4: button skin", 4},
        {drawCheckMark(), u"ag 400", 4},
        {drawPanelCorners(3), u"ag 610", 4},
        {drawPanelCorners(5), u"ag 620", 4},
        {drawFramePieces(), u"ag 7000: frame pieces", 4},
        {drawMoreArrows(), u"ag 7101: arrows", 4},
        {drawDropDownArrows(), u"ag 7200: drop-down", 4},
        {drawTitleBarBackground(), u"ag 810", 4},
        {drawCloseButtons(), u"ag 820: close", 4},
        {drawTitleIcons(), u"ag 850", 4},
        {drawQuestionIcon(), u"pic 13465", 3},
        {drawInformationIcon(), u"pic 13466", 3},
        {drawBullets(), u"pic 16000: bullets", 4},
    };
    int x = 10, y = 8, rowHeight = 0;
    for (const Item& item : items) {
        // At least 70 pixels are reserved to give the label some room: a bitmap 12 pixels wide at
        // scale 4 is 48 wide but still takes 70. The 15 added to the height is the label's line in
        // showEnlarged.
        int w = std::max(item.bitmap.width * item.scale, 70), h = item.bitmap.height * item.scale + 15;
        // Starts a new row when the item would enter the 10-pixel right margin, which is past
        // column 750 here. The step down uses the tallest item of the row just finished, so
        // rowHeight has to be reset for the next one.
        if (x + w > canvas.width - 10) {
            x = 10;
            y += rowHeight + 10;
            rowHeight = 0;
        }
        showEnlarged(canvas, x, y, item.bitmap, item.label, item.scale);
        x += w + 14;
        rowHeight = std::max(rowHeight, h);
    }

    // The controls composed from them, on the program's ruled background.
    const int top = y + rowHeight + 14;
    // Must come before the controls, since it fills the whole lower part of the sheet with white
    // and stripes.
    stripes(canvas, Rect{0, top, canvas.width, canvas.height});
    // Buttons in their four looks: ready, idle, pressed, disabled.
    const char16_t* captions[] = {u" OK ", u"Do Exercises", u"Practice", u"Close"};
    for (int frame = 0; frame < 4; ++frame) {
        // Two columns by two rows: frame 3 lands at x = 10 + 118 = 128 and y = top + 8 + 28 = top
        // + 36.
        button(canvas, 10 + 118 * (frame % 2), top + 8 + 28 * (frame / 2), captions[frame], frame);
    }
    checkBox(canvas, 10, top + 66, u"Stroke Nums", true);
    checkBox(canvas, 110, top + 66, u"Do not show", false);
    dropDown(canvas, 10, top + 90, u"1", 0, true);
    dropDown(canvas, 44, top + 90, u"3", 1, true);
    dropDown(canvas, 78, top + 90, u"5", 2, true);
    dropDown(canvas, 112, top + 90, u"2", 0, false);

    static const Raster corners620 = drawPanelCorners(5);
    static const Raster corners610 = drawPanelCorners(3);
    panel(canvas, 10, top + 122, 100, 100, corners620);
    // The character is 學, "to study", drawn large on the panel beneath it.
    drawString(canvas, 18, top + 128, u"\u5B78", "MingLiU", 84, 400, palette::blue);
    panel(canvas, 120, top + 122, 60, 40, corners610);
    panel(canvas, 120, top + 168, 115, 54, corners620);

    frameBox(canvas, 10, top + 232, 220, 75, u"About Penvesta Chinese");
    // Shows the frame with and without a title, which are the two layouts frameBox distinguishes.
    frameBox(canvas, 10, top + 318, 214, 45, u"");
    drawString(canvas, 20, top + 326, u"Number of Hanzi in List:", "Tahoma", 11, 700, palette::silver);
    drawString(canvas, 20, top + 340, u"Current Word Number:", "Tahoma", 11, 700, palette::silver);
    drawString(canvas, 162, top + 326, u"10", "Tahoma", 11, 700, palette::navy);
    drawString(canvas, 162, top + 340, u"1", "Tahoma", 11, 700, palette::navy);

    messageBox(canvas, 250, top + 8,
               u"Are you sure you would like to reset the learning list and set all word scores to zero?", true);
    messageBox(canvas, 250, top + 150,
               u"All Hanzi in the Learning List have been successfully answered in this multiple choice exercise.",
               false);
    panel(canvas, 480, top + 8, 222, 104, corners620);
    // The 208-pixel area starts 7 pixels inside the 222-pixel panel, leaving 7 on either side, so
    // its white fill stays clear of the corner pieces, which are up to 7 pixels wide.
    answerArea(canvas, 487, top + 13);
    return writePng(path, canvas, 2);
}
