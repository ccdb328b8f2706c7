#pragma once
// Rendering display objects into pictures, for snapshots and captures of the screen.

#include "base/geometry.hpp"
#include "platform/render/texture.hpp"

namespace ost::platform {

class Object;

class Capturer {
public:
    virtual ~Capturer() = default;
    /// `target` drawn as it stands on screen (its own transform, alpha, masks and effects), within `contentArea`,
    /// into a new premultiplied texture at the screen's pixel density; null when the area is empty.
    virtual TexturePtr capture(const Object& target, const Rect& contentArea) = 0;
    /// The area of the screen in content coordinates (a capture of it is a capture of the screen).
    virtual Rect screenContent() const = 0;
};

}  // namespace ost::platform
