// The server actions on items: use, compose, rename card, redeem code, dresses, titles and frames.
#include <algorithm>

#include "frame/client.hpp"
#include "modules/economy/economyHooks.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

// Filled by position from action10391. The four members share one type, so changing their order
// would send values under the wrong names without a compile error.
struct UseRequest {
    std::int64_t Rid = 0;
    std::int64_t ItemType = 0;
    std::int64_t ItemId = 0;
    std::int64_t UseNum = 0;
};
JSON_FIELDS(UseRequest, Rid, ItemType, ItemId, UseNum)

struct UseOnRequest {
    // Also filled by position, in the order of action10302's parameters.
    std::int64_t UseId = 0;
    std::int64_t ItemId = 0;
    std::int64_t UseNum = 0;
};
JSON_FIELDS(UseOnRequest, UseId, ItemId, UseNum)

struct NameRequest {
    std::string Name;
};
JSON_FIELDS(NameRequest, Name)

struct NameAnswer {
    // Optional because its presence is the signal: when it is there the name was turned down, and
    // when it is absent the rename went through.
    std::optional<std::vector<std::string>> SensitiveWord;
};
JSON_FIELDS(NameAnswer, SensitiveWord)

struct RedeemRequest {
    std::string RedeemCode;
};
JSON_FIELDS(RedeemRequest, RedeemCode)

struct ItemRequest {
    std::int64_t ItemId = 0;
};
JSON_FIELDS(ItemRequest, ItemId)

struct ManifestoRequest {
    std::int64_t ItemId = 0;
    std::string Manifesto;
};
JSON_FIELDS(ManifestoRequest, ItemId, Manifesto)

// Books whose use shows two attribute gains, and wife items of the first kind.
bool attributeBook(std::int64_t id) { return id >= 113 && id <= 115; }
bool firstWifeKind(std::int64_t id) { return id == 1105 || id == 1106; }

}  // namespace

void ItemMod::toast(const std::string& key) const {
    // Without a registered prompt hook the message is dropped silently, so no action depends on it
    // being shown.
    if (const auto& prompt = session::sessionHooks(client()).promptKey) prompt(key);
}

void ItemMod::action10391(std::int64_t itemType, std::int64_t itemId, std::int64_t useNum,
                          Callback<const json::value&> done) {
    // The caller gives no role id; it is taken from the role module at the moment of sending.
    const UseRequest request{mod<session::RoleMod>().getRid(), itemType, itemId, useNum};
    mod<session::NetProtocol>().action<json::value>(10391, request, std::move(done));
}

// Passes the caller's JSON on unchanged, so the caller must build the fields the server expects.
// Nothing is stored here; the answer goes straight to the callback.
void ItemMod::action10301(const json::value& request, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(10301, request, std::move(done));
}

void ItemMod::action10303(const json::value& request, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(10303, request, std::move(done));
}

// Wraps the raw answer with what the result view needs: computed attribute gains for the books 113
// to 115, and gains summed by beauty for items of the wife-use type. For other items the answer
// and the item id are passed on without extra gains.
void ItemMod::action10302(std::int64_t useId, std::int64_t itemId, std::int64_t useNum,
                          Callback<const ItemUseAnswer&> done) {
    mod<session::NetProtocol>().action<json::value>(
        10302, UseOnRequest{useId, itemId, useNum},
        {[this, itemId, useNum, done](const json::value& answer) {
             ItemUseAnswer out{.answer = answer, .useItemId = itemId};
             // May be null for an unconfigured item. The steps below allow for that: the book
             // gains become 0 and the wife-use part is skipped.
             const ItemCfg* cfg = getItemCfg(itemId);
             if (attributeBook(itemId)) {
                 // The gain is worked out here, not read from the answer. A book with AddNum 5
                 // used 3 times gives 15, listed once for item 11 and once for item 12.
                 const std::int64_t x = (cfg ? cfg->AddNum : 0) * useNum;
                 out.tempAddItem = {{.ItemId = 11, .Num = x}, {.ItemId = 12, .Num = x}};
             }
             if (cfg && cfg->Type1 == itemKind::kWifeUse) {
                 out.AddType = firstWifeKind(itemId) ? 1 : 2;
                 // The gains are read when the answer is handled, not when the request is sent, so
                 // they have to be collected by then. Entries without an Id belong to no beauty
                 // and are passed over.
                 for (const auto& gain : getTempItemData()) {
                     if (!gain.Id) continue;
                     auto it = std::find_if(out.tBeautyAdd.begin(), out.tBeautyAdd.end(),
                                            [&](const auto& b) { return b.BeautyId == *gain.Id; });
                     if (it == out.tBeautyAdd.end()) {
                         out.tBeautyAdd.push_back({*gain.Id, gain.Num, false});
                     } else {
                         // A second gain for the same beauty is added to her entry and marks it.
                         // Gains of 10 and 5 for one Id end as a single entry with increaseExp 15
                         // and MiracleTrigger true; a lone gain of 10 leaves the mark false.
                         it->increaseExp += gain.Num;
                         it->MiracleTrigger = true;
                     }
                 }
             }
             done(out);
         },
         owner()});
}

void ItemMod::action10012(const std::string& name, Callback<> done) {
    mod<session::NetProtocol>().action<NameAnswer>(10012, NameRequest{name},
                                                   {[this, name, done](const NameAnswer& answer) {
                                                        // The check is for the list being present, so even
                                                        // an empty one counts as a refusal. The nickname
                                                        // then stays as it was and done is never called, so
                                                        // a caller must not wait for it to unlock its view.
                                                        if (answer.SensitiveWord) {
                                                            const auto* hooks = client().provided<EconomyHooks>();
                                                            if (hooks && hooks->promptSensitiveWord)
                                                                hooks->promptSensitiveWord(*answer.SensitiveWord);
                                                            return;
                                                        }
                                                        toast("Modules_ItemMod_Prompt_RenamedSuccessfully");
                                                        // The answer does not bring the name back, so the
                                                        // requested one, captured by the callback, is
                                                        // stored. This precedes done, which can already read
                                                        // the new nickname.
                                                        mod<session::RoleMod>().setNickName(name);
                                                        done();
                                                    },
                                                    owner()});
}

void ItemMod::action13001(const std::string& redeemCode, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(13001, RedeemRequest{redeemCode}, std::move(done));
}

// Shared by putting on and taking off clothes, and called from their answer callbacks, so a
// refused change neither resets the figure nor sends the event.
void ItemMod::afterDressChange() {
    mod<session::RoleMod>().setRoleBase("Figure", 0);
    session::RoleFieldEvent e;
    e.field = "Lv";
    client().events().dispatchEvent("upDateInfo", e);
}

void ItemMod::action10304(std::int64_t itemId, Callback<const json::value&> done) {
    lastFashion_ = showFashionId(&dresses_);  // the clothes shown before this change, even if it is refused
    mod<session::NetProtocol>().action<json::value>(10304, ItemRequest{itemId},
                                                    {[this, itemId, done](const json::value& answer) {
                                                         afterDressChange();
                                                         // Replaces the whole list: one set of clothes is
                                                         // worn at a time, and whatever was worn before drops
                                                         // out without a separate action.
                                                         dresses_ = {{itemId}};
                                                         done(answer);
                                                     },
                                                     owner()});
}

void ItemMod::action10306(std::int64_t itemId, Callback<const json::value&> done) {
    // Has to be read before the request goes out, because the answer callback removes the entry
    // from dresses_.
    lastFashion_ = showFashionId(&dresses_);
    mod<session::NetProtocol>().action<json::value>(
        10306, ItemRequest{itemId},
        {[this, itemId, done](const json::value& answer) {
             afterDressChange();
             // Only entries with this id are removed. If it is not being worn, the list stays as
             // it is and done still runs.
             std::erase_if(dresses_, [itemId](const DressEntry& d) { return d.ItemId == itemId; });
             done(answer);
         },
         owner()});
}

void ItemMod::action10305(std::int64_t itemId, const std::string& manifesto, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(10305, ManifestoRequest{itemId, manifesto},
                                                    {[this, itemId, manifesto, done](const json::value& answer) {
                                                         // Keyed by the id in decimal text, so a lookup must
                                                         // convert the id in the same way. The text stored is
                                                         // the one sent, not one read from the answer.
                                                         manifesto_[std::to_string(itemId)] = manifesto;
                                                         done(answer);
                                                     },
                                                     owner()});
}

// Sends no request and ignores the id; calling it just shows the message.
void ItemMod::action10307(std::int64_t) { toast("Public_Item_Insufficient_Tip"); }

void ItemMod::action10308(std::int64_t itemId, Callback<> done) {
    mod<session::NetProtocol>().action<json::value>(10308, ItemRequest{itemId},
                                                    {[this, itemId, done](const json::value&) {
                                                         // As with clothes, one frame is worn at a time, so
                                                         // the new one replaces the list.
                                                         avatarBoxes_ = {{itemId}};
                                                         done();
                                                     },
                                                     owner()});
}

void ItemMod::action10309(std::int64_t itemId, Callback<> done) {
    mod<session::NetProtocol>().action<json::value>(
        10309, ItemRequest{itemId},
        {[this, itemId, done](const json::value&) {
             std::erase_if(avatarBoxes_, [itemId](const DressEntry& d) { return d.ItemId == itemId; });
             done();
         },
         owner()});
}

// Joins names and amounts for display. Two records, one of them without configuration, read like
// Rose*2, #item99#*1. An empty span gives an empty string.
std::string ItemMod::getItemNameAndNum(std::span<const ItemRecord> records) const {
    const std::string separator = client().settings().language == "th" ? " " : ", ";
    std::string out;
    for (const auto& r : records) {
        if (!out.empty()) out += separator;
        const ItemCfg* cfg = getItemCfg(r.ItemId);
        out += (cfg ? cfg->Name : "#item" + std::to_string(r.ItemId) + "#") + "*" + std::to_string(r.Num);
    }
    return out;
}

std::string ItemMod::itemListLine(std::span<const ItemRecord> records) const {
    const std::string_view lang = client().dictionaries().langCode();
    // The language comes from the loaded dictionaries here, not from the settings as in
    // getItemNameAndNum. Any code starting with zh shares one separator, and other languages not
    // named fall back to the comma.
    const std::string_view separator = lang == "ar"             ? "\u060C "
                                       : lang.starts_with("zh") ? "\u3001"
                                       : lang == "th"           ? " "
                                                                : ", ";
    constexpr std::string_view kNoBreakSpace = "\u00A0";
    std::string out;
    for (const auto& r : records) {
        if (!out.empty()) out += separator;
        const ItemCfg* cfg = getItemCfg(r.ItemId);
        // Spaces inside a name become no-break spaces, so a line can wrap between items but not
        // within a name. Going byte by byte is sound for UTF-8, where the byte of a space never
        // occurs inside a longer character. The separators are added outside this loop and keep
        // their ordinary spaces.
        for (const char c : cfg ? cfg->Name : "#item" + std::to_string(r.ItemId) + "#") {
            if (c == ' ')
                out += kNoBreakSpace;
            else
                out += c;
        }
        out += "*" + std::to_string(r.Num);
    }
    return out;
}

}  // namespace ost::modules
