/*
 * Asks the source for the texture when it is first needed and keeps it; a null result is not
 * remembered, so the next call tries again.
 */
#include "platform/display/texture_resource.hpp"

namespace ost::platform {

TextureResource::TextureResource(TextureSource* source, std::string filename, BaseDir baseDir)
    : source_(source), filename_(std::move(filename)), baseDir_(baseDir) {}

bool TextureResource::preload() { return texture() != nullptr; }

const TexturePtr& TextureResource::texture() {
    if (!texture_ && source_) texture_ = source_->load(filename_, baseDir_);
    return texture_;
}

}  // namespace ost::platform
