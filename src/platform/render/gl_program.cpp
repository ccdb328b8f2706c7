/*
 * Assembles GLSL source as strings, compiles and links it into programs, and keeps the finished
 * programs for reuse. A cache request builds its program the first time: a vertex shader is
 * generated for the mask count, the caller's `shade()` text is wrapped in a fragment shader for
 * the same count, and the two are linked. Both shaders must be generated with one count, since
 * their mask varyings are matched by name. GL calls are made throughout, so a context must be
 * current, and building a program leaves it the one in use.
 */
#include "platform/render/gl_program.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace ost::platform {

namespace {

std::string maskDeclarations(int masks, const char* qualifier) {
    std::string s;
    for (int i = 0; i < masks; ++i) {
        const std::string n = std::to_string(i);
        s += std::string(qualifier) + " vec2 v_mask" + n + ";\n";
    }
    return s;
}

std::string vertexSource(int masks) {
    std::string s =
        "attribute vec2 a_pos;\nattribute vec2 a_uv;\nattribute vec4 a_color;\n"
        "uniform vec4 u_proj;\nvarying vec2 v_uv;\nvarying vec4 v_color;\n";
    s += maskDeclarations(masks, "varying");
    for (int i = 0; i < masks; ++i)
        s += "uniform vec3 u_maskA" + std::to_string(i) + ", u_maskB" + std::to_string(i) + ";\n";
    s += "void main() {\n  gl_Position = vec4(a_pos * u_proj.xy + u_proj.zw, 0.0, 1.0);\n"
         "  v_uv = a_uv;\n  v_color = a_color;\n";
    // Each mask coordinate is one row of an affine map applied to (x, y, 1). With u_maskA = (0.01,
    // 0, -1), a vertex at x = 150 gets 0.01 * 150 - 1 = 0.5, the middle of the mask.
    for (int i = 0; i < masks; ++i) {
        const std::string n = std::to_string(i);
        s += "  v_mask" + n + " = vec2(dot(u_maskA" + n + ", vec3(a_pos, 1.0)), dot(u_maskB" + n +
             ", vec3(a_pos, 1.0)));\n";
    }
    return s + "}\n";
}

std::string fragmentSource(const std::string& shade, int masks) {
    std::string s =
        "#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#else\nprecision mediump float;\n#endif\n"
        "varying vec2 v_uv;\nvarying vec4 v_color;\n";
    s += maskDeclarations(masks, "varying");
    for (int i = 0; i < masks; ++i) s += "uniform sampler2D u_mask" + std::to_string(i) + ";\n";
    // A mask shows by brightness; outside its picture it is black. Textures hold premultiplied colour, so a
    // transparent part of the mask counts as black.
    s += "float maskAt(sampler2D m, vec2 p) {\n"
         "  vec4 c = texture2D(m, p);\n"
         "  float inside = step(0.0, p.x) * step(p.x, 1.0) * step(0.0, p.y) * step(p.y, 1.0);\n"
         "  return dot(c.rgb, vec3(0.299, 0.587, 0.114)) * inside;\n}\n";
    // `shade` goes in after the varyings, which it may read, and before `main`, which calls it.
    s += shade;
    s += "\nvoid main() {\n  float m = 1.0;\n";
    // The masks multiply: brightness 0.5 under another of 0.5 leaves 0.25, and without masks m
    // stays 1. The factor scales all four channels, which keeps the colour premultiplied.
    for (int i = 0; i < masks; ++i)
        s += "  m *= maskAt(u_mask" + std::to_string(i) + ", v_mask" + std::to_string(i) + ");\n";
    return s + "  gl_FragColor = shade() * m;\n}\n";
}

GLuint compile(GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed char, so that an empty log still reads as a terminated string.
        std::vector<char> log(std::size_t(std::max(len, 1)));
        glGetShaderInfoLog(shader, len, nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error("shader does not compile: " + std::string(log.data()) + "\n" + source);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const std::string& shadeSource, int maskCount) : maskCount_(maskCount) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource(maskCount));
    GLuint fs = 0;
    try {
        fs = compile(GL_FRAGMENT_SHADER, fragmentSource(shadeSource, maskCount));
    } catch (...) {
        // The destructor does not run when the constructor throws, so what was created so far is
        // deleted by hand.
        glDeleteShader(vs);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    // Locations take effect only at linking, so they are bound before it.
    glBindAttribLocation(id_, kAttribPos, "a_pos");
    glBindAttribLocation(id_, kAttribUv, "a_uv");
    glBindAttribLocation(id_, kAttribColor, "a_color");
    glLinkProgram(id_);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        glDeleteProgram(id_);
        throw std::runtime_error("shader program does not link: " + std::string(log));
    }
    // glUniform1i writes to the program in use. Unit 0 is for the drawn texture and mask i reads
    // unit 1 + i; a name the shader lacks gives -1, which GL ignores.
    glUseProgram(id_);
    for (int i = 0; i < maskCount; ++i) glUniform1i(uniform("u_mask" + std::to_string(i)), 1 + i);
    glUniform1i(uniform("u_tex"), 0);
    glUniform1i(uniform("u_source"), 0);
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

GLint GlProgram::uniform(const std::string& name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    const GLint loc = glGetUniformLocation(id_, name.c_str());
    // A location of -1 is kept too, so an absent name is not looked up again.
    locations_.emplace(name, loc);
    return loc;
}

GlProgram& ProgramCache::get(const std::string& key, const std::string& shadeSource, int maskCount) {
    const std::string full = key + "#" + std::to_string(maskCount);
    auto& slot = programs_[full];
    // The source is read only when the slot is empty, so one key must always stand for the same
    // source. If building throws, the slot stays null and the next call tries again.
    if (!slot) slot = std::make_unique<GlProgram>(shadeSource, maskCount);
    return *slot;
}

std::string spriteShade() {
    // The vertex colour is not premultiplied but the texel is: white at alpha 0.5 becomes a factor
    // of 0.5 in all channels.
    return "uniform sampler2D u_tex;\n"
           "vec4 shade() {\n  return texture2D(u_tex, v_uv) * vec4(v_color.rgb * v_color.a, v_color.a);\n}\n";
}

std::string pictureShade() {
    return "uniform sampler2D u_tex;\n"
           "vec4 shade() {\n  return texture2D(u_tex, v_uv);\n}\n";
}

std::string colourShade() { return "vec4 shade() {\n  return vec4(v_color.rgb * v_color.a, v_color.a);\n}\n"; }

}  // namespace ost::platform
