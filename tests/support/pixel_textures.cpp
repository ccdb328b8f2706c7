/*
 * Stores a copy of the pixels under the texture's key, by which pixels() finds them again.
 */
#include "support/pixel_textures.hpp"

#include <memory>

namespace ost::test {

platform::TexturePtr PixelTextures::load(std::string_view, platform::BaseDir) { return nullptr; }

platform::TexturePtr PixelTextures::fromPixels(const std::uint8_t* rgba, int width, int height, std::string key) {
    ++made_;
    // Copied before the key is moved away. A second texture of the same key replaces these pixels,
    // though made_ counts both.
    pixels_[key].assign(reinterpret_cast<const char*>(rgba), std::size_t(width) * std::size_t(height) * 4);
    return std::make_shared<platform::Texture>(0, width, height, std::move(key));
}

bool PixelTextures::readPixels(std::string_view, platform::BaseDir, std::string&, int&, int&) { return false; }

const std::string& PixelTextures::pixels(const platform::Texture& texture) const {
    static const std::string kNone;
    auto it = pixels_.find(texture.key());
    return it == pixels_.end() ? kNone : it->second;
}

}  // namespace ost::test
