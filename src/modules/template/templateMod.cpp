/*
 * Copies the player's role record out of the login data and shows the round trip of one action: a
 * delay, a request, then either success for the caller and the bus or a prompt. `init` refills the
 * record at creation and at each login, so `getNickName` answers from that copy and not from the
 * live record.
 */
#include "modules/template/templateMod.hpp"

#include "frame/client.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"

namespace ost::modules {

// Emptied first, so a login without RoleData or without an object under TbRole leaves an empty
// record, not the previous player's.
void TemplateMod::init() {
    TbRole_.clear();
    const auto role = mod<session::DataMod>().getTbData<json::value>("RoleData");
    const auto* record = role ? role->if_object() : nullptr;
    if (const auto* tb = record ? record->if_contains("TbRole") : nullptr; tb && tb->is_object())
        TbRole_ = tb->get_object();
}

// Empty when the record holds no NickName.
std::string TemplateMod::getNickName() const {
    std::string name;
    if (const auto* v = TbRole_.if_contains("NickName")) jsondetail::readString(*v, name);
    return name;
}

void TemplateMod::test10001(json::object arguments, Callback<const json::value&> callback) {
    (void)arguments;  // a real action puts its fields here
    // `count = 1` makes the timer fire once; the request is not sent before then.
    client().scheduler().timer(kDelayMs,
                               [this, callback] {
                                   mod<session::NetProtocol>().action(
                                       kTestAction, json::object{{"test", true}},
                                       session::AnswerCallback(
                                           [this, callback](const json::value& answer) {
                                               // Starts at -1 so that an answer without Stat is not
                                               // taken for success, which is 0.
                                               std::int64_t stat = -1;
                                               if (const auto* o = answer.if_object(); o && o->if_contains("Stat"))
                                                   jsondetail::readInteger(o->at("Stat"), stat);
                                               if (stat == 0) {
                                                   // The caller hears first, the listeners of the bus
                                                   // event after it.
                                                   callback(answer);
                                                   TemplateEvent e;
                                                   e.answer = answer;
                                                   client().events().dispatchEvent(kTestEvent, e);
                                                   return;
                                               }
                                               std::string info;
                                               if (const auto* o = answer.if_object(); o && o->if_contains("Info"))
                                                   jsondetail::readString(o->at("Info"), info);
                                               // The hook may be unset, so it is tested before the
                                               // call; `callback` does not run on this path.
                                               if (const auto& prompt = client().hooks().common.prompt) prompt(info);
                                           },
                                           owner()));
                               },
                               {.count = 1, .owner = owner()});
}

}  // namespace ost::modules
