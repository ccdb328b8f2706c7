// The feature modules' hooks: what the economy and the court need of the layers above, and the session's and the
// network's hooks that they answer.

#include "launcher/wiring.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/wivesMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/login/loginMod.hpp"

namespace ost::launcher {

void Wiring::connectFeatures() {
    modules::connectEconomy(client_, net_.hooks, records_);
    modules::connectCourt(client_, net_.hooks, records_);

    economy_.promptSensitiveWord = [this](const std::vector<std::string>& words) { login_.promptSensitiveWord(words); };
    economy_.updateInfo = [this] {
        const auto& info = client_.mod<session::LoginMod>().getData().updateInfo;
        return info ? fromJson<modules::UpdateInfo>(toJson(*info)) : modules::UpdateInfo{};
    };
    client_.provide(economy_);

    court_.getItemCount = [this](std::int64_t id) { return client_.mod<modules::ItemMod>().getItemCount(id); };
    court_.getItemCfg = [this](std::int64_t id) -> std::optional<modules::CourtItemCfg> {
        const auto* cfg = client_.mod<modules::ItemMod>().getItemCfg(id);
        if (!cfg) return std::nullopt;
        return modules::CourtItemCfg{.Name = cfg->Name, .Type2 = cfg->Type2, .AddNum = cfg->AddNum};
    };
    // Dresses and children are features of their own that this build does not have yet: none is worn or born.
    court_.clearFashionDressList = [] {};
    court_.resetChildren = [] {};
    court_.addChildrenInfo = [](const json::value&) {};
    court_.getChildrenNum = [] { return std::int64_t(0); };
    court_.getChildrenAttribute = [] { return session::AttributeTotals{}; };
    client_.provide(court_);
    lendItemHolders();
}

void Wiring::lendItemHolders() {
    holders_.ministerField = [this](std::int64_t id, const std::string& field, std::optional<int> index) {
        return client_.mod<modules::MinisterMod>().ministerField(id, field, index);
    };
    holders_.setMinisterInfo = [this](std::int64_t id, const std::string& field, std::int64_t value,
                                      std::optional<int> index) {
        client_.mod<modules::MinisterMod>().setMinisterInfo(id, field, json::value(value), index);
    };
    holders_.wifeField = [this](std::int64_t id, const std::string& field) -> std::optional<std::int64_t> {
        const auto* record = client_.mod<modules::WivesMod>().get_wives_info(id);
        if (!record) return std::nullopt;
        const auto fields = toJson(*record);
        const auto* value = fields.is_object() ? fields.get_object().if_contains(field) : nullptr;
        if (!value || value->is_null()) return std::nullopt;
        return fromJson<std::int64_t>(*value);
    };
    holders_.setWivesInfo = [this](std::int64_t id, const std::string& field, std::int64_t value) {
        client_.mod<modules::WivesMod>().setWivesInfo(id, field, value);
    };
    client_.provide(holders_);
}

void Wiring::joinCourt() { (void)client_.mod<modules::MinisterMod>(); }

}  // namespace ost::launcher
