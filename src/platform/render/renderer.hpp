#pragma once
// The GL renderer: draws the display tree, loads and caches textures, and renders objects into pictures.
//
// Batching: consecutive triangles that share texture and blend mode, with no mask, clip or effect change between
// them, go to the GPU as one draw. Colour is straight alpha everywhere outside the GPU; the fragment shaders
// premultiply, and every blend mode is applied to premultiplied colour.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/screen.hpp"
#include "platform/display/texture_source.hpp"
#include "platform/render/draw_context.hpp"
#include "platform/files/folders.hpp"

namespace ost::platform {

class Object;
class GlProgram;
class ProgramCache;
class TargetPool;
struct RenderTarget;

/// Renders display objects into pictures, for snapshots.
class Capturer {
public:
    virtual ~Capturer() = default;
    /// `target` drawn as it stands on screen (its own transform, alpha, masks and effects), within `contentArea`,
    /// into a new premultiplied texture at the screen's pixel density; null when the area is empty.
    virtual TexturePtr capture(const Object& target, const Rect& contentArea) = 0;
    /// The area of the screen in content coordinates (a capture of it is a capture of the screen).
    virtual Rect screenContent() const = 0;
};

/// What the last frame cost; `drive`'s `stats` and the tests read it.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int effects = 0;
};

class Renderer final : public DrawContext, public TextureSource, public Capturer {
public:
    /// Needs a current GL ES 3 context; throws std::runtime_error when its shaders cannot be made.
    explicit Renderer(Folders folders);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    const Folders& folders() const { return folders_; }
    void setFolders(Folders folders) { folders_ = std::move(folders); }

    /// Starts a frame into framebuffer `fbo` (drawableWidth x drawableHeight pixels of `lb`) and clears it.
    void beginFrame(std::uint32_t fbo, const Letterbox& lb, double timeMs, Color clear = {0, 0, 0, 1});
    /// Sends what is batched and checks that every push was popped.
    void endFrame();
    const RenderStats& lastFrame() const { return last_; }
    /// Textures in the cache that something still uses.
    std::size_t liveTextures() const;

    // DrawContext
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                       BlendMode blend) override;
    void pushAlpha(float alpha) override;
    void popAlpha() override;
    float alpha() const override { return alpha_.back(); }
    void pushClip(const Affine& toContent, const Rect& localRect) override;
    void popClip() override;
    void pushMask(const Texture& mask, const Affine& toContent, Size maskSize) override;
    void popMask() override;
    void pushEffect(const Effect& effect, const Rect& contentBounds) override;
    void popEffect() override;
    Rect visibleContentRect() const override;
    double timeMs() const override { return timeMs_; }

    // TextureSource
    TexturePtr load(std::string_view path, BaseDir dir = BaseDir::Resource) override;
    TexturePtr fromPixels(const std::uint8_t* rgba, int width, int height, std::string key) override;
    bool readPixels(std::string_view path, BaseDir dir, std::string& rgba, int& width, int& height) override;

    // Capturer
    TexturePtr capture(const Object& target, const Rect& contentArea) override;
    Rect screenContent() const override { return screenContent_; }

private:
    struct GpuVertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };
    /// Where drawing goes: a framebuffer showing a content rectangle.
    struct Target {
        std::uint32_t fbo = 0;
        int width = 1, height = 1;
        Rect content{0, 0, 1, 1};
        bool flipY = true;  ///< the screen's rows run bottom-up; offscreen pictures top-down
    };
    struct MaskState {
        std::uint32_t texture;
        Affine contentToUv;
    };
    struct EffectFrame {
        const Effect* effect;
        Rect objectBounds;  ///< unit coordinates span this
        Rect area;          ///< what the offscreen target shows (bounds, margin, pixel-snapped)
        RenderTarget* target;
        Target saved;
        int savedClipDepth;
        std::vector<MaskState> savedMasks;
    };
    struct ClipState {
        Vec2 quad[4];
        Rect visible;  ///< the visible area within every clip so far
    };

    void flush();
    void bindTarget();
    void setProjection(GlProgram& program) const;
    void setMasks(GlProgram& program);
    void applyBlend(BlendMode mode);
    void drawClipQuad(const ClipState& clip, bool increment);
    /// Draws four vertices at once with the bound program.
    void drawNow(const GpuVertex (&quad)[4]);
    void runEffect(const EffectFrame& frame);
    GlProgram& effectProgram(const Effect& effect, int pass);
    GlProgram& spriteProgram();
    TexturePtr upload(const std::uint8_t* rgba, int width, int height, std::string key);
    double pixelsPerUnit() const { return target_.width / std::max(target_.content.width(), 1e-9); }

    Folders folders_;
    std::unique_ptr<ProgramCache> programs_;
    std::unique_ptr<TargetPool> pool_;
    std::unordered_map<std::string, std::weak_ptr<Texture>> cache_;
    std::shared_ptr<Texture> white_;
    std::uint32_t vao_ = 0, vbo_ = 0, ibo_ = 0;
    int maxTextureSize_ = 4096;
    std::uint64_t nextKey_ = 1;

    bool inFrame_ = false;
    double timeMs_ = 0;
    double density_ = 1;  ///< device pixels per content unit on screen
    Rect screenContent_{0, 0, 750, 1334};
    Target target_;
    int clipDepth_ = 0;
    std::vector<float> alpha_{1.f};
    std::vector<MaskState> masks_;
    std::vector<ClipState> clips_;
    std::vector<EffectFrame> effects_;
    std::vector<std::string> brokenEffects_;

    // The batch being gathered.
    std::uint32_t batchTexture_ = 0;
    bool batchPremultiplied_ = false;
    BlendMode batchBlend_ = BlendMode::Normal;
    std::vector<GpuVertex> vertices_;
    std::vector<std::uint32_t> indices_;

    RenderStats stats_, last_;
};

}  // namespace ost::platform
