// The renderer's textures: pictures loaded and shared through a cache of weak entries, pixels uploaded, and
// objects captured into pictures.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/display/object.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/opaque_textures.hpp"
#include "platform/render/render_target.hpp"
#include "platform/render/renderer.hpp"

namespace ost::platform {

namespace {

// Lets every early return and exception in this code free its surface through SDL_FreeSurface.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

/// A picture file's pixels as straight RGBA, rows `pitch` bytes apart; null when it is absent or unreadable.
Surface decodeFile(const Folders& folders, std::string_view path, BaseDir dir) {
    const auto file = folders.resolve(path, dir);
    std::error_code ec;
    // The error_code overload turns a failed file check into a plain false instead of an
    // exception; a directory is turned away here too.
    if (!file || !std::filesystem::is_regular_file(*file, ec)) return nullptr;
    Surface loaded(IMG_Load(file->c_str()));
    if (!loaded) return nullptr;
    // A surface already laid out as R, G, B, A bytes is handed on without a second copy. Otherwise
    // the conversion makes a new surface, and the first one is freed on return.
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return Surface(loaded.release());
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

/// Premultiplies `width` pixels of straight RGBA from `in` to `out`, which may be the same row: filtering straight
/// colour would darken every soft edge. Row `row`'s pixels that are not wholly transparent widen `shown`, and one that
/// is not wholly opaque clears `opaque`.
void premultiplyRow(const std::uint8_t* in, std::uint8_t* out, int width, int row, Texture::Texels& shown,
                    bool& opaque) {
    // An inverted range means no visible pixel yet, so a wholly transparent row leaves `last` at
    // -1 and `shown` untouched.
    int first = width, last = -1;
    // The alphas are combined with AND, which stays 255 only if each of them is 255.
    unsigned all = 255;
    for (std::size_t i = 0, n = std::size_t(width) * 4; i < n; i += 4) {
        const unsigned a = in[i + 3];
        // Adding 127 rounds to the nearest value: colour 201 at alpha 128 gives (25728 + 127) /
        // 255 = 101, where plain division would give 100. Alpha 255 leaves the colour unchanged.
        for (std::size_t c = 0; c < 3; ++c) out[i + c] = std::uint8_t((in[i + c] * a + 127) / 255);
        out[i + 3] = std::uint8_t(a);
        all &= a;
        if (a != 0) first = std::min(first, int(i / 4)), last = int(i / 4);
    }
    if (all != 255) opaque = false;
    if (last < 0) return;
    // The first row with a visible pixel replaces the empty default box; widening that default
    // would wrongly keep x0 and y0 at 0.
    if (shown.x1 <= shown.x0) {
        shown = {first, row, last + 1, row + 1};
        return;
    }
    // Rows must come in from top to bottom: y0 stays at the first visible row and y1 only moves
    // down. Visible rows 3 and 7 give y0 = 3 and y1 = 8, with the clear rows between them
    // included.
    shown.x0 = std::min(shown.x0, first), shown.x1 = std::max(shown.x1, last + 1), shown.y1 = row + 1;
}

}  // namespace

// The new Texture owns the GL name and deletes it in its destructor.
TexturePtr Renderer::upload(const std::uint8_t* premultiplied, int width, int height, int rowPixels, std::string key) {
    return std::make_shared<Texture>(uploadName(premultiplied, width, height, rowPixels), width, height,
                                     std::move(key));
}

std::uint32_t Renderer::uploadName(const std::uint8_t* premultiplied, int width, int height, int rowPixels) {
    const GlClock::Span gl(glClock_);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL counts the row length in pixels, and 0 means rows exactly `width` long.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels == width ? 0 : rowPixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied);
    // Unpack settings belong to the GL context, not to the texture, so a row length left behind
    // would skew the next upload.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // GL's default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

bool Renderer::fits(int width, int height) const {
    return width > 0 && height > 0 && width <= maxTextureSize_ && height <= maxTextureSize_;
}

TexturePtr Renderer::uploadStraight(const std::uint8_t* rgba, int width, int height, std::string key) {
    if (!rgba || !fits(width, height)) return nullptr;
    // The caller's pixels are const, so they are premultiplied into a copy. Widening to size_t
    // before multiplying keeps large sizes from overflowing int.
    std::vector<std::uint8_t> premultiplied(std::size_t(width) * std::size_t(height) * 4);
    Texture::Texels shown;
    bool opaque = true;
    for (int row = 0; row < height; ++row) {
        const std::size_t at = std::size_t(row) * std::size_t(width) * 4;
        premultiplyRow(rgba + at, premultiplied.data() + at, width, row, shown, opaque);
    }
    auto texture = upload(premultiplied.data(), width, height, width, std::move(key));
    // For a wholly transparent picture the box is still empty, and Texture::shown then answers
    // with the full size.
    texture->setShown(shown);
    noteOpaque(*texture, opaque);
    return texture;
}

bool Renderer::decode(std::string_view path, BaseDir dir, std::string& rgba, int& width, int& height) const {
    const Surface surface = decodeFile(folders_, path, dir);
    if (!surface) return false;
    width = surface->w, height = surface->h;
    rgba.resize(std::size_t(width) * std::size_t(height) * 4);
    const auto* pixels = static_cast<const char*>(surface->pixels);
    // Surface rows may be padded up to `pitch`, while the result is packed tightly, so rows are
    // copied one by one.
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels + std::ptrdiff_t(row) * surface->pitch, std::size_t(width) * 4,
                    rgba.data() + std::size_t(row) * std::size_t(width) * 4);
    return true;
}

// A cached entry is only weak: if its texture has died, the lock fails, the file is decoded again
// and the entry is replaced. A deferred upload captures this renderer, which must therefore still
// exist when the texture is first drawn.
TexturePtr Renderer::load(std::string_view path, BaseDir dir) {
    const auto file = folders_.resolve(path, dir);
    if (!file) return nullptr;
    const std::string key = file->string();
    if (auto it = cache_.find(key); it != cache_.end())
        if (auto live = it->second.lock()) return live;
    const Surface surface = decodeFile(folders_, path, dir);
    if (!surface || !fits(surface->w, surface->h)) return nullptr;
    // Waiting for its first draw, a picture is known by its size now and decoded again then.
    auto texture = uploadsWhenDrawn_
                       ? std::make_shared<Texture>(
                             Texture::Upload([this, file = std::string(path), dir] { return uploadFile(file, dir); }),
                             surface->w, surface->h, key)
                       : nullptr;
    if (!texture) {
        Texture::Texels shown;
        bool opaque = true;
        texture = std::make_shared<Texture>(uploadSurface(*surface, shown, opaque), surface->w, surface->h, key);
        texture->setShown(shown);
        noteOpaque(*texture, opaque);
    }
    // Only a successful load is entered, so a missing or oversized picture is tried afresh on the
    // next call.
    cache_[key] = texture;
    return texture;
}

// Runs from Texture::glName at the first draw. The file is checked again because it may have
// changed since `load`; a 0 from here is kept as the name and not retried. The visible box and
// opacity are not passed on, so the texture counts as visible all over.
std::uint32_t Renderer::uploadFile(std::string_view path, BaseDir dir) {
    const Surface surface = decodeFile(folders_, path, dir);
    Texture::Texels shown;
    bool opaque = true;
    return surface && fits(surface->w, surface->h) ? uploadSurface(*surface, shown, opaque) : 0;
}

std::uint32_t Renderer::uploadSurface(SDL_Surface& surface, Texture::Texels& shown, bool& opaque) {
    // The decoded pixels are premultiplied where they lie and handed to GL as they are: a large picture is not
    // copied again on its way, and nothing of it stays behind once GL has it.
    auto* pixels = static_cast<std::uint8_t*>(surface.pixels);
    for (int row = 0; row < surface.h; ++row) {
        std::uint8_t* line = pixels + std::ptrdiff_t(row) * surface.pitch;
        premultiplyRow(line, line, surface.w, row, shown, opaque);
    }
    // The pitch is in bytes and a pixel takes four: a 9-pixel row with a pitch of 40 gives a row
    // length of 10.
    return uploadName(pixels, surface.w, surface.h, surface.pitch / 4);
}

TexturePtr Renderer::fromPixels(const std::uint8_t* rgba, int width, int height, std::string key) {
    if (key.empty()) key = "pixels:" + std::to_string(nextKey_++);
    auto texture = uploadStraight(rgba, width, height, key);
    // An entry already under this key is replaced, while objects holding the earlier texture keep
    // it.
    if (texture) cache_[texture->key()] = texture;
    return texture;
}

bool Renderer::readPixels(std::string_view path, BaseDir dir, std::string& rgba, int& width, int& height) {
    rgba.clear();
    // Cleared first, so a failed decode leaves an empty string and a size of 0 by 0.
    width = height = 0;
    return decode(path, dir, rgba, width, height);
}

// ---- Captures

Renderer::SavedState Renderer::saveState() {
    // Drawing already queued must go out under the target and stacks it was made with, before
    // those are moved away.
    flush();
    SavedState s{target_, clipDepth_, std::move(alpha_), std::move(masks_), std::move(clips_), std::move(effects_)};
    // The stacks were moved from, so each is set anew; alpha starts with a single 1, which keeps
    // the surrounding opacity out of the capture.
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
    // In the middle of a frame, GL must point back at the earlier target or the rest of the frame
    // would land in the capture.
    if (inFrame_) bindTarget();
}

TexturePtr Renderer::capture(const Object& target, const Rect& contentArea) {
    if (contentArea.empty() || contentArea.width() <= 0 || contentArea.height() <= 0) return nullptr;
    // The display density is used unless a side would pass the texture limit. With density 2, a
    // limit of 4096 and an area of 3000 by 1000, the scale drops to about 1.365 and the picture
    // becomes 4096 by 1366.
    const double scale =
        std::min({density_, maxTextureSize_ / contentArea.width(), maxTextureSize_ / contentArea.height()});
    const int w = std::max(1, int(std::ceil(contentArea.width() * scale)));
    const int h = std::max(1, int(std::ceil(contentArea.height() * scale)));
    SavedState saved = saveState();
    std::unique_ptr<RenderTarget> picture;
    // Both ways out restore the saved state, so an exception while drawing does not leave the
    // renderer aimed at the capture.
    try {
        {
            // The span ends with the setup; textures uploaded during the drawing open spans of
            // their own in `uploadName`.
            const GlClock::Span gl(glClock_);
            picture = RenderTarget::make(w, h);
            target_ = {picture->fbo, w, h, contentArea};  // the picture shows the area exactly
            prepareGl();
            bindTarget();
            clearTarget({0, 0, 0, 0});
        }
        target.render(*this);
        // Must come before the restore, or the last queued drawing would go to the earlier target.
        flush();
    } catch (...) {
        restoreState(std::move(saved));
        throw;
    }
    restoreState(std::move(saved));
    // Takes the texture out of the render target, so that it outlives `picture` and belongs to the
    // Texture made next.
    const GLuint name = picture->releaseTexture();
    return std::make_shared<Texture>(name, w, h, "snapshot:" + std::to_string(nextKey_++));
}

}  // namespace ost::platform
