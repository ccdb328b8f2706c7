#pragma once
// The bridges to the publisher's customer service. The chat runs on the native side; the SDK gathers who the player
// is and hands it over. One bridge serves an application, chosen by its configured platform.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ost::sdks {

struct SdkContext;

class CustomerService {
public:
    virtual ~CustomerService() = default;
    virtual void contact() = 0;
    virtual bool hasConversation() const { return false; }
    virtual void conversation() {}
};

/// The service's code of an SDK language: a code without an entry passes unchanged, no language gives "en".
std::string aihelpLanguage(std::string_view sdkLanguage);

/// The seven values the "aihelp" chat is opened with: uid, role name, "<app>_<server id>", language, show id, VIP
/// level, server name. `contact` gives a uid made of the time when nobody is logged in; `conversation` "unknow".
std::vector<std::string> aihelpFields(SdkContext& ctx, bool forContact);

/// The bridge of a customer-service module ("sdks.customer.aihelp", "sdks.customer.qiyu"); null for another.
std::unique_ptr<CustomerService> makeCustomerService(std::string_view module, SdkContext& ctx);

}  // namespace ost::sdks
