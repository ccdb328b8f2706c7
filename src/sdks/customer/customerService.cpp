/*
 * Opens customer service through one of two modules, picked by module name. Each gathers the
 * player's account, role and server from the SDK state at the moment of the call and passes them
 * to the native bridge as one JSON array of texts. Missing values are replaced by placeholders, so
 * the array keeps its length before login or without a role. If the bridge lacks the function, the
 * call does nothing.
 */
#include "sdks/customer/customerService.hpp"

#include <array>
#include <utility>

#include "base/numbers.hpp"
#include "frame/tools/clock.hpp"
#include "platform/native/native_bridge.hpp"
#include "sdks/sdkContext.hpp"

namespace ost::sdks {
namespace {

constexpr std::string_view kUnknown = "unknow";
constexpr std::string_view kUnknownZh = "未知";
constexpr std::uint32_t kUidJitterMin = 11;
constexpr std::uint32_t kUidJitterSpan = 90;  // 11 to 100

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kAihelpCodes{{
    {"zh-cn", "zh_CN"},
    {"zh_CN", "zh_CN"},
    {"zh-tw", "zh_TW"},
    {"zh_TW", "zh_TW"},
    {"in", "id"},
    {"hi", "hi_IN"},
}};

// The array carries no field names, so position alone tells the values apart; adding or reordering
// fields changes what the receiver reads.
std::string fieldsText(const std::vector<std::string>& fields) {
    json::array list;
    for (const auto& f : fields) list.emplace_back(f);
    return dumpJson(list);
}

// Both entry points send the same seven fields and differ in the uid used when nobody is logged
// in. The context is held by reference and must outlive the object.
class Aihelp : public CustomerService {
public:
    explicit Aihelp(SdkContext& ctx) : ctx_(ctx) {}
    void contact() override {
        auto& bridge = ctx_.core.services.bridge;
        if (bridge.has("online")) bridge.online(fieldsText(aihelpFields(ctx_, true)));
    }
    bool hasConversation() const override { return true; }
    void conversation() override {
        auto& bridge = ctx_.core.services.bridge;
        if (bridge.has("conversation")) bridge.conversation(fieldsText(aihelpFields(ctx_, false)));
    }

private:
    SdkContext& ctx_;
};

class Qiyu : public CustomerService {
public:
    explicit Qiyu(SdkContext& ctx) : ctx_(ctx) {}
    void contact() override {
        // This application shows the SDK's own FAQ view and never reaches the bridge, even when
        // `online` exists.
        if (ctx_.core.config.getAppId() == 1013) {
            ctx_.views.open("FAQ", {});
            return;
        }
        auto& bridge = ctx_.core.services.bridge;
        if (!bridge.has("online")) return;
        const auto& state = ctx_.core.state;
        const auto& role = state.getTobrinRole();
        const auto& server = state.getServerInfo();
        const auto orUnknown = [](const std::string& s) { return s.empty() ? std::string(kUnknownZh) : s; };
        // The amount is optional within an optional role, so both are tested before it is read; an
        // amount of 0 is still sent as a number.
        const bool hasAmount = role && role->amount;
        bridge.online(fieldsText({
            orUnknown(state.getTobrinAccount().value_or("")),
            orUnknown(role ? role->roleName : ""),
            orUnknown(role ? role->ServiceId : ""),
            orUnknown(server ? server->name : ""),
            role ? std::to_string(role->roleVip) : "0",
            hasAmount ? formatNumber(*role->amount) : std::string(kUnknownZh),
        }));
    }

private:
    SdkContext& ctx_;
};

}  // namespace

// Codes without a mapping pass through unchanged, so "en" stays "en", while "in" becomes "id" and
// an empty code becomes "en".
std::string aihelpLanguage(std::string_view sdkLanguage) {
    if (sdkLanguage.empty()) return "en";
    for (const auto& [from, to] : kAihelpCodes)
        if (from == sdkLanguage) return std::string(to);
    if (sdkLanguage == "ms") return "ms_MY";
    return std::string(sdkLanguage);
}

std::vector<std::string> aihelpFields(SdkContext& ctx, bool forContact) {
    const auto& state = ctx.core.state;
    const auto& role = state.getTobrinRole();
    const auto& server = state.getServerInfo();
    std::string uid = state.getTobrinUid().value_or("");
    if (uid.empty()) {
        // A contact without a login gets a made-up numeric uid: at wall second 1000 with a random
        // value of 95 it is 1000 + 11 + 5 = 1016. It is not stored, so the next contact may carry
        // another.
        uid = forContact ? std::to_string(ctx.core.services.clock.wallSeconds() + kUidJitterMin +
                                          ctx.core.services.random() % kUidJitterSpan)
                         : std::string(kUnknown);
    }
    const auto orUnknown = [](const std::string& s) { return s.empty() ? std::string(kUnknown) : s; };
    // Application 1020 and server "3" give "1020_3" as the third field; without a server it is
    // "1020_unknow". The fifth prefers `showID` and falls back to `ServiceId` when that is empty.
    return {
        uid,
        role ? orUnknown(role->roleName) : std::string(kUnknown),
        ctx.core.config.appText() + "_" + (server ? server->id : std::string(kUnknown)),
        aihelpLanguage(ctx.core.config.getLanguage()),
        role ? orUnknown(role->showID.empty() ? role->ServiceId : role->showID) : std::string(kUnknown),
        role ? std::to_string(role->roleVip) : "0",
        server ? orUnknown(server->name) : std::string(kUnknown),
    };
}

// Names are matched exactly and any other gives null, so the caller has to test the result.
std::unique_ptr<CustomerService> makeCustomerService(std::string_view module, SdkContext& ctx) {
    if (module == "sdks.customer.aihelp") return std::make_unique<Aihelp>(ctx);
    if (module == "sdks.customer.qiyu") return std::make_unique<Qiyu>(ctx);
    return nullptr;
}

}  // namespace ost::sdks
