// sprites: what the display tree and the renderer add to drawing many small pictures.
//
// Each frame moves 10,000 pictures (display images) of 16 x 16 and draws them, once through the display tree and the
// renderer and once as the same quads in a single hand-written draw call, into framebuffers of the same size. Frames
// of the two kinds alternate, each ends with glFinish, and the figure is the ratio of the median frame times.

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/display/screen.hpp"
#include "platform/display/stage.hpp"
#include "platform/render/render_target.hpp"
#include "platform/render/renderer.hpp"

namespace ost::bench {

namespace {

using platform::Stage;

// Two Motion objects with the same start advance in lockstep, one feeding the x and y of the
// display images, the other the vertex buffer of DirectDraw, so that frame n of either kind shows
// the same layout. The screen is opened before anything else touches GL, because the texture and
// the reference's program and buffers need its context. Each frame, moving the pictures included,
// runs inside timeMs, and the medians of the two series give the ratio.
constexpr int kSprites = 10'000;
constexpr double kSide = 16;
constexpr int kWarmupFrames = 30;
constexpr int kFrames = 300;
constexpr Size kContent{750, 1334};

/// Positions and speeds of the pictures, the same for both ways of drawing.
struct Motion {
    std::vector<Vec2> pos, speed;

    // The fixed seed makes each instance produce the same sequence, and the braces evaluate x
    // before y, so two instances agree exactly. The 32-bit seed wraps on overflow and is divided
    // by 2^32, giving values from 0 up to but not including 1; speeds therefore lie from -2 up to
    // 2 units a frame.
    Motion() {
        std::uint32_t seed = 12345;
        const auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) / 4294967296.0; };
        for (int i = 0; i < kSprites; ++i) {
            pos.push_back({next() * kContent.width, next() * kContent.height});
            speed.push_back({next() * 4 - 2, next() * 4 - 2});
        }
    }
    void step() {
        for (std::size_t i = 0; i < pos.size(); ++i) {
            pos[i] = pos[i] + speed[i];
            // A picture may stand just outside for one frame, since only its speed is turned: at x
            // 749.5 with speed 1.5 it reaches 751, the speed becomes -1.5, and the next step
            // brings it back to 749.5.
            if (pos[i].x < 0 || pos[i].x > kContent.width) speed[i].x = -speed[i].x;
            if (pos[i].y < 0 || pos[i].y > kContent.height) speed[i].y = -speed[i].y;
        }
    }
};

GLuint compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) throw std::runtime_error("the hand-written shader does not compile");
    return shader;
}

/// The reference: all quads in one buffer, one program, one draw.
class DirectDraw {
public:
    // Keeps only the texture's GL name, so the texture must outlive this object. The constructor
    // sets up what stays the same between frames: program, vertex layout and indices.
    explicit DirectDraw(GLuint texture) : texture_(texture), target_(platform::RenderTarget::make(750, 1334)) {
        program_ = glCreateProgram();
        glAttachShader(program_, compile(GL_VERTEX_SHADER, R"(attribute vec2 a_pos;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_proj;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
  gl_Position = vec4(a_pos * u_proj.xy + u_proj.zw, 0.0, 1.0);
  v_uv = a_uv;
  v_color = a_color;
})"));
        glAttachShader(program_, compile(GL_FRAGMENT_SHADER, R"(precision highp float;
uniform sampler2D u_tex;
varying vec2 v_uv;
varying vec4 v_color;
void main() { gl_FragColor = texture2D(u_tex, v_uv) * vec4(v_color.rgb * v_color.a, v_color.a); })"));
        // Attribute locations take effect at the next link, so they are bound before
        // glLinkProgram; they match the indices 0, 1 and 2 of the pointers below.
        glBindAttribLocation(program_, 0, "a_pos");
        glBindAttribLocation(program_, 1, "a_uv");
        glBindAttribLocation(program_, 2, "a_color");
        glLinkProgram(program_);
        glGenVertexArrays(1, &vao_);
        glBindVertexArray(vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        // Both buffers are bound while the vertex array is: each attribute pointer records the
        // current array buffer, and the element buffer's binding is itself part of the vertex
        // array, so frame() need not bind it again.
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(8));
        glEnableVertexAttribArray(2);
        // A vertex takes 20 bytes: position at 0, texture coordinates at 8, colour at 16.
        // Normalising turns the colour's bytes 0..255 into 0..1.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), reinterpret_cast<void*>(16));
        // Two triangles for each quad's four corners: quad 1 gets 4, 5, 6 and 4, 6, 7. The order
        // never changes, so the indices are uploaded once.
        for (std::uint32_t i = 0; i < kSprites; ++i)
            for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(i * 4 + k);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * 4), indices_.data(), GL_STATIC_DRAW);
        glBindVertexArray(0);
    }
    ~DirectDraw() {
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
        glDeleteVertexArrays(1, &vao_);
        glDeleteProgram(program_);
    }

    // Rebuilds and uploads all the vertices on each call, as every picture has moved. The target,
    // viewport, program, texture and blending are set each time too, because the renderer draws on
    // the same context between two calls.
    void frame(const Motion& m) {
        vertices_.clear();
        const float h = float(kSide / 2);
        for (const Vec2& p : m.pos) {
            const float x = float(p.x), y = float(p.y);
            vertices_.push_back({x - h, y - h, 0, 0, 0xFFFFFFFF});
            vertices_.push_back({x + h, y - h, 1, 0, 0xFFFFFFFF});
            vertices_.push_back({x + h, y + h, 1, 1, 0xFFFFFFFF});
            vertices_.push_back({x - h, y + h, 0, 1, 0xFFFFFFFF});
        }
        glBindFramebuffer(GL_FRAMEBUFFER, target_->fbo);
        glViewport(0, 0, 750, 1334);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glUseProgram(program_);
        // Maps target pixels to clip space, x * 2 / 750 - 1: 0 becomes -1, 375 becomes 0 and 750
        // becomes 1.
        glUniform4f(glGetUniformLocation(program_, "u_proj"), 2.f / 750, 2.f / 1334, -1, -1);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glEnable(GL_BLEND);
        // The fragment shader has already multiplied the vertex colour by its alpha, so the source
        // is added unscaled.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);  // not part of the vertex array's state
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(V)), vertices_.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
    }

private:
    struct V {
        float x, y, u, v;
        std::uint32_t rgba;
    };
    GLuint texture_;
    std::unique_ptr<platform::RenderTarget> target_;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<V> vertices_;
    std::vector<std::uint32_t> indices_;
};

// The glFinish lies inside the timed stretch: GL calls may return before their work is done, and
// without it the rest would be charged to the next frame, which is of the other kind.
template <class F>
double timeMs(F&& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes the upper of the two middle values for an even count: index 150 of 300. The list must not
// be empty.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

std::vector<Line> sprites() {
    // Has to come before openScreen, where the video driver is chosen; a display or driver already
    // set in the environment is left alone.
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    platform::ScreenOptions options;
    options.content = kContent, options.pixelWidth = 750, options.pixelHeight = 1334, options.offscreen = true;
    auto screen = platform::openScreen(options);
    Stage stage(screen->letterbox().content);
    stage.setTextures(&screen->textures());

    // A soft round dot, so that blending does real work.
    std::vector<std::uint8_t> dot(16 * 16 * 4);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Distance from the dot's centre in units of 8 pixels. At (7, 7) it is about 0.088,
            // giving alpha 232; at the corner it is about 1.33, and the clamp keeps the negative 1
            // - d from reaching the conversion to a byte.
            const double d = std::hypot(x - 7.5, y - 7.5) / 8;
            std::uint8_t* p = &dot[std::size_t(y * 16 + x) * 4];
            p[0] = 230, p[1] = 180, p[2] = 60, p[3] = std::uint8_t(std::clamp(1 - d, 0.0, 1.0) * 255);
        }
    auto texture = screen->textures().fromPixels(dot.data(), 16, 16, "bench:dot");

    Motion tree, direct;
    // The pictures move as their own per-frame listeners would move them: straight through the object.
    std::vector<platform::Image*> pictures;
    for (int i = 0; i < kSprites; ++i)
        pictures.push_back(platform::create<platform::Image>(stage, texture, Size{kSide, kSide}).get());
    // Declared after the screen and the texture, so it is destroyed before them and its GL
    // deletions still find the context.
    DirectDraw reference(texture->glName());

    const auto treeFrame = [&] {
        tree.step();
        for (std::size_t i = 0; i < pictures.size(); ++i)
            pictures[i]->x = tree.pos[i].x, pictures[i]->y = tree.pos[i].y;
        screen->draw(stage);
        stage.endFrame();
    };
    const auto directFrame = [&] {
        direct.step();
        reference.frame(direct);
    };
    // These times are thrown away, so that the cost of first draws stays out of the medians.
    for (int i = 0; i < kWarmupFrames; ++i) timeMs(treeFrame), timeMs(directFrame);
    std::vector<double> treeMs, directMs;
    for (int i = 0; i < kFrames; ++i) {
        treeMs.push_back(timeMs(treeFrame));
        directMs.push_back(timeMs(directFrame));
    }
    const double t = median(treeMs), d = median(directMs);
    // The reference calls GL directly, past the renderer, so these counts belong to the last frame
    // of the tree.
    const auto& stats = static_cast<platform::Renderer&>(screen->textures()).lastFrame();
    return {{"sprites.tree", t, "ms"},
            {"sprites.direct", d, "ms"},
            {"sprites.drawCalls", double(stats.drawCalls), "draws"},
            {"sprites.ratio", t / d, "x"}};
}

}  // namespace ost::bench
