#pragma once
// The stage: the root of the display tree, the touch focus, and the frame-end release of removed objects.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/geometry.hpp"
#include "base/listeners.hpp"
#include "platform/display/texture_source.hpp"

namespace ost::platform {

class Object;
class Group;
class Capturer;

class Stage {
public:
    /// `contentSize` is the design content area (750 x 1334 unless the screen is taller).
    explicit Stage(Size contentSize = {750, 1334});
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    /// Removes every object (finalize listeners run), then frees them.
    ~Stage();

    Group& root() { return *root_; }
    std::shared_ptr<Group> rootPtr() const { return root_; }

    Size contentSize() const { return contentSize_; }
    void setContentSize(Size s) { contentSize_ = s; }

    /// Gives every touch (or only the touch `touchId`) to `target` until cleared with null; it may be handed over in
    /// mid-touch. The focused object gets the touch's events whether or not they hit it.
    void setFocus(const std::shared_ptr<Object>& target, std::optional<std::int64_t> touchId = std::nullopt);
    /// The object that holds the focus for `touchId`, or null.
    Object* focus(std::int64_t touchId) const;

    /// Called by Object::removeSelf: keeps the removed object alive until the end of the frame.
    void retire(std::shared_ptr<Object> obj);
    /// Frees what was removed during the frame. The loop calls it once per frame.
    void endFrame();
    /// Objects in the tree, the root included.
    std::size_t liveObjects() const;

    TextureSource* textures() const { return textures_; }
    void setTextures(TextureSource* source) { textures_ = source; }
    /// What snapshots render through; null without a screen (a snapshot then shows nothing).
    Capturer* capturer() const { return capturer_; }
    void setCapturer(Capturer* capturer) { capturer_ = capturer; }
    /// Milliseconds since start, as the loop's clock reads it (for sprites and animated effects).
    double timeMs() const { return timeMs_; }
    void setTimeMs(double t) { timeMs_ = t; }

    /// Called once a frame with the frame's time in ms, before timers and transitions: sprites and other objects that
    /// animate by themselves register here with their own owner.
    ListenerList<double> everyFrame;

private:
    Size contentSize_;
    std::shared_ptr<Group> root_;
    std::vector<std::shared_ptr<Object>> retired_;
    std::weak_ptr<Object> globalFocus_;
    std::map<std::int64_t, std::weak_ptr<Object>> touchFocus_;
    TextureSource* textures_ = nullptr;
    Capturer* capturer_ = nullptr;
    double timeMs_ = 0;
};

namespace detail {
/// The stand-in object that a Ref to a removed object gives: fresh on every use (a small ring, so that two in one
/// expression do not clash), never in any tree.
Stage& sinkStage();
template <class T>
T& sink() {
    thread_local std::array<std::unique_ptr<T>, 4> ring;
    thread_local std::size_t next = 0;
    auto& slot = ring[next++ % ring.size()];
    slot = std::make_unique<T>(sinkStage());
    slot->markRemovedSink();
    return *slot;
}
}  // namespace detail

}  // namespace ost::platform
