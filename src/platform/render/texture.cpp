#include "platform/render/texture.hpp"

#include "platform/render/gl.hpp"

namespace ost::platform {

std::uint32_t Texture::glName() const {
    if (upload_) {
        const Upload upload = std::move(upload_);
        upload_ = nullptr;
        glName_ = upload();
    }
    return glName_;
}

Texture::~Texture() {
    if (glName_) {
        const GLuint name = glName_;
        glDeleteTextures(1, &name);
    }
}

}  // namespace ost::platform
