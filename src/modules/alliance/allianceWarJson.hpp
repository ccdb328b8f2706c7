/*
 * Turns answers into records, numbers and texts, giving an empty object, a fallback number or an
 * empty text where a key or object is absent, so handlers can chain the calls.
 */
#pragma once
// Small readers of the alliance war's answers, whose fields arrive as numbers or texts.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/json.hpp"

namespace ost::modules::alliance::warjson {

template <class T>
T answerAs(const json::value& v) {
    return fromJson<T>(v);
}

inline const json::object& objectOf(const json::value& v) {
    // Static because a reference to it is returned; otherwise the result points into v and lives
    // no longer than v.
    static const json::object kEmpty;
    return v.is_object() ? v.get_object() : kEmpty;
}

inline std::int64_t numIn(const json::object& o, std::string_view key, std::int64_t fallback = 0) {
    std::int64_t n = fallback;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, n);
    return n;
}
inline std::string textIn(const json::object& o, std::string_view key) {
    std::string s;
    if (const auto* v = o.if_contains(key)) jsondetail::readString(*v, s);
    return s;
}

}  // namespace ost::modules::alliance::warjson
