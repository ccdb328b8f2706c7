// The SDK's tables of the languages other than Chinese hold no Chinese row, and the Arabic one reads in Arabic.

#include <gtest/gtest.h>

#include "base/json.hpp"
#include "sdks/configs/sdkTexts.hpp"
#include "sdks/language/sdkLanguages.hpp"

namespace ost::sdks::test {
namespace {

bool holdsHan(std::string_view text) {
    // Every CJK ideograph and full-width sign is encoded with a lead byte of E3 to E9 in UTF-8.
    for (const unsigned char c : text)
        if (c >= 0xE3 && c <= 0xE9) return true;
    return false;
}

void collect(const json::value& v, std::vector<std::string>& out) {
    if (v.is_string()) out.emplace_back(v.get_string());
    if (v.is_array())
        for (const auto& e : v.get_array()) collect(e, out);
    if (v.is_object())
        for (const auto& [k, e] : v.get_object()) collect(e, out);
}

TEST(SdkEnglishTable, HoldsEveryRowOfTheSimplifiedTableInEnglish) {
    const auto simplified = parseJson(language::simplified());
    const auto english = parseJson(language::english());
    ASSERT_TRUE(simplified && english);
    for (const auto& [key, value] : simplified->get_object()) {
        if (key == "inviteWarning") continue;  // read from the simplified table
        const auto* row = english->get_object().if_contains(key);
        ASSERT_NE(row, nullptr) << key;
        std::vector<std::string> texts;
        collect(*row, texts);
        for (const auto& t : texts) EXPECT_FALSE(holdsHan(t)) << key << ": " << t;
    }
}

bool holdsArabic(std::string_view text) {
    // The Arabic letters are encoded with a lead byte of D8 to DB in UTF-8.
    for (const unsigned char c : text)
        if (c >= 0xD8 && c <= 0xDB) return true;
    return false;
}

TEST(SdkTextTables, EveryShippedTableOfAnotherLanguageHoldsNoChineseRow) {
    const auto loader = builtInSdkTexts();
    for (const std::string_view name : {"english", "arabic", "france", "germany", "italy", "portugal", "spain", "in",
                                        "russia", "malaysian", "japanese", "korean"}) {
        const auto table = loader("sdks.language." + std::string(name));
        ASSERT_TRUE(table) << name;
        for (const auto& [key, value] : *table) {
            std::vector<std::string> texts;
            collect(value, texts);
            for (const auto& t : texts) EXPECT_FALSE(holdsHan(t)) << name << "." << key << ": " << t;
        }
    }
    EXPECT_FALSE(loader("sdks.language.thailand"));
}

TEST(SdkTextTables, TheArabicTableSpeaksArabicWhereverThePlayerMeetsIt) {
    SdkTexts texts(builtInSdkTexts());
    texts.load("sdks.language.arabic");
    for (const auto* key :
         {"exit", "prompt", "confirm", "cancel", "reconnect", "appNetError", "netError", "dataError", "loadError",
          "purchaseFail", "notVerifiedOrder", "itunesNetError", "bindSuccess", "bindSuccessConnect", "bindFail",
          "registerSuccess", "resetPasswordSuccess", "modifySuccess", "sendSuccess", "getCaptchaFail", "submit",
          "teamService", "privacyPolicy", "facebookAuth", "googleLoginFail", "gameCenterLoginFail", "bindgoogle",
          "enterWayDeviceID",
          // An account whose deletion waits is offered its recovery at the login.
          "accountRecover", "isInProtectTime", "ProtectTimeCountDown", "deleteAccount", "confirmDeleteAccount",
          "inputAboveString", "sendDeleteAccount", "inputError", "accountManage"})
        EXPECT_TRUE(holdsArabic(texts.text(key))) << key << ": " << texts.text(key);
    EXPECT_EQ(welcomeAccountBack(texts, "abc"), "عزيزي abc، مرحبًا بعودتك!");
}

// The catalogue shows every SDK screen, the own-account forms and the question pages too: the Arabic table holds
// every row of the English one in Arabic.
TEST(SdkTextTables, TheArabicTableHoldsEveryEnglishRowInArabic) {
    const auto english = parseJson(language::english());
    const auto arabic = parseJson(language::arabic());
    ASSERT_TRUE(english && arabic);
    for (const auto& [key, value] : english->get_object()) {
        if (key == "accountWarning") continue;  // read from the English table: nothing shows it
        if (key == "payPrice") continue;        // the product list's dollar form, "$0.99", in every language
        const auto* row = arabic->get_object().if_contains(key);
        ASSERT_NE(row, nullptr) << key;
        std::vector<std::string> texts;
        collect(*row, texts);
        for (const auto& t : texts) EXPECT_TRUE(holdsArabic(t)) << key << ": " << t;
    }
}

}  // namespace
}  // namespace ost::sdks::test
