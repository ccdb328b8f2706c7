#include "frame/utils/logUtils.hpp"

#include <execinfo.h>
#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/numbers.hpp"

namespace ost::frame {

namespace {

constexpr std::size_t kSourceNameChars = 30;
constexpr int kStackDepth = 48;

std::string numberText(const json::value& v) {
    if (v.is_int64()) return fmt::format("{}", v.get_int64());
    if (v.is_uint64()) return fmt::format("{}", v.get_uint64());
    return formatNumber(v.get_double());
}

bool isPlain(const json::value& v) { return !v.is_object() && !v.is_array(); }

/// A plain value inside a dump: texts in double quotes, others as their text.
std::string dumpPlain(const json::value& v) {
    if (v.is_string()) return "\"" + std::string(v.get_string()) + "\"";
    return logText(v);
}

std::string dumpKey(std::string_view key) {
    double n = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
    const bool numeric = !key.empty() && ec == std::errc() && end == key.data() + key.size();
    return numeric ? "[" + std::string(key) + "] = " : std::string(key) + " = ";
}

bool allPlain(const json::array& a) {
    for (const auto& e : a)
        if (!isPlain(e)) return false;
    return true;
}

void dumpFields(const json::value& table, int depth, std::vector<std::string>& out);

void dumpField(const std::string& key, const json::value& v, int depth, std::vector<std::string>& out) {
    const std::string indent(static_cast<std::size_t>(depth), '\t');
    const bool empty = (v.is_array() && v.get_array().empty()) || (v.is_object() && v.get_object().empty());
    if (isPlain(v)) {
        out.push_back(indent + key + dumpPlain(v) + ",");
    } else if (empty) {
        out.push_back(indent + key + "{},");
    } else if (v.is_array() && allPlain(v.get_array())) {
        std::string text = indent + key + "{ ";
        const auto& a = v.get_array();
        for (std::size_t i = 0; i < a.size(); ++i) text += (i ? ", " : "") + dumpPlain(a[i]);
        out.push_back(text + " },");
    } else {
        out.push_back(indent + key + "{");
        dumpFields(v, depth + 1, out);
    }
}

void dumpFields(const json::value& table, int depth, std::vector<std::string>& out) {
    if (const auto* a = table.if_array()) {
        for (const auto& e : *a) dumpField("", e, depth, out);  // list positions are written without a key
    } else {
        for (const auto& kv : table.get_object()) dumpField(dumpKey(kv.key()), kv.value(), depth, out);
    }
    out.push_back(std::string(static_cast<std::size_t>(depth - 1), '\t') + (depth == 1 ? "}" : "},"));
}

void pretty(const json::value& v, int depth, std::string& out) {
    const std::string pad(static_cast<std::size_t>(depth + 1) * 2, ' ');
    const std::string closePad(static_cast<std::size_t>(depth) * 2, ' ');
    if (const auto* o = v.if_object(); o && !o->empty()) {
        out += "{\n";
        std::size_t i = 0;
        for (const auto& kv : *o) {
            out += pad + json::serialize(json::value(kv.key())) + ": ";
            pretty(kv.value(), depth + 1, out);
            out += ++i < o->size() ? ",\n" : "\n";
        }
        out += closePad + "}";
    } else if (const auto* a = v.if_array(); a && !a->empty()) {
        out += "[\n";
        for (std::size_t i = 0; i < a->size(); ++i) {
            out += pad;
            pretty((*a)[i], depth + 1, out);
            out += i + 1 < a->size() ? ",\n" : "\n";
        }
        out += closePad + "]";
    } else if (v.is_number()) {
        out += numberText(v);
    } else {
        out += json::serialize(v);
    }
}

}  // namespace

std::string logText(const json::value& v) {
    if (v.is_string()) return std::string(v.get_string());
    if (v.is_number()) return numberText(v);
    if (v.is_null()) return "nil";
    return json::serialize(v);
}

std::string prettyJson(const json::value& v) {
    std::string out;
    pretty(v, 0, out);
    return out;
}

std::vector<std::string> dumpLines(const json::value& v) {
    const json::value* shown = &v;
    json::value decoded;
    if (v.is_string()) {
        boost::system::error_code ec;
        decoded = json::parse(v.get_string(), ec);
        if (!ec) shown = &decoded;
    }
    if (isPlain(*shown)) return {v.is_string() && shown == &v ? std::string(v.get_string()) : logText(*shown)};
    std::vector<std::string> out{"{"};
    dumpFields(*shown, 1, out);
    return out;
}

Logger::Logger(bool enabled, Sink sink) : enabled_(enabled), sink_(std::move(sink)) {
    if (!sink_) sink_ = [](std::string_view text) { std::fprintf(stderr, "%.*s\n", int(text.size()), text.data()); };
}

void Logger::line(std::string_view text) {
    if (enabled_) sink_(text);
}

void Logger::frameLine(const std::source_location& where) {
    std::string_view file = where.file_name();
    if (file.size() > kSourceNameChars) file = file.substr(file.size() - kSourceNameChars);
    sink_(fmt::format("-------- {}  line:{} --------", file, where.line()));
}

void Logger::print(std::initializer_list<json::value> values, std::source_location where) {
    if (!enabled_) return;
    frameLine(where);
    std::string text;
    bool first = true;
    for (const auto& v : values) {
        text += (first ? "" : "\t") + logText(v);
        first = false;
    }
    sink_(text);
    frameLine(where);
}

void Logger::valuesOnLines(std::string_view head, std::initializer_list<json::value> values,
                           const std::source_location& where) {
    frameLine(where);
    sink_(head);
    for (const auto& v : values) sink_(isPlain(v) ? logText(v) : prettyJson(v));
    frameLine(where);
}

void Logger::warning(std::initializer_list<json::value> values, std::source_location where) {
    if (enabled_) valuesOnLines("warning: ", values, where);
}

void Logger::error(std::initializer_list<json::value> values, std::source_location where) {
    if (enabled_) valuesOnLines("error: ", values, where);
}

void Logger::printStack(std::source_location where) {
    if (!enabled_) return;
    frameLine(where);
    void* frames[kStackDepth];
    const int count = backtrace(frames, kStackDepth);
    std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames, count), &std::free);
    for (int i = 0; names && i < count; ++i) sink_(names.get()[i]);
    frameLine(where);
}

void Logger::printT(std::initializer_list<json::value> values, std::source_location where) {
    if (!enabled_) return;
    frameLine(where);
    for (const auto& v : values)
        for (const auto& text : dumpLines(v)) sink_(text);
    frameLine(where);
}

}  // namespace ost::frame
