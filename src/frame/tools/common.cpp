/*
 * Gathers the helpers that screens and modules share. The name check and the generator belong to
 * the session's module, since they need the client's texts, tables and hooks or a state that lasts
 * between calls; the rest are free functions that work on their arguments, the system clock or the
 * host. The table look-up also serves the file look-up, which parses a document and passes it on.
 * JSON decoding and the log dump both walk nested values recursively.
 */
#include "frame/tools/common.hpp"

#include <sys/utsname.h>

#include <chrono>
#include <cmath>

#include "base/crypto.hpp"
#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "frame/configs.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/translate.hpp"
#include "frame/utils/stringUtils.hpp"

namespace ost::frame {

namespace {

// Serves both for kinds outside the table below and for a known kind whose constant is absent.
constexpr std::int64_t kOtherKindLongest = 21;
constexpr std::size_t kMostBlanks = 5;
constexpr std::size_t kPatchedTraceLength = 100;
constexpr std::string_view kPatchedMark = "isHotUpdate";

struct KindKeys {
    std::string_view longest, shortest;
};
// Indexed by the name kind, so the rows must keep the order of `NameKind`.
constexpr KindKeys kKindKeys[] = {
    {"MaxNicknameLength", "MinNicknameLength"},
    {"MaxChildrenNicknameLength", "MinChildrenNicknameLength"},
    {"MaxAllianceNameLength", "MinAllianceNameLength"},
};

bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::int64_t envNumber(ConfigTables& tables, std::string_view key, std::int64_t fallback) {
    const auto* value = tables.envCfg(key);
    return value ? fromJson<std::int64_t>(*value) : fallback;
}

}  // namespace

// Gives the longest length first, then the shortest. A kind outside the key table, negative ones
// included, gets 21 and 0 without reading the constants.
std::pair<std::int64_t, std::int64_t> Common::lengthLimits(int kind) {
    if (kind < 0 || kind >= int(std::size(kKindKeys))) return {kOtherKindLongest, 0};
    auto& tables = mod<ConfigTables>();
    const auto& keys = kKindKeys[kind];
    return {envNumber(tables, keys.longest, kOtherKindLongest), envNumber(tables, keys.shortest, 0)};
}

NicknameCheck Common::fail(std::string message, bool silent) {
    // The hook is optional, and it must get the message before the return moves it away.
    if (!silent && client().hooks().common.prompt) client().hooks().common.prompt(message);
    return {false, std::move(message)};
}

// Runs the rules in a fixed order and stops at the first that fails, so a name that breaks several
// gets one message and at most one toast. From the trimming on, every rule judges the trimmed
// text.
NicknameCheck Common::checkNickname(std::optional<std::string_view> name, int kind, bool silent, bool checkSame) {
    const auto [longest, shortest] = lengthLimits(kind);
    const auto& texts = client().dictionaries();
    const auto text = [&](std::string_view key) { return std::string(texts.langFile(key)); };
    // Must precede the blank test, because `all_of` is true for an empty range and would choose
    // the wrong message.
    if (!name || name->empty()) return fail(text("Tools_Common_Prompt_NoEmpty"), silent);
    if (std::ranges::all_of(*name, [](char c) { return c == ' '; }))
        return fail(text("Tools_Common_Prompt_NoSpace"), silent);
    const auto trimmed = stringUtils::removeHeadAndTailSpace(*name);
    // Five blanks pass and a sixth fails; only the plain space counts here, while the next rule
    // also sees tabs and line breaks.
    if (std::size_t(std::ranges::count(trimmed, ' ')) > kMostBlanks)
        return fail(text("Tools_Common_Prompt_SpaceToMore"), silent);
    // Starting at 1 keeps `i - 1` in range, and an empty or one-character text skips the loop.
    for (std::size_t i = 1; i < trimmed.size(); ++i)
        if (isWhite(trimmed[i - 1]) && isWhite(trimmed[i]))
            return fail(text("Tools_Common_Prompt_SpaceContinuous"), silent);
    // Made signed to compare with the signed limits. Both limits are inclusive: a width equal to
    // either one passes.
    const auto width = std::int64_t(stringUtils::wlen(trimmed));
    const auto lang = client().langCode();
    if (width > longest)
        return fail(sharpReplace(text("Tools_Common_Prompt_Length"), TextArg(longest), lang, &client().log()), silent);
    if (width < shortest)
        return fail(
            sharpReplace(text("Tools_Common_Prompt_Not_Enough_Length"), TextArg(shortest), lang, &client().log()),
            silent);
    // The comparison with the current name applies to role names alone, and only when the caller
    // asks for it and the hook is set.
    const auto& nickName = client().hooks().common.nickName;
    if (kind == kRoleName && checkSame && nickName && trimmed == nickName())
        return fail(text("KnapsackScence_changeNameCardDialog_NoChangePrompt"), silent);
    if (stringUtils::isHaveIllegalChar(trimmed) || stringUtils::isSpecialCharacters(trimmed))
        return fail(text("Tools_Common_Prompt_Illegal"), silent);
    return {true, {}};
}

std::int64_t Common::lcRandom(std::optional<std::int64_t> n) {
    // The remainder keeps the state below 2^32 from a non-negative state, so the next product fits
    // in 64 bits. From state 1 the next is 1015568748, and with n = 10 the answer is 8 + 1 = 9.
    lcState_ = (lcState_ * 1664525 + 1013904223) % 4294967296;
    if (!n || *n <= 0) return lcState_;
    return lcState_ % *n + 1;
}

void Common::downloadItemPic(std::string url, std::string fileName, Callback<> onFail, Callback<> onDone) {
    client().reLib().download(std::move(url), std::move(fileName), std::move(onFail), std::move(onDone));
}

std::string deviceOS() {
    utsname host{};
    if (uname(&host) != 0) return "linux";
    std::string name = host.sysname;
    // `tolower` is undefined for negative values, hence the unsigned parameter.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

bool isIphoneOS() { return deviceOS() == "ios"; }

// The match is exact and case-sensitive: "iPad" is known, "ipad" is not.
std::optional<std::string> deviceType(std::string_view model) {
    for (auto known : kKnownDeviceTypes)
        if (model == known) return std::string(known);
    return std::nullopt;
}

bool probability(std::optional<double> percent, std::mt19937_64& random) {
    // Rounds to hundredths of a percent, so 0.004 becomes 0 and can't win, as the smallest draw is
    // 1. At 100 or more the function returns without advancing the generator.
    const double p = std::round(percent.value_or(0) * 100);
    if (p >= 10000) return true;
    return double(std::uniform_int_distribution<int>(1, 10000)(random)) <= p;
}

namespace {
// A record that is not an object, or lacks the field, simply doesn't match. Equality respects the
// JSON kind: the integer 1 does not equal the double 1.0.
bool fieldEquals(const json::value& record, std::string_view field, const json::value& value) {
    const auto* object = record.if_object();
    const auto* got = object ? object->if_contains(field) : nullptr;
    return got && *got == value;
}
}  // namespace

std::optional<json::value> GetTableDataFunc(const json::value* table, std::string_view field, const json::value* value,
                                            std::optional<std::string_view> resultField) {
    if (!table || field.empty() || !value) return std::nullopt;
    // `as_object` can't throw here, because `fieldEquals` has already found the record to be an
    // object. A match without the result field ends the search with nothing; later records are not
    // tried.
    auto answer = [&](const json::value& record, json::value key) -> std::optional<json::value> {
        if (!resultField) return key;
        const auto* found = record.as_object().if_contains(*resultField);
        return found ? std::optional<json::value>(*found) : std::nullopt;
    };
    if (const auto* list = table->if_array()) {
        // The index is raised by one for the key: a match at index 2 answers 3.
        for (std::size_t i = 0; i < list->size(); ++i)
            if (fieldEquals((*list)[i], field, *value)) return answer((*list)[i], json::value(std::int64_t(i) + 1));
    } else if (const auto* object = table->if_object()) {
        for (const auto& kv : *object)
            if (fieldEquals(kv.value(), field, *value)) return answer(kv.value(), json::value(kv.key()));
    }
    return std::nullopt;
}

std::optional<json::value> GetLocalDataFunc(const FileUtils& files, std::optional<std::string_view> fileName,
                                            std::optional<std::string_view> field, const json::value* value,
                                            std::optional<std::string_view> resultField) {
    if (!fileName) return std::nullopt;
    const auto text = files.readFile(*fileName);
    if (!text) return std::nullopt;
    boost::system::error_code ec;
    // With an error code, malformed text is reported through `ec` instead of an exception.
    auto decoded = json::parse(*text, ec);
    if (ec) return std::nullopt;
    if (field && value && resultField) return GetTableDataFunc(&decoded, *field, value, resultField);
    return decoded;
}

namespace {
// The size test comes first because `front` and `back` need a non-empty text.
bool bracketed(std::string_view s) {
    return s.size() >= 2 && ((s.front() == '[' && s.back() == ']') || (s.front() == '{' && s.back() == '}'));
}
// Decodes a text or hands a nested value back to `jsonDecode`. A decoded result is left alone: the
// text {"a":"[1]"} becomes an object whose "a" is still the text "[1]".
void decodeField(json::value& field) {
    if (auto* text = field.if_string()) {
        if (!bracketed(*text)) return;
        if (*text == "[]") {
            field = json::array();
        } else if (*text == "{}") {
            field = json::object();
        } else {
            boost::system::error_code ec;
            // Parsed into a separate value, since `text` points into `field` and dies once `field`
            // is assigned.
            auto decoded = json::parse(*text, ec);
            if (!ec) field = std::move(decoded);  // a text that only looks like JSON ("[New] feast [x2]") stays
        }
    } else {
        jsonDecode(field);
    }
}
}  // namespace

// A root that is neither object nor list, even a bracketed text, comes back unchanged.
json::value& jsonDecode(json::value& table) {
    if (auto* object = table.if_object())
        for (auto& kv : *object) decodeField(kv.value());
    else if (auto* list = table.if_array())
        for (auto& element : *list) decodeField(element);
    return table;
}

// For a window from 100 to 200, 50 gives {1, 50}, 150 gives {2, 0} and 250 gives {3, 86250}. The
// last number turns negative once more than a day has passed since the start.
std::pair<int, std::int64_t> isInActivity(std::int64_t tStart, std::int64_t tEnd, std::int64_t now) {
    if (tStart <= now && now < tEnd) return {2, 0};
    if (now < tStart && now < tEnd) return {1, tStart - now};
    if (tStart <= now && tEnd <= now) return {3, 86400 - (now - tStart)};
    // Reached only when the window ends before it starts and `now` lies between, such as 150 for
    // 200 to 100.
    return {1, 0};
}

std::string str2base64(std::string_view text) { return crypto::base64Encode(text); }

std::string getStackTrace(std::string_view trace) {
    if (trace.find(kPatchedMark) == std::string_view::npos) return std::string(trace);
    // `substr` stops at the end of the text, so a shorter trace comes back whole.
    return std::string(trace.substr(0, kPatchedTraceLength));
}

double getMsec() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

namespace {
// Collects the dump while passing each line to the printer. It keeps a reference to the printer,
// which must therefore outlive it.
class Dump {
public:
    explicit Dump(const std::function<void(std::string_view)>& printer) : printer_(printer) {}
    void line(std::string text) {
        if (printer_) printer_(text);
        // The break goes before a line, not after it, so the text doesn't end in one; an empty
        // title adds no blank line.
        if (!out_.empty()) out_ += "\n";
        out_ += text;
    }
    // Texts are quoted but not escaped. Null and containers would give an empty string, so the
    // callers handle them first.
    static std::string plain(const json::value& v) {
        if (const auto* s = v.if_string()) return "\"" + std::string(*s) + "\"";
        if (v.is_bool()) return v.get_bool() ? "true" : "false";
        if (v.is_number()) return formatNumber(fromJson<double>(v));
        return {};
    }
    // Each level indents by four blanks. For {"a":[true]} the list prints its key line, its braces
    // and, one level deeper, "[1] = true,", with positions counted from 1.
    void fields(const json::value& table, int depth) {
        const std::string indent(std::size_t(4 * depth), ' ');
        auto field = [&](const std::string& key, const json::value& v) {
            if (v.is_object() || v.is_array()) {
                line(indent + key + " = ");
                line(indent + "{");
                fields(v, depth + 1);
                line(indent + "},");
            } else if (v.is_null()) {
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
    // Moves the text out, so it must be the last call on the dump.
    std::string take() { return std::move(out_); }

private:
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
    // The closing line appears only with a title and brings its own line break.
    if (title) dump.line("打印结束]]\n");
    return dump.take();
}

}  // namespace ost::frame
