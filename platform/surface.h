#pragma once
// Drawing on 32-bit surfaces (0x00RRGGBB pixels).
//
// A surface carries its drawing state like a device context: the selected
// pen, brush and font, text colour, text background colour and mode, the
// current position for lines and a clip. Every window has one (its backing
// surface, see window.h); off-screen surfaces are made with createSurface.
//
// Every coordinate and size here is in logical (device screen) pixels. The
// pixels themselves are drawn at the display's scale (surfaceScale): each
// rule below holds in logical pixels and is carried out at the finer
// resolution, a logical pixel being s x s device pixels (docs/crisp-drawing.md).
//
// Pixel rules (rectangles have exclusive right and bottom edges):
// - lineTo paints from the current position up to but not including the end
//   point with a 1-pixel pen; a wider pen paints every pixel whose centre lies
//   within width / 2 of the segment, which gives round ends and joints.
// - drawRectangle, drawRoundRect and drawEllipse outline the shape inside the
//   box (left, top, right, bottom) with the pen and fill the inside with the
//   brush. A 1-pixel outline is the shape's outermost pixel ring; a wider pen
//   is centred on that ring. With the null pen the filled shape is one pixel
//   narrower and shorter.
// - An ellipse holds the pixels whose centres lie inside the ellipse that
//   touches the four sides of its box; rounded corners are such ellipses of
//   the given corner width and height.
// - blit copies pixels (RasterOp::Copy) or combines them with a bitwise AND
//   (RasterOp::And, which lets only the dark pixels of the source show).
//   stretchBlit samples the nearest source pixel.
//
// Thread safety: every operation locks the surface (both surfaces for a
// copy), so an animation thread may draw into a surface while the user-
// interface thread copies it to a window. The drawing state is shared: two
// threads must not select objects into the same surface at the same time.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap_library.h"
#include "platform/geometry.h"
#include "platform/region.h"
#include "platform/text.h"

struct Surface;  // opaque

struct Pen {
    int width = 1;
    Color color = 0x000000;
    bool visible = true;  // false: the null pen, nothing is outlined
};

enum class BrushKind { Solid, Hollow, Pattern };

struct Brush {
    BrushKind kind = BrushKind::Solid;
    Color color = 0xFFFFFF;
    const Surface* pattern = nullptr;  // BrushKind::Pattern: tiled from the surface origin
};

inline Pen solidPen(int width, Color color) { return Pen{width < 1 ? 1 : width, color, true}; }
inline Brush solidBrush(Color color) { return Brush{BrushKind::Solid, color, nullptr}; }
inline Brush patternBrush(const Surface* pattern) { return Brush{BrushKind::Pattern, 0, pattern}; }

enum class StockPen { Black, White, Null };
enum class StockBrush { White, LightGray, Gray, DarkGray, Black, Null };
Pen stockPen(StockPen which);
Brush stockBrush(StockBrush which);
// The system font (bold "Tahoma", 12 pixels), selected into every new surface.
const text::Font* stockFont();

// --- Surfaces ---------------------------------------------------------------

// A new surface is white. Width and height below 1 are taken as 1.
Surface* createSurface(int width, int height);
Surface* createSurfaceFromBitmap(const LibraryBitmap& bitmap);
// The bitmap of that number from a resource library, or null when the library
// is null or does not hold the number.
Surface* loadLibrarySurface(const BitmapLibrary* library, int number);
void deleteSurface(Surface* surface);

int surfaceWidth(const Surface* surface);
int surfaceHeight(const Surface* surface);
Color getPixel(const Surface* surface, int x, int y);  // 0 outside the surface
void setPixel(Surface* surface, int x, int y, Color color);
// A copy of all pixels, row-major.
std::vector<std::uint32_t> surfacePixels(const Surface* surface);
// How many device pixels the display shows per logical pixel, across and
// down (1 on the headless backend). Everything above is in logical pixels;
// the painter draws each operation at this resolution (see the pixel rules).
int surfaceScale(const Surface* surface);
// Changes whenever the scales every surface is drawn at change (the window
// is resized to another factor, a shot asks for another scale): a picture
// kept in a surface of its own is then only a resampled copy and should be
// drawn again.
unsigned planeScalesGeneration();

// --- Drawing state ----------------------------------------------------------
// Each select/set returns what was selected before.

Pen selectPen(Surface* surface, const Pen& pen);
Brush selectBrush(Surface* surface, const Brush& brush);
// The font must stay alive while it is selected; null selects the stock font.
const text::Font* selectFont(Surface* surface, const text::Font* font);
Color setTextColor(Surface* surface, Color color);
Color setBackgroundColor(Surface* surface, Color color);

// Notes the pen, brush and font selected into a surface when the guard is
// made and selects them again when the guard goes out of scope, so a drawing routine selects what it
// needs and leaves the surface as it found it, on every way out:
//
//   SavedSelections saved(surface);
//   selectPen(surface, solidPen(1, look::kOutline));
//   selectBrush(surface, stockBrush(StockBrush::Null));
//   drawRectangle(surface, 0, 0, 10, 10);
struct SavedSelections {
    explicit SavedSelections(Surface* surface);
    ~SavedSelections();
    SavedSelections(const SavedSelections&) = delete;
    SavedSelections& operator=(const SavedSelections&) = delete;

    Surface* surface;
    Pen pen;
    Brush brush;
    const text::Font* font;  // null: the stock font
};

// A font made for one piece of drawing: selected into the surface while the
// guard lives; then the font selected before comes back and this one is
// deleted, on every way out. The guard owns the font (null selects the stock
// font and deletes nothing, as with selectFont); the surface must outlive it.
//
//   SelectedFont title(surface, createControlFont("Tahoma", 11, 700));
//   textOut(surface, 4, 0, u"Number of Hanzi in List:");
struct SelectedFont {
    SelectedFont(Surface* surface, text::Font* font);
    ~SelectedFont();
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

    Surface* surface;
    text::Font* font;
    const text::Font* previous;  // null: the stock font
};

enum class BackgroundMode { Opaque, Transparent };
BackgroundMode setBackgroundMode(Surface* surface, BackgroundMode mode);

// Back to the state of a new surface: black 1-pixel pen, white brush, stock
// font, black text on an opaque white background, position (0, 0), no clip.
void resetDrawingState(Surface* surface);

// Clipping in surface coordinates. It always stays within the surface (and,
// for a window's surface, within the window's shape and the area being painted).
void setClipRect(Surface* surface, const Rect& rect);
void setClipRegion(Surface* surface, const Region& region);
void removeClip(Surface* surface);
Rect clipBounds(const Surface* surface);

// --- Lines and shapes -------------------------------------------------------

Point moveTo(Surface* surface, int x, int y);  // returns the previous position
void lineTo(Surface* surface, int x, int y);
void drawRectangle(Surface* surface, int left, int top, int right, int bottom);
void drawRoundRect(Surface* surface, int left, int top, int right, int bottom,
                   int cornerWidth, int cornerHeight);
void drawEllipse(Surface* surface, int left, int top, int right, int bottom);

void fillRect(Surface* surface, const Rect& rect, Color color);
void fillRectWithBrush(Surface* surface, const Rect& rect, const Brush& brush);
// Fills with the selected brush (a pattern fill when a pattern brush is selected).
void patternFill(Surface* surface, const Rect& rect);

// --- Block copies -----------------------------------------------------------

enum class RasterOp { Copy, And };

void blit(Surface* target, int x, int y, int width, int height, const Surface* source,
          int sourceX, int sourceY, RasterOp op = RasterOp::Copy);
void stretchBlit(Surface* target, int x, int y, int width, int height, const Surface* source,
                 int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                 RasterOp op = RasterOp::Copy);

// --- Text -------------------------------------------------------------------

// One line with the top-left corner of its cell at (x, y), in the text colour;
// with an opaque background the cell is first filled with the background colour.
void textOut(Surface* surface, int x, int y, std::u16string_view text);
Size textExtent(const Surface* surface, std::u16string_view text);
text::FontMetrics textMetrics(const Surface* surface);

// Formatted text: flags combine horizontally (left is 0), vertically (top is 0)
// and the line handling.
enum TextFormat : unsigned {
    TextLeft = 0,
    TextTop = 0,
    TextCenter = 1,
    TextRight = 2,
    TextVCenter = 4,      // with TextSingleLine
    TextSingleLine = 8,   // no line breaks at all
    TextWordBreak = 16,   // wrap at blanks to the rectangle's width
    TextCalcRect = 32,    // only measure: sets rect.right and rect.bottom, draws nothing
    TextNoClip = 64,      // do not clip to the rectangle
};
// Draws (or measures) text in the rectangle; lines break at "\n" and, with
// TextWordBreak, at blanks. Returns the height of the text drawn.
int drawFormattedText(Surface* surface, std::u16string_view text, Rect& rect, unsigned format);

// --- What the surface shows -------------------------------------------------
// Every text drawn is remembered as a run until something paints over it:
// an area fill, an opaque text background, a filled shape or a copied block
// that touches the run's rectangle. Lines, single pixels, outlines, AND
// copies and transparent text leave earlier runs in place. A plain copy
// carries the runs of the copied area along to the target; a stretched copy
// carries none. The script driver's "shows TEXT" probe reads these runs.
struct TextRun {
    Rect rect;              // the drawn cell, clipped, in surface coordinates
    bool cut = false;       // the clip took part of the cell: the line is not seen whole
    std::u16string text;    // the line as drawn
    Color color = 0;
    // Formatted text: every line of one call shares the call's whole text.
    std::shared_ptr<const std::u16string> paragraph;
    int paragraphLines = 0;  // how many lines of the paragraph were drawn
    int paragraphId = 0;     // the same for all lines of one call, 0 for textOut
};
std::vector<TextRun> surfaceTextRuns(const Surface* surface);
