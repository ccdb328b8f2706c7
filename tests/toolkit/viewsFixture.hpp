#pragma once
// The toolkit fixture with the input lent to the client (views switch multitouch through it) and fingers other than
// the first.

#include "platform/display/shapes.hpp"
#include "platform/input/input.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {

struct ViewsFixture : ToolkitFixture {
    ViewsFixture() { client->provide<platform::Input>(platform.input()); }

    /// A fresh client in `lang`, the input lent again.
    void startIn(const std::string& lang) {
        start(lang);
        client->provide<platform::Input>(platform.input());
    }

    /// One finger's event, delivered in its own frame.
    void finger(platform::TouchPhase phase, std::int64_t id, Vec2 at) {
        platform.input().feedTouch(phase, id, at);
        frames(1);
    }

    /// A filled w x h rectangle in `parent`, its top-left corner at (x, y).
    platform::Ref<platform::Rectangle> block(platform::Parent parent, double w, double h, double x = 0, double y = 0) {
        auto r = platform::create<platform::Rectangle>(parent, w, h);
        r->anchorX = r->anchorY = 0;
        r->x = x, r->y = y;
        r->setFillColor({0.6f, 0.3f, 0.2f, 1});
        return r;
    }
};

}  // namespace ost::toolkit::test
