/*
 * Turns the server's JSON into chat messages and records, accepting nested parts either as objects
 * or as JSON text. A record's MsgData goes through the same message reader as a message that
 * arrives alone, so both end up decoded alike.
 */
#include "modules/social/chatRecords.hpp"

namespace ost::modules::social {

namespace {

/// A value that may be an object or the JSON text of one.
json::value decodedValue(const json::value& v) {
    if (const auto* s = v.if_string()) {
        // Text that does not parse, or parses to something other than an object, is kept unchanged
        // rather than dropped.
        if (auto parsed = parseJson(std::string_view(*s)); parsed && parsed->is_object()) return *parsed;
    }
    return v;
}

}  // namespace

std::int64_t ChatMsg::kind() const {
    std::int64_t type = 0;
    if (const auto* t = extField("Type")) jsondetail::readInteger(*t, type);
    return type;
}

const json::value* ChatMsg::extField(std::string_view key) const {
    const auto* obj = ext.if_object();
    return obj ? obj->if_contains(key) : nullptr;
}

ChatMsg readChatMsg(const json::value& v) {
    auto msg = fromJson<ChatMsg>(decodedValue(v));
    // The body is decoded first, and its nested fields may be JSON text again. Later code tests
    // these three with if_object, so text left here would count as absent.
    msg.ext = decodedValue(msg.ext);
    msg.AllianceRecord = decodedValue(msg.AllianceRecord);
    msg.TeamRecord = decodedValue(msg.TeamRecord);
    return msg;
}

ChatRecord readChatRecord(const json::value& v) {
    ChatRecord out;
    const auto* obj = v.if_object();
    if (!obj) return out;
    if (const auto* t = obj->if_contains("MsgType")) {
        std::int64_t type = 0;
        // An unreadable value leaves the field empty, the same as a missing one.
        if (jsondetail::readInteger(*t, type)) out.MsgType = type;
    }
    if (const auto* c = obj->if_contains("Channel")) {
        std::string channel;
        if (jsondetail::readString(*c, channel)) out.Channel = channel;
    }
    if (const auto* m = obj->if_contains("MsgData")) out.MsgData = readChatMsg(*m);
    return out;
}

std::string_view shieldKeyOfChannel(std::string_view channel) {
    if (channel == "c") return "Common";
    if (channel == "a") return "Alliance";
    if (channel == "g") return "Global";
    if (channel == "w") return "CrossWar";
    return "";
}

}  // namespace ost::modules::social
