#pragma once
// Textures on the GPU, shared by every object that shows them and released when nothing uses them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/geometry.hpp"

namespace ost::platform {

/// A GPU texture, made from straight (not premultiplied) RGBA pixels. Objects hold it by shared_ptr; the texture cache
/// holds weak references only, so a texture that no object uses is released at the end of the frame.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Sends a texture's pixels to GL and gives the texture's GL name (0 when its pixels cannot be had).
    using Upload = std::function<std::uint32_t()>;

    Texture(std::uint32_t glName, int pixelWidth, int pixelHeight, std::string key)
        : glName_(glName), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), key_(std::move(key)) {}
    /// A texture whose pixels go to GL only when its name is first asked for, which drawing does: its size and key
    /// are known at once, as for any other.
    Texture(Upload upload, int pixelWidth, int pixelHeight, std::string key)
        : upload_(std::move(upload)), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), key_(std::move(key)) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// The GL name; a texture whose pixels wait for it sends them first (the GL context must be current).
    std::uint32_t glName() const;
    /// False while the pixels wait for the first `glName`.
    bool uploaded() const { return !upload_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    /// The cache key: the resolved file path, or a generated name for text, snapshots and masks.
    const std::string& key() const { return key_; }
    /// The texels that are not wholly transparent lie in x0 <= x < x1, y0 <= y < y1; every texel counts unless the
    /// pixels were seen when they were sent.
    struct Texels {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    Texels shown() const { return shown_.x1 > shown_.x0 ? shown_ : Texels{0, 0, pixelWidth_, pixelHeight_}; }
    void setShown(Texels texels) { shown_ = texels; }

private:
    mutable std::uint32_t glName_ = 0;
    mutable Upload upload_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    std::string key_;
    Texels shown_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace ost::platform
