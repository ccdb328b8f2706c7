/*
 * Looks records up in JSON tables and unpacks fields that hold JSON as text. GetLocalDataFunc
 * reads and parses a file, then either returns it whole or passes it to GetTableDataFunc.
 * jsonDecode and decodeField call each other to walk down a table, changing it in place.
 */
#include "frame/tools/jsonTables.hpp"

#include "frame/utils/fileUtils.hpp"

namespace ost::frame {

namespace {
// A record that is not an object, or lacks the field, counts as no match. Types matter in the
// comparison: the text "5" does not equal the number 5.
bool fieldEquals(const json::value& record, std::string_view field, const json::value& value) {
    const auto* object = record.if_object();
    const auto* got = object ? object->if_contains(field) : nullptr;
    return got && *got == value;
}
}  // namespace

std::optional<json::value> GetTableDataFunc(const json::value* table, std::string_view field, const json::value* value,
                                            std::optional<std::string_view> resultField) {
    if (!table || field.empty() || !value) return std::nullopt;
    auto answer = [&](const json::value& record, json::value key) -> std::optional<json::value> {
        if (!resultField) return key;
        // as_object cannot fail here, because fieldEquals has already found a field in this
        // record. When the matching record lacks `resultField` the answer is nothing, and later
        // records are not tried.
        const auto* found = record.as_object().if_contains(*resultField);
        return found ? std::optional<json::value>(*found) : std::nullopt;
    };
    if (const auto* list = table->if_array()) {
        // The index is raised by 1 for the key, so a match in the first element answers 1.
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
    // With the error code, malformed text is reported through `ec` instead of an exception and
    // ends as an empty result.
    auto decoded = json::parse(*text, ec);
    if (ec) return std::nullopt;
    // The look-up needs the three arguments together; with a field and value but no `resultField`,
    // the whole document comes back, not a key.
    if (field && value && resultField) return GetTableDataFunc(&decoded, *field, value, resultField);
    return decoded;
}

namespace {
bool bracketed(std::string_view s) {
    // The length test keeps a lone "[" from counting as its own closing partner, and the two ends
    // must be of the same kind.
    return s.size() >= 2 && ((s.front() == '[' && s.back() == ']') || (s.front() == '{' && s.back() == '}'));
}
void decodeField(json::value& field) {
    if (auto* text = field.if_string()) {
        if (!bracketed(*text)) return;
        if (*text == "[]") {
            field = json::array();
        } else if (*text == "{}") {
            field = json::object();
        } else {
            boost::system::error_code ec;
            // Decoded into a separate value first, because `text` lies inside `field`: the source
            // must stay intact until parsing has ended, and it has to survive a failure.
            auto decoded = json::parse(*text, ec);
            if (!ec) field = std::move(decoded);  // a text that only looks like JSON ("[New] feast [x2]") stays
        }
    } else {
        // Nested tables are walked further; numbers, booleans and null pass through jsonDecode
        // unchanged.
        jsonDecode(field);
    }
}
}  // namespace

// Works on the fields of `table`, so a bracketed text passed as the top value itself is not
// decoded. The result refers to the same table, not to a copy.
json::value& jsonDecode(json::value& table) {
    if (auto* object = table.if_object())
        for (auto& kv : *object) decodeField(kv.value());
    else if (auto* list = table.if_array())
        for (auto& element : *list) decodeField(element);
    return table;
}

}  // namespace ost::frame
