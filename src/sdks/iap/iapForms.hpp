#pragma once
// What every payment flow sends to the transaction centre: form text, amounts as the centre reads them, the
// customer info of an order, and the purchase events of the attribution service.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.hpp"
#include "sdks/sdkRecords.hpp"

namespace ost::sdks {

struct SdkContext;

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// "name=value" pairs joined by "&". An "&" inside a value is written "%26", so that no value can add or replace a
/// field; every other byte goes as it stands.
std::string formText(const FormFields& fields);

/// An amount as the centre reads it: up to 14 significant digits, a whole number without a decimal point.
std::string amountText(double amount);
/// Yuan to fen: 6 gives "600", 0.01 gives "1", 19.99 gives "1999".
std::string fenText(double yuan);

/// The answer of the centre decoded from its text; an undecodable one reads as an empty record.
json::object centreAnswer(std::string_view text);
/// `errCode` of an answer; absent when the answer has none or it is not a number.
std::optional<std::int64_t> errCodeOf(const json::object& answer);

/// The records that a purchase reads at its start, each empty when the facade has none.
struct PurchaseRecords {
    PurchaseItem item;
    RoleBasicInfo role;
    std::string serverId;
};
PurchaseRecords purchaseRecords(const SdkContext& ctx);

/// A purchase event, sent on every occurrence.
void purchaseEvent(SdkContext& ctx, std::string_view eventId, std::string_view name, std::string extData);

}  // namespace ost::sdks
