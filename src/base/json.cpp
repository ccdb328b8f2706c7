/*
 * Parses and prints JSON and holds the scalar conversions beneath the readJson templates. Those
 * templates walk arrays, objects and structs and call a reader here for each number, bool or text;
 * it goes by the kind of the value and leaves the parsing of numeric texts to the helpers of
 * base/numbers.hpp. For printing, dumpJson lets writeValue recurse through the value and append to
 * one string.
 */
#include "base/json.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/numbers.hpp"

namespace ost {

namespace {

// Deep enough for any table the game stores, shallow enough that hostile input cannot exhaust the stack.
constexpr std::size_t kMaxDepth = 256;

void writeDouble(double d, std::string& out) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    char buf[32];
    // Without a format or precision, to_chars writes the shortest text that reads back as the same
    // double, which fits the buffer. 5.0 prints as 5, so parsing it again gives an integer kind.
    const auto res = std::to_chars(buf, buf + sizeof buf, d);
    out.append(buf, res.ptr);
}

void writeValue(const json::value& v, std::string& out) {
    switch (v.kind()) {
        case json::kind::double_:
            writeDouble(v.get_double(), out);
            break;
        case json::kind::array: {
            out += '[';
            bool first = true;
            for (const auto& e : v.get_array()) {
                if (!first) out += ',';
                first = false;
                writeValue(e, out);
            }
            out += ']';
            break;
        }
        case json::kind::object: {
            out += '{';
            bool first = true;
            for (const auto& kv : v.get_object()) {
                if (!first) out += ',';
                first = false;
                // Serializing the key adds its quotes and escapes.
                out += json::serialize(kv.key());
                out += ':';
                writeValue(kv.value(), out);
            }
            out += '}';
            break;
        }
        default:
            // Null, bools, integers and strings print as Boost.JSON writes them; only doubles, and
            // the containers that may hold them, need the code above.
            out += json::serialize(v);
            break;
    }
}

}  // namespace

std::optional<json::value> parseJson(std::string_view text) {
    json::parse_options options;
    options.max_depth = kMaxDepth;
    json::error_code ec;
    auto v = json::parse(text, ec, {}, options);
    if (ec) return std::nullopt;
    return v;
}

std::string dumpJson(const json::value& v) {
    std::string out;
    writeValue(v, out);
    return out;
}

namespace jsondetail {

bool readNumber(const json::value& v, double& out) {
    switch (v.kind()) {
        case json::kind::int64:
            // Integers beyond 2^53 may round to a neighbouring double.
            out = static_cast<double>(v.get_int64());
            return true;
        case json::kind::uint64:
            out = static_cast<double>(v.get_uint64());
            return true;
        case json::kind::double_:
            out = v.get_double();
            return true;
        case json::kind::string:
            return parseNumber(v.get_string(), out);
        default:
            return false;
    }
}

bool readInteger(const json::value& v, std::int64_t& out) {
    switch (v.kind()) {
        case json::kind::int64:
            out = v.get_int64();
            return true;
        case json::kind::uint64: {
            constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
            // 2^63 and above become 9223372036854775807 rather than wrapping to a negative number.
            out = static_cast<std::int64_t>(std::min(v.get_uint64(), kMax));
            return true;
        }
        case json::kind::double_: {
            const double d = v.get_double();
            if (std::trunc(d) != d) return false;  // also rejects NaN and infinities
            out = saturatingToInt(d);
            return true;
        }
        case json::kind::string: {
            // Tried first because a detour through double would lose digits: 9007199254740993
            // would come back as 9007199254740992.
            if (parseInteger(v.get_string(), out)) return true;
            double d = 0;  // "5.0" and "1e3" are whole numbers as well
            if (!parseNumber(v.get_string(), d) || std::trunc(d) != d) return false;
            out = saturatingToInt(d);
            return true;
        }
        default:
            return false;
    }
}

// Gives true for every kind, so a bool field never makes readJson report a misfit. The text test
// is exact: "False", "0" and "" all read as true.
bool readBool(const json::value& v, bool& out) {
    if (const auto* b = v.if_bool()) {
        out = *b;
    } else if (v.is_null()) {
        out = false;
    } else if (const auto* s = v.if_string()) {
        out = *s != "false";
    } else {
        out = true;
    }
    return true;
}

bool readString(const json::value& v, std::string& out) {
    switch (v.kind()) {
        case json::kind::string:
            out.assign(v.get_string().data(), v.get_string().size());
            return true;
        case json::kind::int64:
            out = formatNumber(v.get_int64());
            return true;
        case json::kind::uint64:
            out = std::to_string(v.get_uint64());
            return true;
        case json::kind::double_:
            out = formatNumber(v.get_double());
            return true;
        default:
            // Null, bools, arrays and objects do not read as text, and out keeps its value.
            return false;
    }
}

// Lets the templates in json.hpp read table keys without including base/numbers.hpp; they skip a
// key for which this gives false.
bool keyToInteger(std::string_view key, std::int64_t& out) { return parseInteger(key, out); }

}  // namespace jsondetail

}  // namespace ost
