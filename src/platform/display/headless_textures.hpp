#pragma once
// A texture source without GL: it decodes picture files with SDL_image and hands out textures that carry the
// picture's size and no GL name. Tests and tools that lay out or trace pictures without a window use it; the
// renderer's source replaces it wherever drawing happens.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/texture_source.hpp"
#include "platform/files/folders.hpp"

namespace ost::platform {

class HeadlessTextures : public TextureSource {
public:
    /// Reads pictures from `folders`, which must outlive this source.
    explicit HeadlessTextures(const Folders& folders) : folders_(folders) {}

    TexturePtr load(std::string_view path, BaseDir dir = BaseDir::Resource) override;
    TexturePtr fromPixels(const std::uint8_t* rgba, int width, int height, std::string key) override;
    bool readPixels(std::string_view path, BaseDir dir, std::string& rgba, int& width, int& height) override;

    /// How many files have been decoded (a texture in use is shared, not decoded again).
    int decodes() const { return decodes_; }
    /// The paths that were asked for and yielded no picture, in the order asked, so that tools and tests can treat a
    /// picture that is missing unexpectedly as a failure.
    const std::vector<std::string>& missing() const { return missing_; }

private:
    const Folders& folders_;
    std::map<std::string, std::weak_ptr<Texture>> cache_;
    int decodes_ = 0;
    std::vector<std::string> missing_;
};

/// Decodes a picture file into straight RGBA rows; false when it is absent or not a picture.
bool decodePicture(const std::filesystem::path& file, std::string& rgba, int& width, int& height);

}  // namespace ost::platform
