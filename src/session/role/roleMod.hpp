#pragma once
// The player's role inside the login record: the numbers of `RoleData` and the identity of `RoleBase`. Every feature
// reads the role here and writes changed values here, so that the event bus tells the screens ("upDateInfo" and
// "updateTopRes" with the field's name). It also decides whether a game system is unlocked, keeps the player's power
// and the guide progress, and wraps the role's own server actions.
//
// Reads and writes go to the login record itself, which every module sees. A write to a field that the login record
// lacked (or holds as null or false) is ignored: the server sends the whole starting state, zeros included.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/event/eventManager.hpp"
#include "frame/module.hpp"
#include "session/sessionHooks.hpp"

namespace ost::session {

/// The payload of "upDateInfo" and "updateTopRes": the changed field.
struct RoleFieldEvent : frame::Event {
    std::string field;
};
/// The payload of "role_update_res".
struct RoleResourceEvent : frame::Event {
    std::string key;
    std::int64_t value = 0;
};

/// A row of the office levels.
struct LvUpgradeRow {
    std::int64_t Level = 0;
    std::string Name;
    std::int64_t Exp = 0;  ///< the experience needed to hold the rank, counted from the start
};
JSON_FIELDS(LvUpgradeRow, Level, Name, Exp)

class RoleMod : public frame::Module {
public:
    /// A `RoleData` field read as T when it holds a value other than null or false.
    template <class T>
    std::optional<T> getRoleData(std::string_view key) const {
        const auto* v = field("RoleData", key);
        return v ? std::optional<T>(fromJson<T>(*v)) : std::nullopt;
    }
    template <class T>
    std::optional<T> getRoleBase(std::string_view key) const {
        const auto* v = field("RoleBase", key);
        return v ? std::optional<T>(fromJson<T>(*v)) : std::nullopt;
    }
    std::int64_t number(std::string_view key) const { return getRoleData<std::int64_t>(key).value_or(0); }

    std::int64_t getRid() const;
    std::string getNickName() const { return getRoleBase<std::string>("Nickname").value_or(""); }
    std::int64_t getRoleVIPLv() const { return number("VipLv"); }
    std::int64_t getRoleGold() const { return number("Gold"); }
    std::int64_t getRoleSilver() const { return number("Silver"); }
    std::int64_t getRoleFood() const { return number("Food"); }
    std::int64_t getRoleSoldier() const { return number("Soldier"); }

    std::size_t getLvCfgNum();
    const LvUpgradeRow* getOffcierCfg(std::int64_t level);
    std::string getOffice(std::int64_t level);

    /// {kind, required value} of a system of `TcPreviewSys`; nullopt for an unknown system.
    std::optional<std::pair<std::int64_t, std::int64_t>> getUnlockCondition(std::int64_t systemId);
    /// (unlocked, current value).
    std::pair<bool, std::int64_t> unlockRule(std::int64_t systemId);
    bool judgeIsGuided(int n) const;

    /// which 1 to 4: that attribute total; otherwise the power.
    std::int64_t getRolePower(int which = 0);
    std::int64_t getBasePower() const { return basePower_.value_or(0); }
    const AttributeTotals& attributeTotals() const { return totals_; }
    bool getIsLike() const;
    bool getLikeStatus() const { return false; }
    /// (kind, index) of the chat portrait: 1 a minister, 2 a wife, 0 a plain index.
    std::pair<int, std::int64_t> getAvatarIndex() const;
    /// (player portrait index, wife index).
    std::pair<std::optional<std::int64_t>, std::optional<std::int64_t>> getAvatarIndex2() const;
    /// The resource count; 0 for a key never set.
    std::int64_t getResource(const std::string& key) const;
    const std::map<std::string, std::int64_t>& resources() const { return resources_; }
    bool getLoginStatus() const { return loginStatus_; }
    int getIsUnlockVisit() const { return visitUnlocked_; }

    /// Writes a field that the record holds; false (and nothing announced) when it lacks it.
    bool setRoleData(std::string key, json::value value);
    bool setRoleBase(const std::string& key, json::value value);
    void setNickName(const std::string& name) { setRoleBase("Nickname", json::value(name)); }
    void setRoleGold(std::int64_t v) { setRoleData("Gold", v); }
    void setRoleSilver(std::int64_t v) { setRoleData("Silver", v); }
    void setRoleFood(std::int64_t v) { setRoleData("Food", v); }
    void setRoleSoldier(std::int64_t v) { setRoleData("Soldier", v); }
    void setRoleVIPLv(std::optional<std::int64_t> level);
    void setRolePower(bool quiet = false);
    void setBasePower();
    /// Remembers `power` as the base that the next power-up notice counts from.
    void setBasePower(std::int64_t power) { basePower_ = power; }
    void setLoginStatus(bool flag) { loginStatus_ = flag; }
    void setIsUnlockVisit() { visitUnlocked_ = 0; }
    void updateResource(const std::string& key, std::int64_t value);
    void addResource(const std::string& key, std::int64_t n) { updateResource(key, getResource(key) + n); }
    void minusResource(const std::string& key, std::int64_t n) {
        updateResource(key, std::max<std::int64_t>(0, getResource(key) - n));
    }

    /// The guide progress: (kind, step) of `LastStatus`, "0" counting as "story-0".
    std::pair<std::string, std::int64_t> getStatus() const;
    void upOfficeRequist(Callback<> onDone);
    void reName(const std::string& name, Callback<const std::string&> onDone);
    void action10018(const std::string& kind, std::int64_t n, Callback<> onDone);
    void action16001(Callback<> onDone);
    void action16002(Callback<> onDone);

protected:
    void onCreate() override { reset(); }
    void onLogin(frame::Event&) override { reset(); }

private:
    const json::value* field(std::string_view part, std::string_view key) const;
    json::object* part(std::string_view name) const;
    bool write(std::string_view part, const std::string& key, json::value value);
    void announce(const std::string& key, const json::value& written);
    void reset();

    AttributeTotals totals_;
    std::optional<std::int64_t> basePower_;
    bool loginStatus_ = true;
    int visitUnlocked_ = 0;
    std::map<std::string, std::int64_t> resources_;
};

}  // namespace ost::session
