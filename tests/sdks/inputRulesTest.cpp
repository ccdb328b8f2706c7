// The input rules of the account forms, with the simplified texts' messages, and the shipped text tables.

#include <gtest/gtest.h>

#include "sdks/account/format.hpp"
#include "sdks/language/sdkLanguages.hpp"

namespace ost::sdks::test {
namespace {

// Feeds a table of sample texts to the input rules and compares both the verdict and the message,
// then checks which table a text comes from after a language is loaded. A Rule row holds one input
// and the message expected for it; the loop derives the expected verdict from that message, so a
// row cannot contradict itself.
struct Rule {
    ChkType kind;
    std::string text;
    // Stays empty where there is no second entry to compare with; the row with secret1 and secret2
    // is the one that sets it.
    std::optional<std::string> confirmation;
    std::string message;  ///< "" when the text passes
};

TEST(InputRules, EachKindAppliesItsRulesInOrder) {
    SdkTexts texts(builtInSdkTexts());
    texts.load("sdks.language.simplified");
    InputRules rules(texts);
    // Rows are picked so that the message tells which rule stopped the text. For an account, abcde
    // has 5 characters and fails on length, 1bcdefg has 7 and fails on its first character, and
    // abc_efg passes both and fails on the underscore. The literal with the two escaped bytes is
    // split because a hex escape takes in all hex digits that follow, and the f would be
    // swallowed. Eighteen z's pass as an identity number, so that rule does not insist on digits.
    const Rule table[] = {
        {ChkType::CODE, "", {}, "验证码不能为空"},
        {ChkType::CODE, "123", {}, "验证码长度有误，请重新输入"},
        {ChkType::CODE, "12a_", {}, "验证码格式有误，请重新输入"},
        {ChkType::CODE, "ab12", {}, ""},
        {ChkType::ACCOUNT, "abcde", {}, "用户名长度必须在6-20位之间"},
        {ChkType::ACCOUNT, "1bcdefg", {}, "用户名须以字母开头"},
        {ChkType::ACCOUNT, "abc_efg", {}, "用户名格式有误，请重新输入"},
        {ChkType::ACCOUNT,
         "abc\xC3\xA9"
         "fg",
         {},
         "用户名格式有误，请重新输入"},
        {ChkType::ACCOUNT, "court01", {}, ""},
        {ChkType::PWD, std::string(21, 'x'), {}, "密码长度有误，请输入6-20位密码"},
        {ChkType::PWD, "secret1", "secret2", "两次输入密码不一致，请重新输入"},
        {ChkType::PWD, "sec ret", {}, ""},
        {ChkType::PHONE, "13800138000", {}, ""},
        {ChkType::PHONE, "23800138000", {}, "手机号格式有误，请重新输入"},
        {ChkType::PHONE, "1380013800", {}, "手机号格式有误，请重新输入"},
        {ChkType::EMAIL, "a@b.cn", {}, ""},
        {ChkType::EMAIL, "a@b.c", {}, "邮箱格式有误，请重新输入"},
        {ChkType::EMAIL, "ab", {}, "邮箱长度有误，请重新输入"},
        {ChkType::EMAIL, "abc@example", {}, "邮箱格式有误，请重新输入"},
        {ChkType::EMAIL, "abc@.example.cn", {}, "邮箱格式有误，请重新输入"},
        {ChkType::EMAIL, "abc@example.cn.", {}, "邮箱格式有误，请重新输入"},
        {ChkType::EMAIL, "abc@exa..mple.cn", {}, "邮箱格式有误，请重新输入"},
        {ChkType::EMAIL, "abc@a.b.c.d.e", {}, "邮箱格式有误，请重新输入"},
        {ChkType::EMAIL, "a c@example.cn", {}, "邮箱格式有误，请重新输入"},
        {ChkType::IDENTITY, std::string(17, '1'), {}, "身份证长度有误，请重新输入"},
        {ChkType::IDENTITY, std::string(18, 'z'), {}, ""},
        {ChkType::NAME, "x", {}, ""},
        {ChkType::NAME, "", {}, "姓名不能为空"},
        {ChkType::ACCORPHONE, "", {}, "不能为空"},
        {ChkType::ACCORPHONE, "abc_def", {}, ""},
        {ChkType::ACCORPHONE, "abc def", {}, "格式有误，请重新输入"},
    };
    for (const auto& r : table) {
        // The view points into the row, which outlives the call.
        const auto confirmation = r.confirmation ? std::optional<std::string_view>(*r.confirmation) : std::nullopt;
        const auto check = rules.checkInputLawful(r.kind, r.text, confirmation);
        EXPECT_EQ(check.ok, r.message.empty()) << static_cast<int>(r.kind) << " " << r.text;
        EXPECT_EQ(check.message, r.message) << static_cast<int>(r.kind) << " " << r.text;
    }
    // The kind can also be given as a plain number, and 9 lets the text through.
    EXPECT_TRUE(rules.checkInputLawful(9, "anything").ok);
}

TEST(SdkTextTables, OtherLanguagesFallBackToTheSimplifiedTable) {
    SdkTexts texts(builtInSdkTexts());
    texts.load("sdks.language.english");
    EXPECT_EQ(texts.text("confirm"), "Confirm");
    EXPECT_EQ(texts.text("registerSuccess"), "Registered");
    // This key comes from the simplified table although English is loaded. In UTF-8 the five
    // characters take three bytes each, hence the 15.
    EXPECT_EQ(texts.text("inviteWarning").substr(0, 15), "尊敬的陛下");
    // A key that neither table supplies gives this fixed word and not an empty text.
    EXPECT_EQ(texts.text("bindoppo"), "noLanguage");
    texts.load("sdks.language.germany");
    EXPECT_EQ(texts.text("googleLoginFail"), "Google login failed");
    // Loading again switches the same object to another language; the account name is then placed
    // inside the sentence.
    texts.load("sdks.language.simplified");
    EXPECT_EQ(welcomeAccountBack(texts, "abc"), "亲爱的 abc 欢迎回来!");
}

}  // namespace
}  // namespace ost::sdks::test
