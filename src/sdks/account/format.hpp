#pragma once
// The rules that the account views apply to what the player types before anything reaches the user centre, and the
// two enumerations the views and requests share: the kinds of input and the register status.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ost::sdks {

class SdkTexts;

/// Kinds of input.
enum class ChkType { CODE = 1, ACCOUNT = 2, PWD = 3, PHONE = 4, EMAIL = 5, IDENTITY = 6, NAME = 7, ACCORPHONE = 8 };

/// The values of `Status` in account records, remembered accounts and registrations.
enum class RegisterStatus { NORMAL = 1, QUICK = 2, BOUND = 3, THIRD = 4, LOCKED = 5, CELLPHONE = 6, EMAIL = 7 };

/// The outcome of a check: ok, or the message to show.
struct InputCheck {
    bool ok = true;
    std::string message;
};

class InputRules {
public:
    explicit InputRules(const SdkTexts& texts) : texts_(texts) {}
    /// Checks `text` as input of `kind` (a value outside 1 to 8 passes any non-empty text); `confirmation` is the
    /// repeated password. Lengths count bytes. Messages are read in the SDK's language at the first check and kept.
    InputCheck checkInputLawful(int kind, std::string_view text,
                                std::optional<std::string_view> confirmation = std::nullopt);
    InputCheck checkInputLawful(ChkType kind, std::string_view text,
                                std::optional<std::string_view> confirmation = std::nullopt) {
        return checkInputLawful(static_cast<int>(kind), text, confirmation);
    }

private:
    void loadMessages();
    std::string title(int kind) const;
    std::string content(int n) const;

    const SdkTexts& texts_;
    std::optional<std::vector<std::string>> titles_, contents_;
};

/// The e-mail form of the rules.
bool isLawfulEmail(std::string_view text);

}  // namespace ost::sdks
