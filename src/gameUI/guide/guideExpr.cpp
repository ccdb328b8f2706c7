/*
 * Evaluates the small arithmetic texts of the guide, with numbers, names from a scope, `abs`,
 * brackets and the four operations. `evaluate` picks between the two alternatives around a "|",
 * and a `Reader` works through each one. Its methods call each other from the loosest binding to
 * the tightest, `sum`, `product`, `unary`, `primary`, sharing the position `at_`. A fault at any
 * depth comes back as an empty value.
 */
#include "gameUI/guide/guideExpr.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace ost::gameUI::guide {
namespace {

// A recursive-descent reader over one alternative of the text; any fault makes the whole value absent.
class Reader {
public:
    Reader(std::string_view text, const ExprScope& scope) : text_(text), scope_(scope) {}

    std::optional<double> whole() {
        auto value = sum();
        skipSpace();
        // Text left over after a sound value is a fault too: "1 2" reads 1 and stops early, so it
        // gives nothing.
        if (!value || at_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    std::optional<double> sum() {
        auto value = product();
        // Working in a loop groups from the left: "10-4-3" is 6, then 3.
        while (value) {
            const char op = peek();
            if (op != '+' && op != '-') break;
            ++at_;
            const auto rhs = product();
            if (!rhs) return std::nullopt;
            value = op == '+' ? *value + *rhs : *value - *rhs;
        }
        return value;
    }

    std::optional<double> product() {
        auto value = unary();
        while (value) {
            const char op = peek();
            if (op != '*' && op != '/') break;
            ++at_;
            const auto rhs = unary();
            // Division by zero counts as a fault, so no infinity reaches the caller.
            if (!rhs || (op == '/' && *rhs == 0)) return std::nullopt;
            value = op == '*' ? *value * *rhs : *value / *rhs;
        }
        return value;
    }

    std::optional<double> unary() {
        if (peek() == '-') {
            ++at_;
            // Calls itself, so repeated signs work: "--2" is 2. A leading "+" is not accepted.
            const auto value = unary();
            return value ? std::optional(-*value) : std::nullopt;
        }
        return primary();
    }

    std::optional<double> primary() {
        const char c = peek();
        if (c == '(') {
            ++at_;
            const auto value = sum();
            if (!value || peek() != ')') return std::nullopt;
            ++at_;
            return value;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return number();
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') return name();
        return std::nullopt;
    }

    std::optional<double> number() {
        // `strtod` needs a terminated string, which a view does not promise, hence the copy. It
        // also reads forms such as "1e3".
        const std::string digits(text_.substr(at_));
        char* end = nullptr;
        const double value = std::strtod(digits.c_str(), &end);
        // Nothing was consumed, as with a lone ".", so there is no number.
        if (end == digits.c_str()) return std::nullopt;
        at_ += static_cast<std::size_t>(end - digits.c_str());
        return value;
    }

    std::optional<double> name() {
        const std::size_t start = at_;
        while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_')) ++at_;
        const std::string_view word = text_.substr(start, at_ - start);
        if (word == "abs") {
            // The bracket is required, and `primary` then reads it whole: "abs(2-5)" is 3. The
            // word is taken before the scope is searched, so a scope entry called "abs" is not
            // reached.
            if (peek() != '(') return std::nullopt;
            const auto value = primary();
            return value ? std::optional(std::fabs(*value)) : std::nullopt;
        }
        const auto it = scope_.names.find(word);
        if (it == scope_.names.end()) return std::nullopt;
        return it->second;
    }

    void skipSpace() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    char peek() {
        skipSpace();
        // The zero character marks the end of the text; it matches no operator, digit or letter,
        // so the callers stop there.
        return at_ < text_.size() ? text_[at_] : '\0';
    }

    std::string_view text_;
    // Held by reference: the scope must outlive the reader.
    const ExprScope& scope_;
    std::size_t at_ = 0;
};

}  // namespace

// With "10|20" the result is 20 when `scope.reverse` is set and 10 otherwise; a text without a bar
// serves both directions. A second bar is a fault.
std::optional<double> evaluate(std::string_view text, const ExprScope& scope) {
    const auto bar = text.find('|');
    if (bar != std::string_view::npos) {
        if (text.find('|', bar + 1) != std::string_view::npos) return std::nullopt;
        // Both sides must be sound, whichever one counts, so that a fault shows in either language.
        const auto ltr = Reader(text.substr(0, bar), scope).whole();
        const auto rtl = Reader(text.substr(bar + 1), scope).whole();
        if (!ltr || !rtl) return std::nullopt;
        return scope.reverse ? rtl : ltr;
    }
    return Reader(text, scope).whole();
}

}  // namespace ost::gameUI::guide
