/*
 * Holds the stateless helpers that the payment flows share: they turn fields and amounts into
 * request text, decode the centre's answers and copy the stored purchase data.
 */
#include "sdks/iap/iapForms.hpp"

#include <cmath>

#include "base/numbers.hpp"
#include "sdks/net/netModule.hpp"
#include "sdks/sdkContext.hpp"

namespace ost::sdks {

std::string formText(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // After the first pair `out` holds at least "=", so even a pair with an empty name and
        // value is followed by a separator.
        if (!out.empty()) out += '&';
        out += name;
        out += '=';
        for (const char c : value) {
            if (c == '&')
                out += "%26";
            else
                out += c;
        }
    }
    return out;
}

std::string amountText(double amount) { return formatNumber(amount); }

// 19.99 * 100 is 1998.9999999999998 in a double; rounding to 14 significant digits is what turns
// it into "1999".
std::string fenText(double yuan) { return formatNumber(yuan * 100); }

json::object centreAnswer(std::string_view text) {
    const auto parsed = parseJson(text);
    // Valid JSON that is not an object, such as "[]", also gives an empty record, so callers can
    // look up fields without checking the type.
    return parsed && parsed->is_object() ? parsed->get_object() : json::object{};
}

std::optional<std::int64_t> errCodeOf(const json::object& answer) { return integerField(answer, "errCode"); }

PurchaseRecords purchaseRecords(const SdkContext& ctx) {
    const auto& state = ctx.core.state;
    PurchaseRecords records;
    if (state.getIAPItem()) records.item = *state.getIAPItem();
    if (state.getTobrinRole()) records.role = *state.getTobrinRole();
    if (state.getServerInfo()) records.serverId = state.getServerInfo()->id;
    return records;
}

void purchaseEvent(SdkContext& ctx, std::string_view eventId, std::string_view name, std::string extData) {
    ctx.core.ads.ADcustom({.eventId = std::string(eventId),
                           .eventName = std::string(name),
                           .extData = json::string(extData),
                           .isRepeat = true});
}

}  // namespace ost::sdks
