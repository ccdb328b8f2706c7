// The renderer's textures: pictures loaded and shared through a cache of weak entries, pixels uploaded, and
// objects captured into pictures.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/display/object.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/render_target.hpp"
#include "platform/render/renderer.hpp"

namespace ost::platform {

TexturePtr Renderer::upload(const std::uint8_t* rgba, int width, int height, std::string key) {
    if (!rgba || width <= 0 || height <= 0 || width > maxTextureSize_ || height > maxTextureSize_) return nullptr;
    // Premultiplied on upload: filtering straight colour would darken every soft edge.
    std::vector<std::uint8_t> premultiplied(std::size_t(width) * std::size_t(height) * 4);
    for (std::size_t i = 0; i < premultiplied.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c) premultiplied[i + c] = std::uint8_t((rgba[i + c] * a + 127) / 255);
        premultiplied[i + 3] = std::uint8_t(a);
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return std::make_shared<Texture>(name, width, height, std::move(key));
}

bool Renderer::decode(std::string_view path, BaseDir dir, std::string& rgba, int& width, int& height) const {
    const auto file = folders_.resolve(path, dir);
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec)) return false;
    SDL_Surface* loaded = IMG_Load(file->c_str());
    if (!loaded) return false;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return false;
    width = converted->w, height = converted->h;
    rgba.resize(std::size_t(width) * std::size_t(height) * 4);
    const auto* pixels = static_cast<const char*>(converted->pixels);
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels + std::ptrdiff_t(row) * converted->pitch, std::size_t(width) * 4,
                    rgba.data() + std::size_t(row) * std::size_t(width) * 4);
    SDL_FreeSurface(converted);
    return true;
}

TexturePtr Renderer::load(std::string_view path, BaseDir dir) {
    const auto file = folders_.resolve(path, dir);
    if (!file) return nullptr;
    const std::string key = file->string();
    if (auto it = cache_.find(key); it != cache_.end())
        if (auto live = it->second.lock()) return live;
    std::string rgba;
    int w = 0, h = 0;
    if (!decode(path, dir, rgba, w, h)) return nullptr;
    auto texture = upload(reinterpret_cast<const std::uint8_t*>(rgba.data()), w, h, key);
    if (texture) cache_[key] = texture;
    return texture;
}

TexturePtr Renderer::fromPixels(const std::uint8_t* rgba, int width, int height, std::string key) {
    if (key.empty()) key = "pixels:" + std::to_string(nextKey_++);
    auto texture = upload(rgba, width, height, key);
    if (texture) cache_[texture->key()] = texture;
    return texture;
}

bool Renderer::readPixels(std::string_view path, BaseDir dir, std::string& rgba, int& width, int& height) {
    rgba.clear();
    width = height = 0;
    return decode(path, dir, rgba, width, height);
}

// ---- Captures

Renderer::SavedState Renderer::saveState() {
    flush();
    SavedState s{target_, clipDepth_, std::move(alpha_), std::move(masks_), std::move(clips_), std::move(effects_)};
    alpha_.assign(1, 1.f);
    masks_.clear();
    clips_.clear();
    effects_.clear();
    clipDepth_ = 0;
    return s;
}

void Renderer::restoreState(SavedState s) {
    resetStacks();
    target_ = s.target;
    clipDepth_ = s.clipDepth;
    alpha_ = std::move(s.alpha);
    masks_ = std::move(s.masks);
    clips_ = std::move(s.clips);
    effects_ = std::move(s.effects);
    if (inFrame_) bindTarget();
}

TexturePtr Renderer::capture(const Object& target, const Rect& contentArea) {
    if (contentArea.empty() || contentArea.width() <= 0 || contentArea.height() <= 0) return nullptr;
    const double scale =
        std::min({density_, maxTextureSize_ / contentArea.width(), maxTextureSize_ / contentArea.height()});
    const int w = std::max(1, int(std::ceil(contentArea.width() * scale)));
    const int h = std::max(1, int(std::ceil(contentArea.height() * scale)));
    SavedState saved = saveState();
    std::unique_ptr<RenderTarget> picture;
    try {
        picture = RenderTarget::make(w, h);
        target_ = {picture->fbo, w, h, contentArea};  // the picture shows the area exactly
        prepareGl();
        bindTarget();
        clearTarget({0, 0, 0, 0});
        target.render(*this);
        flush();
    } catch (...) {
        restoreState(std::move(saved));
        throw;
    }
    restoreState(std::move(saved));
    const GLuint name = picture->releaseTexture();
    return std::make_shared<Texture>(name, w, h, "snapshot:" + std::to_string(nextKey_++));
}

}  // namespace ost::platform
