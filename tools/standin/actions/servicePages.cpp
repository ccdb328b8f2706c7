// The terms of service and the privacy policy, as pages and as the agreement versions that the client compares
// with what the player accepted.

#include "standin/registry.hpp"

namespace ost::standin::actions {
namespace {

constexpr const char* kTermsPath = "/site/notice/terms_of_service.html";
constexpr const char* kPrivacyPath = "/site/notice/privacy_policy.html";

constexpr const char* kTerms = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Terms of Service</title></head>
<body>
<h1>Terms of Service</h1>
<p>These terms govern your use of the game and its services. By creating an account you accept them.</p>
<p>Your account is yours alone: keep its password to yourself. Accounts that cheat, trade for money or harass other
players may be suspended.</p>
<p>Virtual items have no value outside the game and cannot be exchanged for money.</p>
<p>We may change the game and these terms; we will tell you of important changes in the game.</p>
</body></html>
)";

constexpr const char* kPrivacy = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Privacy Policy</title></head>
<body>
<h1>Privacy Policy</h1>
<p>We keep what the game needs to run your account: your account name, a digest of your password, your device's
id, and the progress of your roles.</p>
<p>Error reports and milestone events help us mend faults; they hold no password.</p>
<p>You may delete your account in the game's user centre at any time; it is removed after a protection period.</p>
</body></html>
)";

// Versions of "1.0" never ask a player who accepted once to accept again.
json::object agreementVersions(Call&) {
    return {{"Stat", 0}, {"VersionInfo", json::object{{"team", "1.0"}, {"privacy", "1.0"}}}};
}

}  // namespace

void servicePages(Registry& registry) {
    registry.page(kTermsPath, {.contentType = "text/html; charset=utf-8", .body = kTerms});
    registry.page(kPrivacyPath, {.contentType = "text/html; charset=utf-8", .body = kPrivacy});
    registry.action("agreement", "user_message", agreementVersions);
}

}  // namespace ost::standin::actions
