// The social circle's own state: the guide, the unread count, the current partner and team, the customer service
// and the friend settings.

#include "modules/social/diplomacyMod.hpp"

#include <algorithm>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/tools/translate.hpp"
#include "modules/social/diplomacyParts.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules::social {

namespace {

using diplomacyParts::NamedRow;

}  // namespace

// Runs on creation and again on each login, so lists and partner of one role do not reach the
// next. customerFlag_ keeps its value here.
void DiplomacyMod::init() {
    tFriend_.reset();
    tFriendList_.clear();
    tRequest_.clear();
    tBlack_.clear();
    tRecent_.clear();
    tPrivateList_.clear();
    tMsg_.clear();
    tPlayer_ = tPrePlayer_ = tTeam_ = {};
    tRole1_.clear();
    tRole2_.clear();
    isTeam_ = false;
    // Absent rather than 0: while it is absent, getUnreadNum adds nothing for the customer
    // service.
    unreadNum_.reset();
    friendClose_ = false;
    blackId_.reset();
    ridCur_.reset();
}

void DiplomacyMod::prompt(const std::string& key) const {
    if (const auto& show = session::sessionHooks(client()).promptKey) show(key);
}

std::int64_t DiplomacyMod::ownRid() const { return mod<session::RoleMod>().getRid(); }

// Level 5 gives 20 + 50 = 70; level 18 reaches the cap of 200, and higher levels stay there.
std::int64_t DiplomacyMod::friendLimitOf(std::int64_t level) { return std::min(20 + 10 * level, kFriendLimitCap); }

bool DiplomacyMod::getIsFriendUnlock() const {
    // A missing setting counts as level 0, which leaves the feature open from the start.
    const auto unlock = mod<session::DataMod>().getEnvCfg<std::int64_t>("AddChatUnlock").value_or(0);
    return mod<session::RoleMod>().number("Lv") >= unlock;
}

bool DiplomacyMod::getIsShowGuide() {
    const bool seen = mod<session::ArchiveMod>().get<bool>("customerServiceGuide").value_or(false);
    // The archive mark ends the guide for good; a running guide group only holds it back for now.
    return !seen && getIsFriendUnlock() && !client().globalGroup().guideGroup;
}

void DiplomacyMod::setIsShowGuide() {
    auto& archive = mod<session::ArchiveMod>();
    archive.set("customerServiceGuide", true);
    archive.save();
}

bool Partner::isRole(std::int64_t roleId) const {
    std::int64_t own = 0;
    return rid && parseInteger(*rid, own) && own == roleId;
}

// Both ids must be present before they are compared, since either optional may be empty.
bool DiplomacyMod::isCurrentBlack() const { return tPlayer_.rid && blackId_ && *tPlayer_.rid == *blackId_; }

void DiplomacyMod::setTeam(std::optional<std::size_t> listIndex, std::optional<std::size_t> recentIndex) {
    // An empty partner is not remembered, so the last real one survives. This happens even when
    // neither index picks a team.
    if (!tPlayer_.empty()) tPrePlayer_ = tPlayer_;
    const auto pick = [this](const std::vector<FriendEntry>& list, std::optional<std::size_t> index) {
        // Indexes count from 1; an absent one, 0 or one past the end leaves the partner as it was.
        if (!index || *index < 1 || *index > list.size()) return;
        const auto& e = list[*index - 1];
        // No rid is set, so with a team selected isRole and isCurrentBlack both answer false.
        tTeam_ = {.name = e.name,
                  .teamId = e.teamId,
                  .isTeam = true,
                  .activityType = e.activityType,
                  .index = std::int64_t(*index)};
        tPlayer_ = tTeam_;
        isTeam_ = true;
    };
    pick(tPrivateList_, listIndex);
    // Runs second, so the recent list wins when both indexes are valid.
    pick(tRecent_, recentIndex);
}

void DiplomacyMod::deleteRecent(const std::string& rid) {
    auto it = std::find_if(tRecent_.begin(), tRecent_.end(), [&](const FriendEntry& e) { return e.rid == rid; });
    if (it != tRecent_.end()) tRecent_.erase(it);
}

void DiplomacyMod::changeUnreadNum(std::optional<std::int64_t> delta) {
    // Without a delta the count is asked from the server instead of being adjusted here.
    if (!delta) return action18129();
    // An absent count starts from 0 and the result stops at 0: 2 with a delta of -3 gives 0.
    unreadNum_ = std::max<std::int64_t>(0, unreadNum_.value_or(0) + *delta);
}

std::optional<std::int64_t> DiplomacyMod::getUnreadNum() {
    // Reading has a side effect: a lit customer service red point adds one to the count, and the
    // flag keeps later reads from adding it again.
    if (!customerFlag_ && unreadNum_ && mod<session::RedPointMod>().getRedPoint("customerResponse")) {
        *unreadNum_ += 1;
        customerFlag_ = true;
    }
    return unreadNum_;
}

void DiplomacyMod::setCurrentRid(std::optional<std::string> rid) {
    // Clearing the rid remembers the partner being left; tPlayer_ itself stays.
    if (!rid) tPrePlayer_ = tPlayer_;
    ridCur_ = std::move(rid);
}

void DiplomacyMod::resetPalyer() {
    // Only the ids go. The name stays, so a named partner is still not empty() and setTeam can
    // still remember it.
    tPlayer_.rid.reset();
    tPlayer_.teamId.reset();
}

void DiplomacyMod::setUnReadFalse(const std::string& rid) {
    // The customer service's unread state lives in the red point, where getCustomerServiceData
    // reads it, not in tRecent_.
    if (rid == kCustomerServiceRid) return mod<session::RedPointMod>().setRedPoint("customerResponse", 0);
    for (auto& e : tRecent_)
        if (e.rid == rid) e.unread = false;
}

FriendEntry DiplomacyMod::getCustomerServiceData() const {
    auto& data = mod<session::DataMod>();
    const auto* wife = data.findTcRow<NamedRow>("TcBeauty", {{"BeautyId", 20}});
    FriendEntry e;
    e.rid = kCustomerServiceRid;
    e.name = wife ? wife->Name : "";
    e.avatar = "B20";
    e.figure = 0;
    e.unread = mod<session::RedPointMod>().getRedPoint("customerResponse");
    e.avatarList = json::array();
    e.dressList = json::array();
    e.isOnline = true;
    e.lv = 1;
    e.power = 492;
    e.text = std::string(client().dictionaries().langFile("DiplomacyMod_GetCustomerServiceData_Text2"));
    return e;
}

std::string DiplomacyMod::shortStamp(const std::string& time) const {
    // The screens write the short stamp from the server's text when they draw it.
    return time;
}

void DiplomacyMod::buildFriendSettings() {
    const auto lv = mod<session::RoleMod>().number("Lv");
    const bool guided = mod<session::RoleMod>().judgeIsGuided(2);
    // Replaces the whole record, so a guide state moved by setIsGuide1 is worked out anew;
    // isBlockStranger returns to 0.
    tFriend_ = FriendSettings{
        .friendLimit = friendLimitOf(lv),
        .blackLimit = mod<session::DataMod>().getEnvCfg<std::int64_t>("BlackListLimit").value_or(0),
        .isGuide1 = guided ? 0 : 1,
        .isGuide2 = guided ? 0 : 1,
    };
}

}  // namespace ost::modules::social
