#include "platform/render/texture.hpp"

#include "platform/render/gl.hpp"

namespace ost::platform {

Texture::~Texture() {
    if (glName_) {
        const GLuint name = glName_;
        glDeleteTextures(1, &name);
    }
}

}  // namespace ost::platform
