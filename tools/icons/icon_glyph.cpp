/*
 * Opens the brush font with FreeType, measures one character's ink, and turns the character into a
 * coverage map for pixel icons or path data for a scalable one. openIconGlyph comes first and
 * closeIconGlyph last; in between, placeGlyph derives scale and origin from the measured ink, and
 * glyphCoverage and glyphPathData draw with that placement. Both reload the face's single glyph
 * slot, and glyphCoverage also changes its size and transform, so they alter shared state behind a
 * const IconGlyph and must not run at the same time on one glyph.
 */
#include "tools/icons/icon_glyph.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/text/font_files.h"

namespace {

FT_Face faceOf(const IconGlyph& glyph) { return static_cast<FT_Face>(glyph.face); }

// FreeType's outline walk, writing SVG path commands. Positions come in font
// units, y up; the icon's pixels run y down.
struct PathWriter {
    std::string data;
    const GlyphPlacement* place = nullptr;
    double pixelsPerUnit = 0;

    // Scales a font-unit point and flips y about the baseline. With the origin at (18.75, 68.75)
    // and 0.0625 pixels per unit, (100, 200) becomes " 25.00 56.25"; the leading space lets
    // commands and points be joined directly.
    void point(const FT_Vector* v) {
        char text[64];
        std::snprintf(text, sizeof text, " %.2f %.2f", place->originX + double(v->x) * pixelsPerUnit,
                      place->originY - double(v->y) * pixelsPerUnit);
        data += text;
    }
    // FreeType calls this at the start of each contour and has no call for its end, so the
    // previous contour is closed here and the last one in glyphPathData. Like the other callbacks
    // it returns 0, since any other value stops the walk.
    static int moveTo(const FT_Vector* to, void* user) {
        auto* w = static_cast<PathWriter*>(user);
        if (!w->data.empty()) w->data += " Z ";
        w->data += "M";
        w->point(to);
        return 0;
    }
    static int lineTo(const FT_Vector* to, void* user) {
        auto* w = static_cast<PathWriter*>(user);
        w->data += " L";
        w->point(to);
        return 0;
    }
    static int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
        auto* w = static_cast<PathWriter*>(user);
        w->data += " Q";
        w->point(control);
        w->point(to);
        return 0;
    }
    static int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
        auto* w = static_cast<PathWriter*>(user);
        w->data += " C";
        w->point(c1);
        w->point(c2);
        w->point(to);
        return 0;
    }
};

}  // namespace

bool openIconGlyph(IconGlyph& glyph, char32_t character, std::string& error) {
    const text::FontFile& file = text::fontFile(text::FontFileId::ChineseTraditional);
    if (file.path.empty()) {
        error = "the brush face (AR PL UKai, fonts-arphic-ukai) is not installed";
        return false;
    }
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        error = "FreeType does not start";
        return false;
    }
    if (FT_New_Face(library, file.path.c_str(), file.index, &face) != 0) {
        FT_Done_FreeType(library);
        error = "cannot open " + file.path;
        return false;
    }
    glyph.library = library;
    glyph.face = face;
    glyph.glyphIndex = FT_Get_Char_Index(face, character);
    // Index 0 is the font's missing-glyph shape, so it counts as not found. FT_LOAD_NO_SCALE
    // leaves the outline in font units for the division by the em size below.
    if (glyph.glyphIndex == 0 || FT_Load_Glyph(face, glyph.glyphIndex, FT_LOAD_NO_SCALE) != 0) {
        error = file.path + " has no glyph for the icon's character";
        // Both handles are already stored in `glyph`, so closeIconGlyph releases them; the
        // failures above happen earlier and clean up by hand.
        closeIconGlyph(glyph);
        return false;
    }
    FT_BBox box;
    // The control box also encloses the curves' off-curve points, so it can be slightly larger
    // than the ink itself.
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    const double units = face->units_per_EM;
    glyph.inkLeft = box.xMin / units;
    glyph.inkRight = box.xMax / units;
    glyph.inkBottom = box.yMin / units;
    glyph.inkTop = box.yMax / units;
    return true;
}

void closeIconGlyph(IconGlyph& glyph) {
    // The face goes before its library, because FT_Done_FreeType destroys the faces still open in
    // it. Clearing both pointers makes a second close harmless.
    if (glyph.face) FT_Done_Face(faceOf(glyph));
    if (glyph.library) FT_Done_FreeType(static_cast<FT_Library>(glyph.library));
    glyph.face = nullptr;
    glyph.library = nullptr;
}

// The larger of ink width and height gets size * inkShare. For size 100, share 0.5 and ink from
// 0.1 to 0.9 across and -0.1 to 0.7 up, the em is 50 / 0.8 = 62.5 pixels and the origin (18.75,
// 68.75), which puts the ink at 25 to 75 both ways.
GlyphPlacement placeGlyph(const IconGlyph& glyph, double size, double inkShare) {
    GlyphPlacement place;
    const double inkWidth = glyph.inkRight - glyph.inkLeft;
    const double inkHeight = glyph.inkTop - glyph.inkBottom;
    place.emPixels = size * inkShare / std::max(inkWidth, inkHeight);
    place.originX = (size - inkWidth * place.emPixels) / 2 - glyph.inkLeft * place.emPixels;
    place.originY = (size + inkHeight * place.emPixels) / 2 + glyph.inkBottom * place.emPixels;
    return place;
}

std::vector<std::uint8_t> glyphCoverage(const IconGlyph& glyph, int size, const GlyphPlacement& place) {
    std::vector<std::uint8_t> coverage(std::size_t(size) * std::size_t(size), 0);
    FT_Face face = faceOf(glyph);
    // At 72 dpi a point is a pixel, so the 26.6 size is simply pixels times 64.
    FT_Set_Char_Size(face, FT_F26Dot6(std::lround(place.emPixels * 64)), 0, 72, 72);
    // From 48 pixels up the brush strokes are wide enough to show as they
    // are: unhinted, at the exact (fractional) origin, one shape at every
    // size. Below that a stroke is about a pixel wide and would blur to grey,
    // so the small icons are hinted to the pixel grid and drawn bolder.
    const bool small = size < 48;
    // Only the origin's fraction goes into the shift; the whole pixels are added when copying.
    // FreeType's y runs up, hence the minus: an originY of 68.75 gives -48, three quarters of a
    // pixel down.
    FT_Vector shift{FT_Pos(std::lround((place.originX - std::floor(place.originX)) * 64)),
                    FT_Pos(-std::lround((place.originY - std::floor(place.originY)) * 64))};
    FT_Set_Transform(face, nullptr, small ? nullptr : &shift);
    const FT_Int32 load = small ? FT_LOAD_FORCE_AUTOHINT | FT_LOAD_NO_BITMAP : FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
    if (FT_Load_Glyph(face, glyph.glyphIndex, load) != 0) return coverage;
    if (small) FT_Outline_Embolden(&face->glyph->outline, size <= 24 ? 40 : 28);  // 26.6: about half a pixel
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return coverage;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // The unhinted glyph carries the origin's fraction in its shift; the
    // hinted one sits at the nearest whole pixel.
    const double x0 = small ? std::round(place.originX) : std::floor(place.originX);
    const double y0 = small ? std::round(place.originY) : std::floor(place.originY);
    // bitmap_left counts rightward from the origin, bitmap_top upward from the baseline to the
    // first row, so one is added and the other subtracted.
    const int left = int(x0) + face->glyph->bitmap_left;
    const int top = int(y0) - face->glyph->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned column = 0; column < bitmap.width; ++column) {
            int x = left + int(column), y = top + int(row);
            if (x < 0 || y < 0 || x >= size || y >= size) continue;
            // Rows are pitch bytes apart, which may differ from the width; the signed cast keeps a
            // negative pitch from wrapping.
            coverage[std::size_t(y) * std::size_t(size) + std::size_t(x)] =
                bitmap.buffer[std::ptrdiff_t(row) * bitmap.pitch + column];
        }
    }
    // The transform stays with the face and would also shift later loads, such as the one in
    // glyphPathData.
    FT_Set_Transform(face, nullptr, nullptr);
    return coverage;
}

std::string glyphPathData(const IconGlyph& glyph, const GlyphPlacement& place) {
    FT_Face face = faceOf(glyph);
    if (FT_Load_Glyph(face, glyph.glyphIndex, FT_LOAD_NO_SCALE) != 0) return std::string();
    PathWriter writer;
    writer.place = &place;
    writer.pixelsPerUnit = place.emPixels / face->units_per_EM;
    FT_Outline_Funcs walk{};
    walk.move_to = PathWriter::moveTo;
    walk.line_to = PathWriter::lineTo;
    walk.conic_to = PathWriter::conicTo;
    walk.cubic_to = PathWriter::cubicTo;
    FT_Outline_Decompose(&face->glyph->outline, &walk, &writer);
    if (!writer.data.empty()) writer.data += " Z";
    return writer.data;
}
