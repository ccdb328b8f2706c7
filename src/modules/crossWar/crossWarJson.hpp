#pragma once
// Small readers of the war's answers, whose fields arrive as numbers or texts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.hpp"
#include "base/numbers.hpp"

namespace ost::modules::crossWar::cwjson {

/// A value as text: a number without ".0", a text as it stands, "" for anything else.
inline std::string textOf(const json::value& v) {
    if (const auto* s = v.if_string()) return std::string(*s);
    if (v.is_int64()) return formatNumber(v.get_int64());
    if (v.is_uint64()) return std::to_string(v.get_uint64());
    if (v.is_double()) return formatNumber(v.get_double());
    return "";
}

inline const json::value* fieldOf(const json::value& v, std::string_view key) {
    const auto* o = v.if_object();
    return o ? o->if_contains(key) : nullptr;
}

inline std::int64_t numOf(const json::value& v, std::string_view key, std::int64_t fallback = 0) {
    const auto* f = fieldOf(v, key);
    std::int64_t n = fallback;
    if (f && !jsondetail::readInteger(*f, n)) n = fallback;
    return n;
}

inline double realOf(const json::value& v, std::string_view key, double fallback = 0) {
    const auto* f = fieldOf(v, key);
    double n = fallback;
    if (f && !jsondetail::readNumber(*f, n)) n = fallback;
    return n;
}

inline json::value valueOf(const json::value& v, std::string_view key) {
    const auto* f = fieldOf(v, key);
    return f ? *f : json::value();
}

inline std::string strOf(const json::value& v, std::string_view key) { return textOf(valueOf(v, key)); }

}  // namespace ost::modules::crossWar::cwjson
