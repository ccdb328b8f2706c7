#pragma once
// Textures on the GPU, shared by every object that shows them and released when nothing uses them.

#include <cstdint>
#include <memory>
#include <string>

#include "base/geometry.hpp"

namespace ost::platform {

/// A GPU texture, made from straight (not premultiplied) RGBA pixels. Objects hold it by shared_ptr; the texture cache
/// holds weak references only, so a texture that no object uses is released at the end of the frame.
class Texture {
public:
    Texture(std::uint32_t glName, int pixelWidth, int pixelHeight, std::string key)
        : glName_(glName), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), key_(std::move(key)) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    std::uint32_t glName() const { return glName_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    /// The cache key: the resolved file path, or a generated name for text, snapshots and masks.
    const std::string& key() const { return key_; }

private:
    std::uint32_t glName_ = 0;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    std::string key_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace ost::platform
