/*
 * Prepares texts for the error log. getStackTrace shortens a trace that contains a marker word,
 * and createLog writes a JSON value as indented lines through Dump. Dump sends every line through
 * line(), which both calls the printer and collects the text, so the printed and the returned dump
 * agree.
 */
#include "frame/tools/errorLog.hpp"

#include "base/numbers.hpp"

namespace ost::frame {

namespace {

constexpr std::size_t kPatchedTraceLength = 100;
constexpr std::string_view kPatchedMark = "isHotUpdate";

}  // namespace

std::string getStackTrace(std::string_view trace) {
    if (trace.find(kPatchedMark) == std::string_view::npos) return std::string(trace);
    // substr stops at the end of a shorter trace, so no length check is needed.
    return std::string(trace.substr(0, kPatchedTraceLength));
}

namespace {
class Dump {
public:
    explicit Dump(const std::function<void(std::string_view)>& printer) : printer_(printer) {}
    void line(std::string text) {
        if (printer_) printer_(text);
        // The break goes in front of a line, so the printer gets lines without it and the
        // collected text has no trailing one from here.
        if (!out_.empty()) out_ += "\n";
        out_ += text;
    }
    static std::string plain(const json::value& v) {
        if (const auto* s = v.if_string()) return "\"" + std::string(*s) + "\"";
        if (v.is_bool()) return v.get_bool() ? "true" : "false";
        if (v.is_number()) return formatNumber(fromJson<double>(v));
        return {};
    }
    // Calls itself for nested tables, one depth further in, at four spaces a level. {"a":[1]}
    // writes `["a"] = `, then "{", `[1] = 1,` and "},". List positions are written from 1.
    void fields(const json::value& table, int depth) {
        const std::string indent(std::size_t(4 * depth), ' ');
        auto field = [&](const std::string& key, const json::value& v) {
            if (v.is_object() || v.is_array()) {
                line(indent + key + " = ");
                line(indent + "{");
                fields(v, depth + 1);
                line(indent + "},");
            } else if (v.is_null()) {
                // plain() has no form for null and would return an empty text, so null gets its
                // own line.
                line(indent + key + " = unknown -- not support value type null,");
            } else {
                line(indent + key + " = " + plain(v) + ",");
            }
        };
        if (const auto* object = table.if_object())
            for (const auto& kv : *object) field("[\"" + std::string(kv.key()) + "\"]", kv.value());
        else if (const auto* list = table.if_array())
            for (std::size_t i = 0; i < list->size(); ++i) field("[" + std::to_string(i + 1) + "]", (*list)[i]);
    }
    std::string take() { return std::move(out_); }

private:
    // Held by reference, so the printer must live as long as the dump; createLog keeps both within
    // one call. An empty function is allowed and is skipped in line().
    const std::function<void(std::string_view)>& printer_;
    std::string out_;
};
}  // namespace

std::string createLog(std::optional<std::string_view> title, const json::value& value,
                      const std::function<void(std::string_view)>& printer) {
    Dump dump(printer);
    if (title) dump.line(std::string(*title));
    if (value.is_object() || value.is_array()) {
        dump.line("{");
        dump.fields(value, 1);
        dump.line("}");
    } else if (value.is_null()) {
        dump.line("null");
    } else {
        dump.line(Dump::plain(value));
    }
    // The closing line appears just with a title and carries its own line break, so such a dump
    // ends in a newline.
    if (title) dump.line("打印结束]]\n");
    return dump.take();
}

}  // namespace ost::frame
