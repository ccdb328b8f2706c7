#include "tools/drive/picture_watch.hpp"

namespace ost::drive {

platform::TexturePtr PictureWatch::load(std::string_view path, platform::BaseDir dir) {
    auto texture = inner_.load(path, dir);
    // Pictures of the player's own folders (downloads, caches) may be absent by design; the shipped ones may not.
    if (!texture && dir == platform::BaseDir::Resource) missing_.emplace_back(path);
    return texture;
}

platform::TexturePtr PictureWatch::fromPixels(const std::uint8_t* rgba, int width, int height, std::string key) {
    return inner_.fromPixels(rgba, width, height, std::move(key));
}

bool PictureWatch::readPixels(std::string_view path, platform::BaseDir dir, std::string& rgba, int& width,
                              int& height) {
    const bool read = inner_.readPixels(path, dir, rgba, width, height);
    if (!read && dir == platform::BaseDir::Resource) missing_.emplace_back(path);
    return read;
}

}  // namespace ost::drive
