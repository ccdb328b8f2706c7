#pragma once
// The QQ platforms, which hand the game the player's credentials as one attach text at start. The transaction centre
// checks them and answers the player's platform info, which is refreshed every hour; a purchase pays with the
// centre's payment token; logins, new roles and recharges go to the platform's statistics and data reports.
//
// Only a check that the centre accepted logs the player in. The answer's own `errCode` and `isAdult` are kept as
// it gave them; the attach fields only add what it lacks. The player's id is percent-encoded wherever it goes into
// an address.

#include <string>

#include "sdks/sdkModule/adapterBase.hpp"

namespace ost::sdks {

/// The attach record of an attach text: "key=value" pieces between commas.
json::object qqAttachOf(std::string_view text);
/// The statistics `domain` of a platform id, and the data reports' channel name.
int qqDomainOf(std::string_view pid);
std::string_view qqChannelOf(std::string_view pid);

class SdkQq : public AdapterBase {
public:
    static constexpr double kRefreshMs = 3'600'000;
    static constexpr std::string_view kExpired = "登录过期，请退出游戏，重新登录";

    explicit SdkQq(AdapterDeps deps);
    void setAttach(const json::value& attach) override;
    void init(int) override { login(0); }
    void login(int) override;
    void auth() override;
    void pay() override;
    void submitInfoToSp(const RoleReport& report) override;
    void statistics(const StatisticsCommand& command) override;

    /// The data report of a kind ("login", "regchar", "pay"), with its extra path when given.
    void moxieData(std::string_view uptype, std::string_view extraInfo = {});
    const json::object& attach() const { return attach_; }
    /// The addresses of the two reports.
    std::string statAddress(std::string_view page, const std::optional<std::string>& modifyfee) const;
    std::string reportAddress(std::string_view uptype, std::string_view extraInfo) const;

private:
    void checkCredentials(Callback<const json::object&> then, Callback<> failed);
    void refreshLater();
    void statReport(std::string_view page, std::optional<std::string> modifyfee);
    /// GETs a report; an answer whose `ret` is not 0 is asked once more.
    void report(std::string url, bool again);
    std::string field(std::string_view key) const;

    json::object attach_;
};

}  // namespace ost::sdks
