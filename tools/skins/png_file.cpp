/*
 * Streams the raster to libpng one output row at a time, so the enlarged picture never exists in
 * memory as a whole. The result is true only when the encoding and the final close both succeed.
 */
#include "tools/skins/png_file.h"

#include <png.h>

#include <cstdio>
#include <vector>

bool writePng(const std::string& path, const Raster& raster, int scale) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back to this setjmp, so a failure in a later png_ call
    // also ends in this cleanup. The null tests come first because png_jmpbuf needs a valid png.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(raster.width * scale),
                 static_cast<png_uint_32>(raster.height * scale), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(raster.width) * scale * 3);
    for (int y = 0; y < raster.height * scale; ++y) {
        for (int x = 0; x < raster.width * scale; ++x) {
            // Integer division repeats pixels: at scale 4, output columns 0 to 3 read source
            // column 0 and column 4 reads column 1.
            std::uint32_t p = pixelAt(raster, x / scale, y / scale);
            row[3 * x] = static_cast<png_byte>(p >> 16);
            row[3 * x + 1] = static_cast<png_byte>(p >> 8);
            row[3 * x + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a full disk may show only here.
    return std::fclose(file) == 0;
}
