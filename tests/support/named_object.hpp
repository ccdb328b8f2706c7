#pragma once
// The first object named `name`, or the first text showing `text`, in a display tree, the root included, depth first;
// nullptr when none is.

#include <string>
#include <string_view>
#include <utility>

#include "platform/display/object.hpp"
#include "platform/text/text.hpp"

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

inline platform::Text* textOf(platform::Object& root, const std::string& text) {
    if (auto* t = dynamic_cast<platform::Text*>(&root); t && t->text() == text) return t;
    if (auto* g = dynamic_cast<platform::Group*>(&root))
        for (const auto& c : g->children())
            if (auto* found = textOf(*c, text)) return found;
    return nullptr;
}

}  // namespace ost::test
