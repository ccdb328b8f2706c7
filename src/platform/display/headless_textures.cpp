/*
 * Resolves picture paths to files and decodes them in memory, giving textures that have a size but
 * GL name 0. A load looks for a live texture under the resolved file name first and only then goes
 * through readPixels, which also keeps the decode count and the list of failed paths.
 */
#include "platform/display/headless_textures.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace ost::platform {

TexturePtr HeadlessTextures::load(std::string_view path, BaseDir dir) {
    const auto file = folders_.resolve(path, dir);
    if (file) {
        // The cache holds weak references: once the last owner lets a texture go, lock gives null
        // and the file is decoded again.
        if (auto it = cache_.find(file->string()); it != cache_.end())
            if (auto t = it->second.lock()) return t;
    }
    std::string rgba;
    int w = 0, h = 0;
    // An unresolved path fails here, so `file` holds a value below.
    if (!readPixels(path, dir, rgba, w, h)) return nullptr;
    auto t = std::make_shared<Texture>(0, w, h, file->string());
    cache_[t->key()] = t;
    return t;
}

TexturePtr HeadlessTextures::fromPixels(const std::uint8_t*, int width, int height, std::string key) {
    return std::make_shared<Texture>(0, width, height, std::move(key));
}

bool HeadlessTextures::readPixels(std::string_view path, BaseDir dir, std::string& rgba, int& width, int& height) {
    const auto file = folders_.resolve(path, dir);
    if (file) ++decodes_;
    if (file && decodePicture(*file, rgba, width, height)) return true;
    missing_.emplace_back(path);
    return false;
}

bool decodePicture(const std::filesystem::path& file, std::string& rgba, int& width, int& height) {
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (!raw) return false;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!conv) return false;
    width = conv->w;
    height = conv->h;
    rgba.resize(std::size_t(width) * std::size_t(height) * 4);
    SDL_LockSurface(conv);
    // Rows are copied singly because the surface's pitch may be larger than width * 4, while the
    // result has no padding.
    for (int row = 0; row < height; ++row)
        std::memcpy(rgba.data() + std::size_t(row) * std::size_t(width) * 4,
                    static_cast<const std::uint8_t*>(conv->pixels) + std::size_t(row) * std::size_t(conv->pitch),
                    std::size_t(width) * 4);
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    return true;
}

}  // namespace ost::platform
