#pragma once
// The one lenient JSON reader and writer. JSON stays at the edges; inside, data lives in structs.
//
// Declare a struct's fields once with JSON_FIELDS at namespace scope, beside the struct:
//     struct Mail { std::int64_t MailId = 0; bool IsRead = false; };
//     JSON_FIELDS(Mail, MailId, IsRead)
// Reading is lenient: an absent field keeps its default, "5" reads as 5, 5 reads as "5", [] reads as {} and a wrong
// type leaves the field as it was. Nothing throws. Maps keyed by decimal texts sort as numbers when their key type
// is an integer.

#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#define JSON_FIELDS(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))

namespace ost {

namespace json = boost::json;

/// Parses text; nullopt when it is not JSON.
std::optional<json::value> parseJson(std::string_view text);
/// Compact text of a value. Doubles print in their shortest exact form; ones that are not finite print as null.
std::string dumpJson(const json::value& v);

namespace jsondetail {
template <class T>
struct isVector : std::false_type {};
template <class T, class A>
struct isVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct isOptional : std::false_type {};
template <class T>
struct isOptional<std::optional<T>> : std::true_type {};
template <class T>
struct isMap : std::false_type {};
template <class K, class V, class C, class A>
struct isMap<std::map<K, V, C, A>> : std::true_type {};

// Each gives false and leaves `out` alone when `v` cannot be read as the type.
/// Numbers and numeric texts.
bool readNumber(const json::value& v, double& out);
/// Integers, whole numbers and texts holding one ("5", " 7 ", "-3"); beyond 64 bits it saturates.
bool readInteger(const json::value& v, std::int64_t& out);
/// By the game's rule only null and false are false: numbers (0 too), objects and arrays read as true, and a text
/// as true unless it is "false".
bool readBool(const json::value& v, bool& out);
/// Texts, and numbers as formatNumber prints them.
bool readString(const json::value& v, std::string& out);
/// A decimal key of a table keyed by numbers.
bool keyToInteger(std::string_view key, std::int64_t& out);
}  // namespace jsondetail

/// Reads `v` into `out`. Returns false when the shape did not fit; `out` then keeps what could be read.
template <class T>
bool readJson(const json::value& v, T& out);

template <class T>
T fromJson(const json::value& v) {
    T out{};
    readJson(v, out);
    return out;
}

/// Parses and reads in one step; a text that is not JSON gives a default T.
template <class T>
T fromJsonText(std::string_view text) {
    auto v = parseJson(text);
    return v ? fromJson<T>(*v) : T{};
}

template <class T>
json::value toJson(const T& in);

template <class T>
bool readJson(const json::value& v, T& out) {
    using namespace jsondetail;
    if constexpr (std::is_same_v<T, json::value>) {
        out = v;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        return readBool(v, out);
    } else if constexpr (std::is_integral_v<T>) {
        std::int64_t n = 0;
        if (!readInteger(v, n)) return false;
        out = static_cast<T>(n);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        double d = 0;
        if (!readNumber(v, d)) return false;
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::int64_t n = 0;
        if (!readInteger(v, n)) return false;
        out = static_cast<T>(n);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return readString(v, out);
    } else if constexpr (isOptional<T>::value) {
        if (v.is_null()) return true;
        typename T::value_type inner{};
        const bool ok = readJson(v, inner);
        if (ok || v.is_structured()) out = std::move(inner);  // a scalar of the wrong type leaves `out` as it was
        return ok;
    } else if constexpr (isVector<T>::value) {
        // Elements go through a local so that std::vector<bool> works too.
        const auto append = [&out](const json::value& e) {
            typename T::value_type item{};
            readJson(e, item);
            out.push_back(std::move(item));
        };
        if (const auto* arr = v.if_array()) {
            out.clear();
            for (const auto& e : *arr) append(e);
            return true;
        }
        if (const auto* obj = v.if_object()) {  // a table keyed by position: keep the order of the keys as numbers
            std::map<std::int64_t, const json::value*> byKey;
            for (const auto& kv : *obj) {
                std::int64_t k = 0;
                if (keyToInteger(kv.key(), k)) byKey[k] = &kv.value();
            }
            out.clear();
            for (auto& [k, e] : byKey) append(*e);
            return true;
        }
        return false;
    } else if constexpr (isMap<T>::value) {
        using K = typename T::key_type;
        if (v.is_array() && v.get_array().empty()) {
            out.clear();
            return true;
        }
        const auto* obj = v.if_object();
        if (!obj) return false;
        out.clear();
        for (const auto& kv : *obj) {
            if constexpr (std::is_integral_v<K>) {
                std::int64_t k = 0;
                if (!keyToInteger(kv.key(), k)) continue;
                readJson(kv.value(), out[static_cast<K>(k)]);
            } else {
                readJson(kv.value(), out[K(kv.key())]);
            }
        }
        return true;
    } else {
        static_assert(boost::describe::has_describe_members<T>::value, "declare the struct's fields with JSON_FIELDS");
        if (v.is_array() && v.get_array().empty()) return true;
        const auto* obj = v.if_object();
        if (!obj) return false;
        bool ok = true;
        boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto member) {
            if (const auto* field = obj->if_contains(member.name)) ok = readJson(*field, out.*member.pointer) && ok;
        });
        return ok;
    }
}

template <class T>
json::value toJson(const T& in) {
    using namespace jsondetail;
    if constexpr (std::is_same_v<T, json::value>) {
        return in;
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return json::value(in);
    } else if constexpr (std::is_enum_v<T>) {
        return json::value(static_cast<std::int64_t>(in));
    } else if constexpr (isOptional<T>::value) {
        return in ? toJson(*in) : json::value(nullptr);
    } else if constexpr (isVector<T>::value) {
        json::array arr;
        for (const auto& e : in) arr.push_back(toJson(e));
        return arr;
    } else if constexpr (isMap<T>::value) {
        json::object obj;
        for (const auto& [k, e] : in) {
            if constexpr (std::is_integral_v<typename T::key_type>)
                obj[std::to_string(k)] = toJson(e);
            else
                obj[std::string(k)] = toJson(e);
        }
        return obj;
    } else {
        static_assert(boost::describe::has_describe_members<T>::value, "declare the struct's fields with JSON_FIELDS");
        json::object obj;
        boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto member) {
            const auto& field = in.*member.pointer;
            if constexpr (isOptional<std::decay_t<decltype(field)>>::value) {
                if (!field) return;  // an absent optional stays absent
            }
            obj[member.name] = toJson(field);
        });
        return obj;
    }
}

}  // namespace ost
