// The SDK's English table is English through and through.

#include <gtest/gtest.h>

#include "base/json.hpp"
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

}  // namespace
}  // namespace ost::sdks::test
