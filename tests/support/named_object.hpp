#pragma once
// The first object named `name` in a display tree, the root included, depth first; nullptr when none is.

#include <string_view>
#include <utility>

#include "platform/display/object.hpp"

namespace ost::test {

inline const platform::Object* named(const platform::Object& root, std::string_view name) {
    if (root.name == name) return &root;
    if (const auto* g = dynamic_cast<const platform::Group*>(&root))
        for (const auto& c : g->children())
            if (const auto* found = named(*c, name)) return found;
    return nullptr;
}

inline platform::Object* named(platform::Object& root, std::string_view name) {
    return const_cast<platform::Object*>(named(std::as_const(root), name));
}

}  // namespace ost::test
