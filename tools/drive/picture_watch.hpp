#pragma once
// A texture source that passes everything on to another and notes the resource pictures that were asked for and are
// not there, so that the driver can treat a missing picture as a failure. A missing picture is no error to the game
// (it simply shows nothing), which is exactly why a script would not notice it otherwise.

#include <string>
#include <utility>
#include <vector>

#include "platform/display/texture_source.hpp"

namespace ost::drive {

class PictureWatch : public platform::TextureSource {
public:
    /// `inner` must outlive the watch.
    explicit PictureWatch(platform::TextureSource& inner) : inner_(inner) {}

    platform::TexturePtr load(std::string_view path, platform::BaseDir dir) override;
    platform::TexturePtr fromPixels(const std::uint8_t* rgba, int width, int height, std::string key) override;
    bool readPixels(std::string_view path, platform::BaseDir dir, std::string& rgba, int& width, int& height) override;

    platform::TextureSource& inner() const { return inner_; }
    /// The missing pictures noted since the last call, in the order asked for.
    std::vector<std::string> takeMissing() { return std::exchange(missing_, {}); }

private:
    platform::TextureSource& inner_;
    std::vector<std::string> missing_;
};

}  // namespace ost::drive
