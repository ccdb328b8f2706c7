/*
 * Sends the palace worship's requests and hands each answer to the caller's callback, keeping
 * nothing in the module. Each call therefore asks the server anew, and the calls need no order
 * among themselves. An answer of an unexpected shape still reaches the callback, as null or as
 * default values where a part of it is picked out.
 */
#include "modules/social/worshipMod.hpp"

#include "frame/client.hpp"
#include "session/net/netProtocol.hpp"

namespace ost::modules::social {

void WorshipMod::worship(Callback<> done) {
    mod<session::NetProtocol>().action(10003, json::object{},
                                       session::AnswerCallback([done](const json::value&) { done(); }, owner()));
}

void WorshipMod::getWorshipInfo(Callback<const json::value&> done) {
    mod<session::NetProtocol>().action(10016, json::object{},
                                       session::AnswerCallback(
                                           [done](const json::value& answer) {
                                               const auto* o = answer.if_object();
                                               // The pointer stays null both for an answer that is
                                               // no object and for one without the key, so a single
                                               // test below covers the two cases.
                                               const auto* fashions = o ? o->if_contains("fashionDict") : nullptr;
                                               done(fashions ? *fashions : json::value());
                                           },
                                           owner()));
}

void WorshipMod::action11003(json::value id, const std::string& roleId, Callback<const WorshipCard&> done) {
    mod<session::NetProtocol>().action(11003, json::object{{"QueryId", roleId}},
                                       session::AnswerCallback(
                                           [id = std::move(id), done](const json::value& answer) {
                                               // The id is not sent; it travels in the callback and
                                               // comes back unchanged, so a caller with several
                                               // requests under way can tell the cards apart.
                                               WorshipCard card{.id = id};
                                               if (const auto* o = answer.if_object()) {
                                                   // Copied whole, so the card outlives the answer and
                                                   // also offers fields that have no member of their
                                                   // own.
                                                   card.fields = *o;
                                                   // A missing key leaves the attribute at the 0 it
                                                   // starts with.
                                                   const auto read = [o](const char* key, std::int64_t& out) {
                                                       if (const auto* v = o->if_contains(key))
                                                           jsondetail::readInteger(*v, out);
                                                   };
                                                   read("Force", card.Force);
                                                   read("Intelligence", card.Intelligence);
                                                   read("Politics", card.Politics);
                                                   read("Charm", card.Charm);
                                               }
                                               done(card);
                                           },
                                           owner()));
}

void WorshipMod::getPrincessList(Callback<const json::value&> done) {
    mod<session::NetProtocol>().action(
        10017, json::object{}, session::AnswerCallback([done](const json::value& answer) { done(answer); }, owner()));
}

}  // namespace ost::modules::social
