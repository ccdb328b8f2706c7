/*
 * Makes framebuffers that draw into a texture, finds them by GL name and lends them out from a
 * pool. `make` enters each finished target in a registry and the destructor takes it out, so the
 * raw pointers there last as long as the targets. The pool owns its targets: `acquire` marks one
 * as in use, `release` only clears the mark, and `endFrame` ages the free ones and destroys the
 * stale.
 */
#include "platform/render/render_target.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace ost::platform {

namespace {

/// The live targets by framebuffer, for the renderer, which knows a frame's target by its framebuffer alone.
std::unordered_map<GLuint, RenderTarget*>& live() {
    static std::unordered_map<GLuint, RenderTarget*> targets;
    return targets;
}

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::make(int width, int height) {
    auto t = std::make_unique<RenderTarget>();
    t->width = width, t->height = height;
    glGenTextures(1, &t->texture);
    glBindTexture(GL_TEXTURE_2D, t->texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t->fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->texture, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // The throw destroys `t`, whose destructor deletes the GL names made so far; the target is not
    // in the registry yet.
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("offscreen target " + std::to_string(width) + "x" + std::to_string(height) +
                                 " is incomplete: " + std::to_string(status));
    live()[t->fbo] = t.get();
    return t;
}

RenderTarget* RenderTarget::withFramebuffer(GLuint fbo) {
    const auto it = live().find(fbo);
    return it == live().end() ? nullptr : it->second;
}

void RenderTarget::attachStencil() {
    if (stencilAttached_) return;
    if (!depthStencil) {
        glGenRenderbuffers(1, &depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    stencilAttached_ = true;
}

void RenderTarget::detachStencil() {
    if (!stencilAttached_) return;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    stencilAttached_ = false;
}

RenderTarget::~RenderTarget() {
    if (const auto it = live().find(fbo); it != live().end() && it->second == this) live().erase(it);
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (depthStencil) glDeleteRenderbuffers(1, &depthStencil);
    if (texture) glDeleteTextures(1, &texture);
}

GLuint RenderTarget::releaseTexture() {
    const GLuint t = texture;
    // Zero tells the destructor that there is no texture left to delete.
    texture = 0;
    return t;
}

RenderTarget& TargetPool::acquire(int width, int height) {
    Entry* best = nullptr;
    for (auto& e : entries_) {
        const auto& t = *e.target;
        if (t.inUse || t.width < width || t.height < height) continue;
        // The smallest area wins: for 100x50, a free 128x64 (8192 pixels) goes before a 200x100
        // (20000). The result can be larger than asked for.
        if (!best || t.width * t.height < best->target->width * best->target->height) best = &e;
    }
    if (!best) {
        entries_.push_back({RenderTarget::make(width, height), 0});
        best = &entries_.back();
    }
    best->target->inUse = true;
    best->idle = 0;
    // The reference outlasts growth of `entries_`, which moves the owning pointers and not the
    // targets.
    return *best->target;
}

void TargetPool::release(RenderTarget& target) { target.inUse = false; }

void TargetPool::endFrame() {
    for (auto& e : entries_)
        if (!e.target->inUse) ++e.idle;
    // A free target goes at the 121st `endFrame` in a row without use, when its count passes 120.
    std::erase_if(entries_, [](const Entry& e) { return !e.target->inUse && e.idle > kIdleFrames; });
}

}  // namespace ost::platform
