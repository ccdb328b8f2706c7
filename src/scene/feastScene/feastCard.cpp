/*
 * Draws a feast invitation from the chat message's "Msg" object and answers a tap on it. Building
 * a card files its seat and state texts under the feast's id in a store kept by the client. A tap
 * asks the feast module about that feast, and the answer either marks the feast's cards as over or
 * rewrites their seat counts and opens the detail screen. Seat totals come from the configuration
 * table, while the seats taken come from the message at first and from the answer after a tap.
 */
#include "scene/feastScene/feastCard.hpp"

#include <map>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/registries/chatCards.hpp"
#include "gameUI/router/screenJump.hpp"
#include "modules/activities/feastMod.hpp"
#include "scene/feastScene/feastScene.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::feastScene {

using fields::num;
using modules::FeastMod;
using platform::Group;
using platform::Ref;
using toolkit::langFill;

namespace {

constexpr double kTextSize = 24;
// The three lines stand at 0, 34 and 68.
constexpr double kLine = 34;
constexpr double kWidth = 360;

/// The card's lines drawn, by feast, for a tap to bring them up to date; weak handles, so a closed chat leaves none.
struct FeastCardLines {
    // A multimap, because one feast can have several cards drawn at once and a tap must reach them
    // all.
    std::multimap<std::string, Ref<platform::Text>> seats, states;
};

std::string text(std::string_view key) { return toolkit::langText(key); }
FeastMod& feast() { return frame::mod<FeastMod>(); }

// A card without a "Msg" object yields a shared empty one, so callers need no null check.
// Otherwise the reference points into the card's own value and lives no longer than it.
const json::object& msgOf(const json::value& card) {
    static const json::object kEmpty;
    const auto* o = card.if_object();
    const auto* m = o ? o->if_contains("Msg") : nullptr;
    return m && m->is_object() ? m->get_object() : kEmpty;
}

/// The seat totals of a type: (free seats, honoured and ordinary seats).
std::pair<std::int64_t, std::int64_t> totalsOf(std::int64_t type) {
    std::int64_t free = 0, common = 0;
    for (const auto& r : frame::mod<session::DataMod>().getTcData<modules::DinnerSeatRow>("TcDinnerRefactorSeatCfg")) {
        if (r.DinnerType != type) continue;
        // Both ends of the range count: seats 3 to 6 give 6 - 3 + 1 = 4.
        const std::int64_t n = r.EndIndex - r.StartIndex + 1;
        // Rows of a type whose seat type is none of 1, 2 and 3 enter neither total.
        if (r.SeatType == 3) free += n;
        if (r.SeatType == 1 || r.SeatType == 2) common += n;
    }
    return {free, common};
}

std::string seatsText(std::int64_t type, std::int64_t freeTaken, std::int64_t commonTaken) {
    const auto [free, common] = totalsOf(type);
    std::string out = langFill("FeastScene_Card_Common", {{"num", commonTaken}, {"max", common}});
    // Only feasts of type 2 show free seats; for the others the free count is dropped.
    if (type == 2) out += "  " + langFill("FeastScene_Card_Free", {{"num", freeTaken}, {"max", free}});
    return out;
}

// The comparison is strict, so a feast whose end equals the present second still counts as
// running.
bool over(const json::object& m) {
    return feast().getFeastEndTime(num(m, "Time"), num(m, "DinnerType")) < frame::mod<session::DataMod>().getNowTime();
}

// The id as text is the key of both stores, so build and open must both take it from here for a
// tap to find its cards.
std::string idOf(const json::object& m) { return fields::textOf(m, "DinnerId"); }

// The state is judged once, as the card is drawn; time passing does not change it, only a tap's
// answer does.
Ref<Group> build(Group& parent, const modules::social::ChatMsg& msg) {
    const auto& m = msgOf(msg.ext);
    const std::int64_t type = num(m, "DinnerType");
    const auto* cfg = feast().getFeastByType(type);
    auto group = platform::create<Group>(platform::Parent(parent));
    auto line = [&](const std::string& s, double y) {
        auto t = toolkit::common::newText(
            {.parent = platform::Parent(*group), .text = s, .size = kTextSize, .width = kWidth});
        // Texts are turned back as they are made under a mirrored host, their anchor with them.
        if (t) t->anchorX = frame::reverseUI::getIsReverse() ? 1 : 0, t->anchorY = 0, t->y = y;
        return t;
    };
    // A type missing from the configuration gives an empty name instead of a null access.
    line(langFill("FeastScene_Card_Title", {{"type", cfg ? cfg->Name : std::string()}}), 0);
    auto seats = line(seatsText(type, num(m, "FreeSeat"), num(m, "CommonSeat")), kLine);
    auto state = line(text(over(m) ? "FeastScene_Card_Over" : "FeastScene_Card_Join"), 2 * kLine);
    auto& lines = toolkit::ui().client().lasting<FeastCardLines>();
    lines.seats.emplace(idOf(m), seats);
    lines.states.emplace(idOf(m), state);
    // The colour goes on last, when the group already holds its three lines.
    if (over(m)) toolkit::common::setFillColor(*group);
    return group;
}

// Greys the state line alone, unlike build, which colours the whole group. Texts that no longer
// exist give a null handle and are skipped.
void markOver(const std::string& id) {
    auto& lines = toolkit::ui().client().lasting<FeastCardLines>();
    auto [from, to] = lines.states.equal_range(id);
    for (auto it = from; it != to; ++it)
        if (auto* t = it->second.get()) {
            t->setText(text("FeastScene_Card_Over"));
            toolkit::common::setFillColor(*t);
        }
}

// The type must be the one the card was built with, as it picks the totals and decides whether
// free seats are shown.
void updateSeats(const std::string& id, std::int64_t type, const json::value& answer) {
    const auto [free, common] = FeastMod::getSeatTypNum(answer);
    auto& lines = toolkit::ui().client().lasting<FeastCardLines>();
    auto [from, to] = lines.seats.equal_range(id);
    for (auto it = from; it != to; ++it)
        if (auto* t = it->second.get()) t->setText(seatsText(type, free, common));
}

void open(const modules::social::ChatMsg& msg, const Ref<Group>&) {
    // The host's own card does nothing for the host.
    const bool own = msg.Rid == frame::mod<session::RoleMod>().getRid();
    // A locked feast system ends the tap silently, before any request is sent.
    if (own || !frame::mod<session::RoleMod>().unlockRule(FeastMod::kSystemId).first) return;
    const auto& m = msgOf(msg.ext);
    // Id and type are copied out for the callback, which may run when the message is gone.
    const std::string id = idOf(m);
    const std::int64_t type = num(m, "DinnerType");
    // The request carries the id as the message's raw value, or null when absent; its text form
    // serves only to find the cards.
    feast().action12457(m.contains("DinnerId") ? m.at("DinnerId") : json::value(nullptr),
                        {[id, type](const json::value& a) {
                             // Status 2 means the feast is over: the cards are marked, the player
                             // is told, and the detail screen stays closed.
                             if (a.is_object() && num(a.get_object(), "Status") == 2) {
                                 markOver(id);
                                 toolkit::common::prompt(text("ChatScene_ChatDialog_Txt_Msg15_Tip9"));
                                 return;
                             }
                             updateSeats(id, type, a);
                             gameUI::openScreen({.name = kDetailName, .mode = gameUI::ScreenMode::ModalOverlay});
                         },
                         feast().owner()});
}

}  // namespace

// One kind ties both callbacks together: build draws the card and open handles its tap.
void defineFeastCard(frame::FeatureRegistry& registry) {
    registry.get<gameUI::ChatCards>().add(kCardKind, {.build = build, .open = open});
}

}  // namespace ost::scene::feastScene
