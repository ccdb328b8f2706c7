#pragma once
// Offscreen framebuffers with a colour texture and a stencil buffer, kept in a pool for effects.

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

    /// Makes a complete framebuffer, or throws std::runtime_error.
    static std::unique_ptr<RenderTarget> make(int width, int height);
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();
    /// Hands the colour texture to the caller: the target no longer deletes it.
    GLuint releaseTexture();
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
