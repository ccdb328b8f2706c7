/*
 * Checks typed input by kind and builds the message for the first rule it breaks. The messages
 * come from two lists in the SDK texts, titles by kind and contents by number, loaded at the first
 * check. A failure shows either a content alone or a title followed by a content. Later checks
 * reuse the loaded lists.
 */
#include "sdks/account/format.hpp"

#include <algorithm>

#include "sdks/configs/sdkTexts.hpp"

namespace ost::sdks {
namespace {

// These tests cover ASCII alone, so every byte of a multi-byte UTF-8 character fails them.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isAlnum(char c) { return isDigit(c) || isLetter(c); }
bool isWord(char c) { return isAlnum(c) || c == '_'; }

template <class Pred>
bool all(std::string_view s, Pred p) {
    return std::all_of(s.begin(), s.end(), p);
}

bool within(std::string_view s, std::size_t lo, std::size_t hi) { return s.size() >= lo && s.size() <= hi; }

// Anything but an array gives an empty list. Each element takes a slot, so a message's position
// still matches its number.
std::vector<std::string> listOf(const json::value* v) {
    std::vector<std::string> out;
    if (!v || !v->is_array()) return out;
    for (const auto& e : v->get_array()) {
        std::string s;
        jsondetail::readString(e, s);
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace

bool isLawfulEmail(std::string_view text) {
    const auto at = text.find('@');
    if (text.size() < 6 || at == std::string_view::npos || at == 0) return false;
    const auto local = text.substr(0, at);
    if (!all(local, [](char c) { return isWord(c) || c == '.' || c == '-'; })) return false;
    const auto domain = text.substr(at + 1);
    if (domain.empty() || domain.front() == '.' || domain.back() == '.') return false;
    // The split was made at the first '@', so a second one shows up in the domain and is refused
    // here.
    if (domain.find("..") != std::string_view::npos || domain.find('@') != std::string_view::npos) return false;
    const auto dots = std::count(domain.begin(), domain.end(), '.');
    return dots >= 1 && dots <= 3;
}

void InputRules::loadMessages() {
    // titles_ doubles as the loaded flag for both lists. title and content dereference them, so
    // this must run before either.
    if (titles_) return;
    titles_ = listOf(texts_.value("UNLAWTITLE"));
    contents_ = listOf(texts_.value("UNLAWCONTENT"));
}

std::string InputRules::title(int kind) const {
    // Kinds count from 1 and the vector from 0: kind 3 reads element 2. A number beyond the list
    // gives an empty string.
    return kind >= 1 && static_cast<std::size_t>(kind) <= titles_->size() ? (*titles_)[kind - 1] : std::string();
}

std::string InputRules::content(int n) const {
    return n >= 1 && static_cast<std::size_t>(n) <= contents_->size() ? (*contents_)[n - 1] : std::string();
}

InputCheck InputRules::checkInputLawful(int kind, std::string_view text, std::optional<std::string_view> confirmation) {
    loadMessages();
    const auto fail = [](std::string message) { return InputCheck{false, std::move(message)}; };
    const auto titled = [&](int n) { return fail(title(kind) + content(n)); };
    if (text.empty()) return titled(1);
    switch (static_cast<ChkType>(kind)) {
        case ChkType::CODE:
            if (!within(text, 4, 8)) return titled(8);
            if (!all(text, isAlnum)) return titled(3);
            break;
        case ChkType::ACCOUNT:
            // The order decides the message: "1abc" fails on length, "1abcdef" on its first
            // character and "abc_def" on the underscore.
            if (!within(text, 6, 20)) return fail(content(6));
            if (!isLetter(text.front())) return fail(content(7));
            if (!all(text, isAlnum)) return titled(3);
            break;
        case ChkType::PWD:
            if (!within(text, 6, 20)) return fail(content(4));
            if (confirmation && *confirmation != text) return fail(content(5));
            break;
        case ChkType::PHONE:
            if (text.size() != 11 || text.front() != '1' || !all(text, isDigit)) return titled(3);
            break;
        case ChkType::EMAIL:
            // A text of 3 to 5 bytes passes this length test and is then refused by isLawfulEmail,
            // with content 3 instead of 8.
            if (!within(text, 3, 50)) return titled(8);
            if (!isLawfulEmail(text)) return titled(3);
            break;
        case ChkType::IDENTITY:
            if (text.size() != 18) return titled(8);
            break;
        case ChkType::NAME:
            break;
        case ChkType::ACCORPHONE:
            if (!within(text, 6, 20)) return fail(content(6));
            if (!all(text, isWord)) return titled(3);
            break;
    }
    return {};
}

}  // namespace ost::sdks
