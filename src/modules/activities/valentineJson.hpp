#pragma once
// Small readers of the Valentine festival's answers and constants, whose numbers arrive as numbers or texts.

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.hpp"
#include "base/jsonFields.hpp"

namespace ost::modules::valentinejson {

using fields::num;

inline const json::object* objectAt(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? v->if_object() : nullptr;
}

inline std::vector<std::int64_t> numbers(const json::value* v) {
    std::vector<std::int64_t> out;
    if (v && v->is_array())
        for (const auto& e : v->get_array()) out.push_back(num(&e));
    return out;
}

inline json::array toJson(const std::vector<std::int64_t>& list) {
    json::array out;
    for (auto n : list) out.push_back(n);
    return out;
}

/// The {first list, second list} of a pair constant.
inline std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>> pairOf(const json::value* v) {
    if (!v || !v->is_array() || v->get_array().size() < 2) return {};
    return {numbers(&v->get_array()[0]), numbers(&v->get_array()[1])};
}

/// An id that may arrive as a number or a text.
inline std::optional<std::int64_t> idOf(const json::value& v) {
    std::int64_t out = 0;
    if (jsondetail::readInteger(v, out)) return out;
    if (const auto* s = v.if_string(); s && jsondetail::keyToInteger(*s, out)) return out;
    return std::nullopt;
}

}  // namespace ost::modules::valentinejson
