#pragma once
// Textures made from a picture file ahead of use and kept until released.
//
// A resource names its own file and folder. While it holds its texture, every picture, sheet or mesh made later from
// that file and folder shares the texture instead of decoding the file again; code that keeps preloaded textures by
// path makes those objects from `filename()` in `baseDir()`.

#include <string>

#include "platform/display/texture_source.hpp"

namespace ost::platform {

class TextureResource {
public:
    /// Loads nothing yet. `source` null (no renderer, no headless source) yields no texture.
    TextureResource(TextureSource* source, std::string filename, BaseDir baseDir = BaseDir::Resource);

    const std::string& filename() const { return filename_; }
    BaseDir baseDir() const { return baseDir_; }

    /// Loads the texture now unless it is held already; false when the file yields none (absent or not a picture).
    bool preload();
    /// The texture, loaded on first use; null when the file yields none.
    const TexturePtr& texture();
    bool isLoaded() const { return texture_ != nullptr; }
    /// Lets the texture go: it is freed once nothing else shows it. A later use loads it again.
    void release() { texture_.reset(); }

private:
    TextureSource* source_;
    std::string filename_;
    BaseDir baseDir_;
    TexturePtr texture_;
};

}  // namespace ost::platform
