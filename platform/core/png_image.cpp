/*
 * Writes packed 32-bit pixels to PNG files and reads PNG files back into them, both through
 * libpng. The two public readers share one function, which has libpng convert the rows to 8-bit
 * RGB or RGBA before packing them. libpng reports errors by a long jump, so each direction sets a
 * return point that frees its structs and returns false, while the file handle closes itself on
 * every return.
 */
#include "platform/png_image.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool writePng(const std::string& path, const std::uint32_t* pixels, int width, int height) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file || width <= 0 || height <= 0) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Either pointer may still be null here; the destroy call accepts that and frees whichever was
    // made.
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    // Made before setjmp, so that a jump back from a libpng error stays within its lifetime and
    // the return frees it.
    std::vector<png_byte> row(std::size_t(width) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = pixels[std::size_t(y) * width + x];
            // The top byte is dropped: 0x00112233 is stored as the bytes 11, 22, 33.
            row[std::size_t(x) * 3] = png_byte(p >> 16);
            row[std::size_t(x) * 3 + 1] = png_byte(p >> 8);
            row[std::size_t(x) * 3 + 2] = png_byte(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

namespace {

// The largest picture read: a size from the file never sizes a buffer
// beyond it.
constexpr int kLargestSide = 16384;

// 8-bit RGB(A) rows as 0xAARRGGBB, or with `keepAlpha` false as 0x00RRGGBB.
bool readPngPixels(const std::string& path, std::vector<std::uint32_t>& pixels, int& width, int& height,
                   bool keepAlpha) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    std::vector<png_byte> row;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    // These requests must come before png_read_update_info. They turn palette and low-depth grey
    // into 8-bit samples, cut 16-bit samples to 8 and spread grey over three channels. With alpha
    // kept, a file that has none gets 0xFF, fully opaque.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if (keepAlpha) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    else png_set_strip_alpha(png);
    png_read_update_info(png, info);
    width = int(png_get_image_width(png, info));
    height = int(png_get_image_height(png, info));
    const std::size_t channels = keepAlpha ? 4 : 3;
    // png_read_row writes as many bytes as libpng reports per row, so that number must match the
    // row buffer: a width of 10 with alpha needs 40.
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide ||
        png_get_rowbytes(png, info) != std::size_t(width) * channels) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Replaced only once the size is accepted; an error in a later row returns false with the
    // array partly filled.
    pixels.assign(std::size_t(width) * height, 0);
    row.resize(std::size_t(width) * channels);
    for (int y = 0; y < height; ++y) {
        png_read_row(png, row.data(), nullptr);
        for (int x = 0; x < width; ++x) {
            const png_byte* p = &row[std::size_t(x) * channels];
            std::uint32_t alpha = keepAlpha ? std::uint32_t(p[3]) << 24 : 0;
            pixels[std::size_t(y) * width + x] =
                alpha | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

bool readPng(const std::string& path, std::vector<std::uint32_t>& pixels, int& width, int& height) {
    return readPngPixels(path, pixels, width, height, false);
}

bool readPngWithAlpha(const std::string& path, std::vector<std::uint32_t>& pixels, int& width, int& height) {
    return readPngPixels(path, pixels, width, height, true);
}
