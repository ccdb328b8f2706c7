#pragma once
// A texture source without GL for tests: textures made from pixels keep their pixels, so a test can look at what a
// text or a snapshot rendered; picture files give nothing.

#include <map>
#include <string>

#include "platform/display/texture_source.hpp"

namespace ost::test {

class PixelTextures : public platform::TextureSource {
public:
    platform::TexturePtr load(std::string_view path, platform::BaseDir dir) override;
    platform::TexturePtr fromPixels(const std::uint8_t* rgba, int width, int height, std::string key) override;
    bool readPixels(std::string_view path, platform::BaseDir dir, std::string& rgba, int& width, int& height) override;

    /// The straight RGBA pixels of a texture this source made (empty when it made none of that key).
    const std::string& pixels(const platform::Texture& texture) const;
    /// How many textures were made from pixels.
    int made() const { return made_; }

private:
    std::map<std::string, std::string> pixels_;
    int made_ = 0;
};

/// The alpha of pixel (x, y) of straight RGBA pixels `width` wide.
inline int alphaAt(const std::string& rgba, int width, int x, int y) {
    return static_cast<unsigned char>(rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4 + 3]);
}

}  // namespace ost::test
