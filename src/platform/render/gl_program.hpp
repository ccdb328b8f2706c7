#pragma once
// Shader programs of the renderer: one vertex shader shared by every program, and fragment shaders assembled from a
// colour function (`vec4 shade()`) and the brightness masks in force (up to kMaxMasks).

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/gl.hpp"

namespace ost::platform {

inline constexpr int kMaxMasks = 4;

/// Vertex attribute slots (bound before linking).
enum : GLuint { kAttribPos = 0, kAttribUv = 1, kAttribColor = 2 };

class GlProgram {
public:
    /// Compiles and links; throws std::runtime_error with the GL log on failure.
    GlProgram(const std::string& shadeSource, int maskCount);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    GLuint id() const { return id_; }
    int maskCount() const { return maskCount_; }
    /// The uniform's location (-1 when the shader does not use it); looked up once.
    GLint uniform(const std::string& name);

private:
    GLuint id_ = 0;
    int maskCount_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

/// Programs by colour function and mask count, compiled on first use.
class ProgramCache {
public:
    GlProgram& get(const std::string& key, const std::string& shadeSource, int maskCount);

private:
    std::unordered_map<std::string, std::unique_ptr<GlProgram>> programs_;
};

/// The colour function of plain drawing: texture times vertex colour, premultiplied.
std::string spriteShade();
/// The same for drawing without a picture: the vertex colour alone, premultiplied, which is what the texture of one
/// white texel times that colour gives, without reading the texel for every pixel.
std::string colourShade();
/// The same for a picture under white vertices at full alpha: the texel alone, which is what the texel times that
/// colour gives, without interpolating and multiplying the colour for every pixel.
std::string pictureShade();

}  // namespace ost::platform
