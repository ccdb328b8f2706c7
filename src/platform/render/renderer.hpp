#pragma once
// The GL renderer: draws the display tree, loads and caches textures, and renders objects into pictures.
//
// Batching: consecutive triangles that share texture and blend mode, with no mask, clip or effect change between
// them, go to the GPU as one draw. Draws are queued, with the stencil quads of clips, and sent together in one
// stretch of GL calls where GL must have them: at the frame's end, around an effect, for a capture and between the
// parts of a frame drawn in part. Every texture holds premultiplied colour and every blend mode works on
// premultiplied colour; vertex colours stay straight (the shader premultiplies them).
//
// Every target that the renderer draws into holds its rows top first, as textures do: the screen shows its
// framebuffer flipped.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/screen.hpp"
#include "platform/display/texture_source.hpp"
#include "platform/files/folders.hpp"
#include "platform/render/capturer.hpp"
#include "platform/render/draw_context.hpp"
#include "platform/render/effects.hpp"
#include "platform/render/frame_recorder.hpp"
#include "platform/render/gl_clock.hpp"

struct SDL_Surface;

namespace ost::platform {

class Object;
class GlProgram;
class ProgramCache;
class TargetPool;
struct RenderTarget;

/// What the last frame cost; `drive`'s `stats` and the tests read it.
struct RenderStats {
    int drawCalls = 0;     ///< draws of colour (the stencil work of clips is not counted)
    int pictureDraws = 0;  ///< of them, pictures under white vertices at full alpha, drawn from their texels alone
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

    /// Starts a frame into framebuffer `fbo` (drawableWidth x drawableHeight pixels of `lb`) and clears it to
    /// `clear`. A framebuffer of a `RenderTarget` is given its stencil buffer while a clip is drawn; any other must
    /// have one. The whole drawable shows content, the letterbox bars included.
    void beginFrame(std::uint32_t fbo, const Letterbox& lb, double timeMs, Color clear = {0, 0, 0, 1});
    /// Sends what is batched and releases unused textures and targets. Throws std::logic_error when a push was not
    /// popped (the state is reset first, so the next frame draws normally).
    void endFrame();
    const RenderStats& lastFrame() const { return last_; }

    /// A whole frame of `root` into `fbo`, as `beginFrame`, `root.render` and `endFrame` would draw it, but left out
    /// when it would draw exactly what the last frame drawn here left in `fbo` (nothing moved, appeared, changed or
    /// went away). True when it drew. An animated scene draws every frame; a still one draws once.
    /// Where only some triangles changed (a thing moved, a picture changed), only the area that they cover, before
    /// and now, is drawn again; the rest of `fbo` keeps what it holds, which is what the frame would draw there.
    bool drawFrame(const Object& root, std::uint32_t fbo, const Letterbox& lb, double timeMs);
    /// Makes the next `drawFrame` draw whatever it finds (the target was resized, or its pixels were lost).
    void forgetFrame() { lastValid_ = false; }
    /// Frames that `drawFrame` drew (wholly or in part), those of them that it drew only where something changed,
    /// and frames that it left out.
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    std::uint64_t framesDrawnInPart() const { return framesDrawnInPart_; }
    std::uint64_t framesLeftOut() const { return framesLeftOut_; }
    /// The pixels of the target that the frames of `drawFrame` drew, added up.
    std::uint64_t pixelsDrawn() const { return pixelsDrawn_; }
    /// The parts of frames drawn in part that began from a kept picture's pixels copied in.
    std::uint64_t partsCopied() const { return partsCopied_; }
    /// Textures in the cache that something still uses.
    std::size_t liveTextures() const;
    /// The bytes of their pixels, as the GL holds them (four a pixel).
    std::size_t liveTextureBytes() const;

    /// From now on, counts the processor time that this thread spends inside GL (off by default: the benchmarks
    /// take it away from a frame to find the frame's own work).
    void timeGl(bool on) { glClock_.enable(on); }
    /// The processor time counted inside GL so far, in milliseconds.
    double glMs() const { return glClock_.totalMs(); }
    /// The stretches of GL calls timed so far (each read the thread's clock twice).
    std::uint64_t glStretches() const { return glClock_.spans(); }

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
    void pushEffect(const Effect& effect, const Rect& contentBounds, const Affine& unitFrame) override;
    void popEffect() override;
    Rect visibleContentRect() const override;
    double timeMs() const override { return timeMs_; }

    // TextureSource
    TexturePtr load(std::string_view path, BaseDir dir = BaseDir::Resource) override;
    TexturePtr fromPixels(const std::uint8_t* rgba, int width, int height, std::string key) override;
    bool readPixels(std::string_view path, BaseDir dir, std::string& rgba, int& width, int& height) override;
    void setUploadsWhenDrawn(bool on) override { uploadsWhenDrawn_ = on; }

    // Capturer
    TexturePtr capture(const Object& target, const Rect& contentArea) override;
    Rect screenContent() const override { return screenContent_; }

private:
    /// What the GPU reads of a vertex: colour in bytes, to keep the batch small.
    struct GpuVertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };
    /// Where drawing goes: `width` x `height` pixels of a framebuffer, showing a content rectangle.
    struct Target {
        std::uint32_t fbo = 0;
        int width = 1, height = 1;
        Rect content{0, 0, 1, 1};
    };
    struct MaskState {
        std::uint32_t texture;
        Affine contentToUv;
    };
    struct ClipState {
        Vec2 quad[4];
        Rect visible;  ///< the visible area within every clip so far
    };
    /// What drawing inside an effect replaced, and where it went.
    struct EffectFrame {
        const Effect* effect;
        Rect objectBounds;     ///< the object's box on the target
        Affine unitFrame;      ///< the object's own unit square on the target
        RenderTarget* target;  ///< null: nothing of the object is visible
        Target drawn;          ///< the part of `target` drawn into
        Target saved;
        int savedClipDepth;
        std::vector<MaskState> savedMasks;
        std::vector<ClipState> savedClips;
        bool kept = false;  ///< `target` holds what an earlier part of the frame drew for this effect
    };
    /// What an effect's object drew in the first part of a frame drawn in parts, kept for the frame's other parts:
    /// the object is drawn whole in each part, the same each time, so it is drawn once. The n-th effect of that
    /// kind over those bounds in a part is the n-th in every part (a part leaves out both or neither).
    struct KeptSource {
        const Effect* effect;
        Rect bounds;
        int occurrence;
        RenderTarget* target;
        Target drawn;
    };
    /// Everything that a capture sets aside while it draws into its own picture.
    struct SavedState {
        Target target;
        int clipDepth;
        std::vector<float> alpha;
        std::vector<MaskState> masks;
        std::vector<ClipState> clips;
        std::vector<EffectFrame> effects;
    };

    static void setBlend(BlendMode mode);
    static Rect intersect(const Rect& a, const Rect& b);
    void prepareGl();
    void flush();
    static void append(std::vector<GpuVertex>& to, std::span<const Vertex> vertices);
    /// Pixels of a target: x, y, width, height, rows top first.
    struct PixelArea {
        int x = 0, y = 0, width = 0, height = 0;
    };
    /// A draw waiting in the frame's queue: a batch of colour, or the stencil quad of a clip raised or lowered.
    struct Command {
        enum class Kind : std::uint8_t { Colour, ClipRaise, ClipLower };
        Kind kind = Kind::Colour;
        BlendMode blend = BlendMode::Normal;
        int masks = 0;              ///< masks in force, at most kMaxMasks; they start at `maskSet` in `queuedMasks_`
        int clipDepth = 0;          ///< the stencil depth that it draws at
        std::uint32_t texture = 0;  ///< GL name
        std::uint32_t maskSet = 0;
        std::uint32_t firstIndex = 0, indexCount = 0;
        std::uint32_t lowest = 0, highest = 0;  ///< the queued vertices that it reads
        /// The pixels of the target that its draws may change; when it holds a picture's quad whose clear edges
        /// leave the pixels beneath as they are (see `drawnArea`), it is drawn only there, within the part drawn.
        bool trimmed = false;
        PixelArea trim;
        /// Every vertex of its draws is white at full alpha: the picture's texels are drawn as they are.
        bool white = true;
    };
    /// Starts a command at the end of the queue, in the masks and clips in force; the batch stays open for more
    /// triangles of its texture and blend mode when it is a colour batch.
    Command& queue(Command::Kind kind, std::uint32_t texture, BlendMode blend);
    /// Ends the batch being gathered: the next triangles start a command of their own.
    void closeBatch() { batchOpen_ = false; }
    void bindTarget() const;
    /// Sets the scissor for a queued draw: the part being drawn, narrowed to a trimmed quad's pixels.
    void applyScissor(const Command* trimmed) const;
    void clearTarget(Color c) const;
    void setProjection(GlProgram& program) const;
    void setMasks(GlProgram& program) const;
    void setMasks(GlProgram& program, const MaskState* masks) const;
    void applyStencil() const { applyStencil(clipDepth_); }
    static void applyStencil(int depth);
    /// Gives the bound target its stencil buffer, cleared where the frame draws, unless it has one in this frame.
    void ensureStencil();
    /// Queues the stencil quad that raises a clip, or lowers it again.
    void queueClipQuad(const ClipState& clip, bool raise);
    /// Sends four vertices (a quad) at once with the bound program.
    void drawNow(const GpuVertex (&quad)[4]);
    void runEffect(const EffectFrame& frame);
    void effectPass(const EffectFrame& frame, GlProgram& program, int pass, const RenderTarget& source,
                    const Target& drawnSource);
    GlProgram& effectProgram(const Effect& effect, int pass, int masks);
    /// The programs that effects ran with, found again without making their key and source each time: a custom
    /// effect's by what its key is made of (its definition is compared, not only its address).
    struct KnownProgram {
        EffectKind kind;
        int pass, masks;
        EffectCategory category;
        std::string name, body;
        GlProgram* program;
    };
    std::vector<KnownProgram> knownPrograms_;
    GlProgram& findEffectProgram(const Effect& effect, int pass, int masks);
    GlProgram& spriteProgram(int masks);
    /// The program of a picture drawn under white vertices at full alpha, by mask count.
    GlProgram& pictureProgram(int masks);
    /// The program of drawing without a picture (the white texture stands for none), by mask count.
    GlProgram& colourProgram(int masks);
    /// A texture of premultiplied pixels, rows `rowPixels` pixels apart.
    TexturePtr upload(const std::uint8_t* premultiplied, int width, int height, int rowPixels, std::string key);
    /// Sends premultiplied pixels to a new GL texture; gives its name.
    std::uint32_t uploadName(const std::uint8_t* premultiplied, int width, int height, int rowPixels);
    /// Decodes a picture file, premultiplies it and sends it to a new GL texture; gives its name, 0 when the file
    /// cannot be decoded or does not fit.
    std::uint32_t uploadFile(std::string_view path, BaseDir dir);
    /// Premultiplies a decoded picture where it lies and sends it to a new GL texture; gives its name, and in
    /// `shown` the texels that are not wholly transparent.
    std::uint32_t uploadSurface(SDL_Surface& surface, Texture::Texels& shown, bool& opaque);
    /// A texture of straight pixels, packed rows; null when they are none or too large for GL.
    TexturePtr uploadStraight(const std::uint8_t* rgba, int width, int height, std::string key);
    bool fits(int width, int height) const;
    bool decode(std::string_view path, BaseDir dir, std::string& rgba, int& width, int& height) const;
    double pixelsPerUnit() const;
    SavedState saveState();
    void restoreState(SavedState s);
    void resetStacks();

    Folders folders_;
    std::unique_ptr<ProgramCache> programs_;
    std::vector<GlProgram*> spritePrograms_;   ///< by mask count, made on first use: every batch asks for one
    std::vector<GlProgram*> colourPrograms_;   ///< the same, for batches without a picture
    std::vector<GlProgram*> picturePrograms_;  ///< the same, for pictures under white vertices at full alpha
    std::unique_ptr<TargetPool> pool_;
    std::unordered_map<std::string, std::weak_ptr<Texture>> cache_;
    std::shared_ptr<Texture> white_;
    std::uint32_t vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::size_t vboBytes_ = 0, iboBytes_ = 0;  ///< storage of the two buffers
    int maxTextureSize_ = 4096;
    std::uint64_t nextKey_ = 1;
    bool uploadsWhenDrawn_ = false;  ///< picture files wait for their first draw (see TextureSource)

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

    // What is drawn but not yet sent: every draw between two points where GL must have it (the frame's end, an
    // effect, a capture, a part of a frame drawn in part) is sent at once, from one buffer of vertices and indices.
    std::vector<GpuVertex> queuedVertices_;
    std::vector<std::uint32_t> queuedIndices_;
    std::vector<Command> commands_;
    std::vector<MaskState> queuedMasks_;  ///< each set of masks that a queued command draws in
    bool masksQueued_ = false;            ///< the masks in force are the last set in `queuedMasks_`
    bool batchOpen_ = false;              ///< the last command takes more triangles of its texture and blend mode

    RenderStats stats_, last_;
    GlClock glClock_;

    // The frame being drawn by `drawFrame` and the one drawn before it, with where that one went.
    FrameRecorder recording_, lastRecording_;
    bool lastValid_ = false;
    std::uint32_t lastFbo_ = 0;
    std::uint64_t framesDrawn_ = 0, framesDrawnInPart_ = 0, framesLeftOut_ = 0, pixelsDrawn_ = 0;
    /// While a frame is drawn in part: the pixels of `scissorFbo_` that it may change (x, y, width, height).
    std::optional<PixelArea> scissor_;
    std::uint32_t scissorFbo_ = 0;
    /// The framebuffers given a stencil buffer in this frame, which `endFrame` takes off again.
    std::vector<std::uint32_t> stencilled_;
    /// While a frame is drawn in parts: the effects' drawings kept (see `KeptSource`), how often each effect of a
    /// kind and bounds has come so far in this part, and how deep inside a kept effect's object the replay is
    /// (its calls are left out).
    bool keepSources_ = false;
    std::vector<KeptSource> keptSources_;
    std::vector<KeptSource> seenSources_;
    int skipping_ = 0;
    void releaseKeptSources();
    /// The pixels of the drawable that cover a content area, a pixel wider on every side; empty when none.
    static PixelArea pixelsOf(const Rect& area, const Letterbox& lb);
    /// The pixels to draw again for changed content areas, added to `parts` (empty): overlapping areas merged, at most
    /// a few of them, none of them overlapping another unless that would take too many.
    void partsOf(const std::vector<Rect>& areas, const Letterbox& lb, std::vector<PixelArea>& parts);
    /// How a frame differs from the one before and the parts drawn again, of the screen and of a kept picture: kept
    /// between frames so that their storage is not made again each frame.
    FrameRecorder::Changes frameChanges_;
    std::vector<PixelArea> frameParts_, layerParts_, disjointParts_;
    /// Parts of frames that began with a kept picture's pixels copied in (see `FrameRecorder::copiedLayer`) instead
    /// of a clear and the drawing that it stands for.
    std::uint64_t partsCopied_ = 0;
    /// `beginFrame` clears the target (not when a frame's first part is copied in).
    bool clearsOnBegin_ = true;
    /// Copies a part's pixels from framebuffer `from`, the same size as the target, into the target.
    void copyPart(std::uint32_t from, const PixelArea& part);
    /// Draws the parts of `fbo` again from `recording`, each first cleared to `clear`, or where the recording
    /// starts from a kept picture that stands for what lies beneath it, each first copied from that picture (true).
    bool drawParts(const FrameRecorder& recording, const std::vector<PixelArea>& parts, std::uint32_t fbo,
                   const Letterbox& lb, double timeMs, Color clear);
    /// Brings the pictures of the layers that a recording draws from up to date, the layers inside them first;
    /// adds what that drew to `stats`.
    void updateLayers(const FrameRecorder& recording, const Letterbox& lb, double timeMs, RenderStats& stats);
    /// Draws a layer's picture again where it differs from the layer's latest drawing (wholly when it has none yet
    /// or the target's size changed). True when it drew.
    bool updateLayer(KeptLayer& layer, const Letterbox& lb, double timeMs);
};

}  // namespace ost::platform
