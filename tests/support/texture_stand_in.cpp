// Tests make textures without a renderer. Until the renderer's own definition of the texture's destructor is linked
// (it releases the GL name), this weak one lets those textures die; the renderer's definition wins wherever it is.
#include "platform/render/texture.hpp"

namespace ost::platform {
__attribute__((weak)) Texture::~Texture() = default;
}  // namespace ost::platform
