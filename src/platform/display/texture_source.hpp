#pragma once
// Where display objects get their textures. The renderer implements it over GL; tests may use a headless one that
// only decodes sizes.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/base_dir.hpp"
#include "platform/render/texture.hpp"

namespace ost::platform {

class TextureSource {
public:
    virtual ~TextureSource() = default;
    /// The texture of a picture file, shared with every other user of the same file; null when the file is absent
    /// or unreadable (no error: a missing picture simply gives nothing). Paths never escape their folder.
    virtual TexturePtr load(std::string_view path, BaseDir dir = BaseDir::Resource) = 0;
    /// A texture made from straight RGBA pixels, row after row, `width * 4` bytes a row.
    virtual TexturePtr fromPixels(const std::uint8_t* rgba, int width, int height, std::string key) = 0;
    /// Straight RGBA pixels of a picture file without making a texture (for outlines and masks); empty when absent.
    virtual bool readPixels(std::string_view path, BaseDir dir, std::string& rgba, int& width, int& height) = 0;
    /// With `on`, a picture file's pixels may wait until the picture is first drawn, for a run that draws seldom or
    /// never: `load` still gives the same texture, size and sharing at once, and nothing for an absent or unreadable
    /// file. Off by default; a source without a GPU has nothing to leave.
    virtual void setUploadsWhenDrawn(bool on) { (void)on; }
};

}  // namespace ost::platform
