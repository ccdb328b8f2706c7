#pragma once
// Building a control's own objects from inside its constructor, before the control is held by the display tree (so
// `create<T>(*this, ...)`, which takes a handle to the parent, cannot be used yet).

#include <memory>
#include <utility>

#include "platform/display/object.hpp"

namespace ost::platform {

/// Makes an object of kind T (as T(stage, args...)) and inserts it on top of `parent`.
template <class T, class... A>
Ref<T> makeChild(Group& parent, A&&... args) {
    auto object = std::make_shared<T>(parent.stage(), std::forward<A>(args)...);
    parent.insert(object);
    return Ref<T>(object);
}

}  // namespace ost::platform
