// The paid and marshal minister offers, and the display records of ministers that their screens and the unlock show
// draw.

#include "modules/court/ministerOffers.hpp"

#include <algorithm>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "frame/dictionaries.hpp"
#include "modules/court/courtHooks.hpp"
#include "modules/court/ministerMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

// The order follows the attribute index less one: `specialtyOf` reads it by flag position and
// `displayOf` by `TalentType` - 1, so reordering the keys would misname both.
constexpr const char* kAttributeNames[] = {"Public_Force", "Public_Intelligence", "Public_Politic", "Public_Charm"};
constexpr std::int64_t kExchangeCount = 10;

// Replaces every occurrence of the mark in its own copy of the text; with "-" and ".", "a-b-c"
// becomes "a.b.c".
std::string replaced(std::string text, std::string_view mark, std::string_view value) {
    // The search resumes behind the inserted value, so a value that itself contains the mark is
    // not expanded again and cannot loop forever.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

// The table may hold a list of lines or a single string, which becomes a list of one. Any other
// JSON kind gives no lines, and `shortest` then yields an empty text.
std::vector<std::string> linesOf(const json::value& dialogue) {
    if (dialogue.is_array()) return fromJson<std::vector<std::string>>(dialogue);
    if (dialogue.is_string()) return {std::string(dialogue.get_string())};
    return {};
}

std::string shortest(const std::vector<std::string>& lines) {
    const auto it = std::min_element(lines.begin(), lines.end(),
                                     [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    // An empty list makes `min_element` return `end()`, which must not be dereferenced.
    return it == lines.end() ? std::string() : *it;
}

// A nonzero flag selects the name at its position: {1, 0, 1, 0} gives the force and politics names
// joined by ", ". Flags past the fourth are ignored because there are only four names.
std::string specialtyOf(const std::vector<std::int64_t>& flags, const frame::Dictionaries& texts) {
    std::string out;
    for (std::size_t i = 0; i < flags.size() && i < 4; ++i) {
        if (flags[i] == 0) continue;
        if (!out.empty()) out += ", ";
        out += texts.langFile(kAttributeNames[i]);
    }
    return out;
}

// Returns a copy because the converted rows live only for the loop. Without the table entry or a
// row for the id the result is nullopt, and `displayOf` keeps the default offsets, scale and
// facing.
std::optional<CounsellorPos> placementOf(session::DataMod& data, std::int64_t id) {
    const auto* list = data.getTcData("ministersCfg").entry("counsellorPos");
    if (!list) return std::nullopt;
    for (const auto& row : fromJson<std::vector<CounsellorPos>>(*list))
        if (row.Id == id) return row;
    return std::nullopt;
}

// Joins the fixed settings row with the live record. It is not a pure read:
// `get_treasure_aptitude` stores `SumAptitude` on the live record.
MinisterDisplay displayOf(frame::Client& client, const TcCounsellorRow& row) {
    auto& ministers = client.mod<MinisterMod>();
    const auto& texts = client.dictionaries();
    MinisterDisplay d;
    d.id = row.CounsellorId;
    d.imgId = row.ImgId;
    d.name = row.Name;
    d.counsellorType = row.CounsellorType;
    d.tDialogue = linesOf(row.Dialogue);
    d.dialogue = shortest(d.tDialogue);
    d.tSpeciality = row.Speciality;
    d.specialty = specialtyOf(row.Speciality, texts);
    const RoleCounsellor* record = ministers.get_minister_info(row.CounsellorId);
    // The same `k` indexes the row's talent ids and the record's books, so a level belongs to its
    // book only while both lists keep the same order. A talent without a settings row is skipped,
    // which can leave `tBook` shorter than `row.Talent`.
    for (std::size_t k = 0; k < row.Talent.size(); ++k) {
        const auto* book = ministers.get_treasure_cfg(row.Talent[k]);
        if (!book) continue;
        DisplayBook b{.row = *book};
        // The level sits in the second element of the entry. Without a record, or with a shorter
        // entry, `lv` stays 0 and so does the value below.
        if (record && k < record->Talent.size() && record->Talent[k].size() >= 2) b.lv = record->Talent[k][1];
        const auto type = book->TalentType;
        // Guards the name array, since a book type outside 1 to 4 has no attribute name.
        b.talentName = type >= 1 && type <= 4 ? std::string(texts.langFile(kAttributeNames[type - 1])) : "";
        // A book with `StarLevel` 3 at level 4 shows 12.
        b.value = book->StarLevel * b.lv;
        d.tBook.push_back(std::move(b));
    }
    const auto unlocked = ministers.get_minister_UnLock();
    if (std::any_of(unlocked.begin(), unlocked.end(),
                    [&](const RoleCounsellor& m) { return m.CounsellorId == row.CounsellorId; }))
        d.isAcquired = true;
    if (const auto pos = placementOf(client.mod<session::DataMod>(), row.CounsellorId)) {
        d.offsetX = pos->UnlockX;
        d.offsetY = pos->UnlockY;
        d.offsetScale = pos->UnlockScale;
        d.facing = std::int64_t(pos->UnlockFacing);
    }
    const double aptitude = ministers.get_treasure_aptitude(row.CounsellorId).total;
    d.totalCapacity =
        replaced(std::string(texts.langFile("Public_AllTalent_With_Num")), "#num#", formatNumber(aptitude));
    return d;
}

}  // namespace

// An id takes precedence over the type and gives one record, or none when it is unknown. With
// neither given the list is empty.
std::vector<MinisterDisplay> buildMinisterDisplays(frame::Client& client, std::optional<std::int64_t> type,
                                                   std::optional<std::int64_t> id) {
    auto& ministers = client.mod<MinisterMod>();
    std::vector<MinisterDisplay> out;
    if (id) {
        if (const auto* row = ministers.get_minister_setting(*id)) out.push_back(displayOf(client, *row));
        return out;
    }
    // The settings are kept by id, so the rows of a type come in ascending id order.
    for (const auto& [rowId, row] : ministers.get_setting_info())
        if (type && row.CounsellorType == *type) out.push_back(displayOf(client, row));
    return out;
}

// --- The paid offer.

void PaidMinisterMod::reset() {
    type3_.clear();
    type2_.clear();
}

// Each update replaces both lists instead of adding to them; offers of another `ActivityType` are
// dropped.
void PaidMinisterMod::updateData(const std::vector<PaidOffer>& offers) {
    reset();
    for (const auto& offer : offers) {
        if (offer.ActivityType == 3) type3_.push_back(offer);
        if (offer.ActivityType == 2) type2_.push_back(offer);
    }
}

// Gives 0 for an empty text or while the date hook is not set.
std::int64_t PaidMinisterMod::toSec(const std::string& text) const {
    const auto& toSec = session::sessionHooks(client()).dateToSec;
    return toSec && !text.empty() ? toSec(text) : 0;
}

// Returns a pointer into the stored list, valid only until the next `updateData` or reset. The
// offer may not have begun: at time 80, windows 10-50, 150-200 and 100-300 give the last one, as
// the first has ended and 100 is the earlier start. Every type but 3 reads the group-2 list.
const PaidOffer* PaidMinisterMod::current(std::int64_t type) {
    const auto& offers = type == 3 ? type3_ : type2_;
    const std::int64_t now = mod<session::DataMod>().getNowTime();
    const PaidOffer* best = nullptr;
    for (const auto& offer : offers) {
        // An offer whose end equals the present second already counts as ended.
        if (toSec(offer.EndTime) <= now) continue;
        // The strict comparison keeps the offer listed first when two start together.
        if (!best || toSec(offer.StartTime) < toSec(best->StartTime)) best = &offer;
    }
    return best;
}

bool PaidMinisterMod::isActivity(std::int64_t type) {
    const PaidOffer* offer = current(type);
    // An empty start would convert to 0 and look as if it had long begun, so missing texts are
    // refused before the times are compared.
    if (!offer || offer->StartTime.empty() || offer->EndTime.empty()) return false;
    const std::int64_t now = mod<session::DataMod>().getNowTime();
    // Both ends are excluded: a window from 100 to 200 is active from 101 to 199.
    return toSec(offer->StartTime) < now && now < toSec(offer->EndTime);
}

// The icon paths name the same items that `getNum` counts, 534 for type 3 and 533 for type 2, so
// the two must change together.
std::optional<PaidOfferOptions> PaidMinisterMod::getOptions(std::int64_t type) const {
    if (type == 3)
        return PaidOfferOptions{.titleImage = "assets/unpack/bg/paidMinister/bg1.jpg",
                                .itemIcon = "assets/unpack/icon/props/icon/534.png",
                                .nameBgColor = 32,
                                .itemBgColor = 33,
                                .timeBgColor = 34,
                                .nameColor = 1,
                                .dialogueColor = 2,
                                .attributeColor = 3,
                                .timeColor = 4};
    if (type == 2)
        return PaidOfferOptions{.titleImage = "assets/unpack/card/card_4.jpg",
                                .itemIcon = "assets/unpack/icon/props/icon/533.png",
                                .nameBgColor = 35,
                                .itemBgColor = 36,
                                .timeBgColor = 37,
                                .nameColor = 5,
                                .dialogueColor = 2,
                                .attributeColor = 6,
                                .timeColor = 4};
    return std::nullopt;
}

// `current` also picks an offer that has yet to begin, so a nonzero end alone does not tell that
// one is running.
std::int64_t PaidMinisterMod::getEndTime(std::int64_t type) {
    const PaidOffer* offer = current(type);
    return offer ? toSec(offer->EndTime) : 0;
}

std::string PaidMinisterMod::getDate(std::int64_t type) {
    const PaidOffer* offer = current(type);
    if (!offer) return "";
    // Keeps the first ten characters, the day part of the date text, and turns its dashes into
    // dots; a shorter text is used whole.
    const auto day = [](const std::string& text) { return replaced(text.substr(0, 10), "-", "."); };
    std::string text(client().dictionaries().langFile("Public_Date_Type"));
    text = replaced(std::move(text), "#startStr#", day(offer->StartTime));
    return replaced(std::move(text), "#endStr#", day(offer->EndTime));
}

// Counts 0 held while the court's item hook is not set. Every type but 3 is counted in item 533.
ItemNeed PaidMinisterMod::getNum(std::int64_t type) const {
    const auto& count = courtHooks(client()).getItemCount;
    const std::int64_t item = type == 3 ? 534 : 533;
    return {count ? count(item) : 0, kExchangeCount};
}

std::vector<MinisterDisplay> PaidMinisterMod::getMinisterData(std::int64_t type, std::optional<std::int64_t> id) {
    return buildMinisterDisplays(client(), type, id);
}

bool PaidMinisterMod::isRedPoint(std::int64_t type) {
    const ItemNeed need = getNum(type);
    // Nine items held end the check here; ten go on to look for a minister still to be gained.
    if (need.held < need.need) return false;
    const std::int64_t group = type == 3 ? 3 : 2;
    for (const auto& [id, row] : mod<MinisterMod>().get_setting_info()) {
        if (row.CounsellorType != group) continue;
        const auto* record = mod<MinisterMod>().get_minister_info(id);
        // A minister without a record counts as locked, so one such minister in the group is
        // enough to light the point.
        if (!record || !record->unlocked()) return true;
    }
    return false;
}

void PaidMinisterMod::action11908(const json::object& request,
                                  Callback<const std::optional<session::RemainItem>&> done) {
    mod<session::NetProtocol>().action(11908, request,
                                       session::AnswerCallback(
                                           [done = std::move(done)](const json::value& a) {
                                               // An answer without `RemainList` is read as an empty
                                               // list, so the callback still runs, with nullopt.
                                               const auto list = fromJson<std::vector<session::RemainItem>>(
                                                   a.is_object() && a.as_object().contains("RemainList")
                                                       ? a.as_object().at("RemainList")
                                                       : json::value(json::array{}));
                                               std::optional<session::RemainItem> first;
                                               for (const auto& e : list)
                                                   if (!e.CounsellorId) {
                                                       first = e;
                                                       break;
                                                   }
                                               done(first);
                                           },
                                           owner()));
}

// --- The marshal exchange.

void MarshalMinisterMod::reset() {
    // `current_` has to go too, because `getActivityData` and `isRedPoint` read it without looking
    // at the list.
    list_.clear();
    current_ = {};
}

// Besides answering, it stores the first running exchange in `current_`, so it must run before
// `getActivityData` or `isRedPoint` can see one.
bool MarshalMinisterMod::onActivity() {
    const std::int64_t now = mod<session::DataMod>().getNowTime();
    for (const auto& exchange : list_) {
        // Both ends are included here, unlike the paid offer's window.
        if (exchange.StartDate <= now && now <= exchange.EndDate) {
            current_ = exchange;
            return true;
        }
    }
    return false;
}

ItemNeed MarshalMinisterMod::getItemNum() {
    const auto need = mod<session::DataMod>()
                          .getEnvCfg<std::map<std::string, std::vector<std::int64_t>>>("CounsellorExchangeItemRequire")
                          .value_or(std::map<std::string, std::vector<std::int64_t>>{});
    // The value under "3" is read as {item id, count}: {534, 20} asks for 20 of item 534. A
    // missing or shorter entry falls back to item 534 and a count of 10.
    const auto it = need.find("3");
    const std::int64_t item = it != need.end() && it->second.size() >= 2 ? it->second[0] : 534;
    const std::int64_t count = it != need.end() && it->second.size() >= 2 ? it->second[1] : kExchangeCount;
    const auto& held = courtHooks(client()).getItemCount;
    return {held ? held(item) : 0, count};
}

bool MarshalMinisterMod::isRedPoint() {
    // The list is empty until `onActivity` has found an exchange, and then no point is lit
    // whatever the bag holds.
    if (current_.CounsellorIdList.empty()) return false;
    const ItemNeed need = getItemNum();
    if (need.held < need.need) return false;
    // Stops at the first minister of the exchange that is still locked; an id without a record
    // counts as locked.
    return std::any_of(current_.CounsellorIdList.begin(), current_.CounsellorIdList.end(), [this](std::int64_t id) {
        const auto* record = mod<MinisterMod>().get_minister_info(id);
        return !record || !record->unlocked();
    });
}

}  // namespace ost::modules
