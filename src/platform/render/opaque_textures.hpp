#pragma once
// The pictures whose every texel is wholly opaque, as their pixels were seen when they were sent to GL.

namespace ost::platform {

class Texture;

/// Notes whether `texture`'s texels are all wholly opaque; a texture is forgotten when it goes.
void noteOpaque(const Texture& texture, bool opaque);
/// False for a texture whose pixels were not seen, or are not all wholly opaque.
bool isOpaque(const Texture* texture);

}  // namespace ost::platform
