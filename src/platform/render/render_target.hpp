#pragma once
// Offscreen framebuffers with a colour texture, and a stencil buffer while a clip needs one; kept in a pool for
// effects.

#include <memory>
#include <vector>

#include "platform/render/gl.hpp"

namespace ost::platform {

struct RenderTarget {
    GLuint fbo = 0;
    GLuint texture = 0;
    GLuint depthStencil = 0;
    int width = 0;
    int height = 0;
    bool inUse = false;

    /// Makes a complete framebuffer of colour alone, or throws std::runtime_error.
    static std::unique_ptr<RenderTarget> make(int width, int height);
    /// The live target whose framebuffer is `fbo`, or null (the window's own, or one made by hand).
    static RenderTarget* withFramebuffer(GLuint fbo);
    /// Attaches a stencil buffer of the target's size to its framebuffer, which must be bound; made the first time,
    /// its values are undefined until cleared. A framebuffer without depth or stencil costs the software rasteriser
    /// less in every frame (no stencil to clear and keep), so the buffer is attached only while a frame draws a clip.
    void attachStencil();
    /// Takes the stencil buffer off the bound framebuffer again (kept for the next clip).
    void detachStencil();
    bool stencilAttached() const { return stencilAttached_; }
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();
    /// Hands the colour texture to the caller: the target no longer deletes it.
    GLuint releaseTexture();

private:
    bool stencilAttached_ = false;
};

/// Reuses the smallest free target that is large enough; frees targets left unused for a while.
class TargetPool {
public:
    RenderTarget& acquire(int width, int height);
    void release(RenderTarget& target);
    /// Called once a frame: drops targets that no effect used for `kIdleFrames` frames.
    void endFrame();

private:
    static constexpr int kIdleFrames = 120;
    struct Entry {
        std::unique_ptr<RenderTarget> target;
        int idle = 0;
    };
    std::vector<Entry> entries_;
};

}  // namespace ost::platform
