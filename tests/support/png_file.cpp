/*
 * Fills a buffer with white and saves it through SDL_image.
 */
#include "support/png_file.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

namespace ost::test {

void writePng(const std::filesystem::path& file, int w, int h) {
    std::filesystem::create_directories(file.parent_path());
    std::string rgba(std::size_t(w) * std::size_t(h) * 4, char(0xff));
    // The surface borrows the memory of `rgba`, which must outlive it; a row takes w * 4 bytes.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
}

}  // namespace ost::test
