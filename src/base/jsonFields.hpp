#pragma once
// Small readers of a record's fields for the code that keeps server records as JSON (the activity, chat and ranking
// records and the screens over them). They follow the lenient reader: an absent field or one of another type reads as 0
// or "".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"

namespace ost::fields {

/// A whole number (or a text holding one); 0 when absent or not a number.
inline std::int64_t num(const json::value* v) {
    std::int64_t out = 0;
    if (v) jsondetail::readInteger(*v, out);
    return out;
}
inline std::int64_t num(const json::object& o, std::string_view key) { return num(o.if_contains(key)); }

/// A text, or a number as its decimal text; "" when absent.
inline std::string textOf(const json::object& o, std::string_view key) {
    std::string out;
    if (const auto* v = o.if_contains(key)) jsondetail::readString(*v, out);
    return out;
}

/// The field as it stands; null when absent.
inline json::value valueOf(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? *v : json::value();
}

/// A record's `Id` as the key of the maps that hold it: a text as given, a number as its decimal text.
inline std::string idOf(const json::object& record) {
    const auto* v = record.if_contains("Id");
    if (!v) return {};
    if (const auto* s = v->if_string()) return std::string(*s);
    return std::to_string(num(v));
}

/// The records of a list, read into structs: entries that are not objects are passed over, and a value that is no
/// list (or none) reads as no records.
template <class T>
std::vector<T> objectsOf(const json::value* list) {
    std::vector<T> out;
    if (const auto* a = list ? list->if_array() : nullptr)
        for (const auto& e : *a)
            if (e.is_object()) out.push_back(fromJson<T>(e));
    return out;
}

/// The game's truth of a field: only absent, null and false are off.
inline bool on(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    if (!v || v->is_null()) return false;
    return !(v->is_bool() && !v->get_bool());
}

}  // namespace ost::fields
