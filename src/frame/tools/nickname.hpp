#pragma once
// The check of names typed by the player (role, child and alliance names): not empty, not only spaces, at most five
// blanks and never two in a row, a width within the limits of the constants table (wide characters count twice),
// and no illegal or special character; a role's new name must differ from the current one when asked.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "frame/module.hpp"

namespace ost::frame {

/// What names the nickname check knows, by kind.
enum NameKind : int { kRoleName = 0, kChildName = 1, kAllianceName = 2 };

struct NicknameCheck {
    bool ok = false;
    std::string message;  ///< the dictionary text of the failed step; empty when ok
};

/// The session's nickname check, which reads the constants table and the texts.
class Nicknames : public Module {
public:
    /// Checks a name the player typed. Unless `silent`, a failure is also shown as a toast.
    NicknameCheck checkNickname(std::optional<std::string_view> name, int kind, bool silent = false,
                                bool checkSame = false);
    /// The longest and the shortest name of a kind, in the widths the check counts.
    std::pair<std::int64_t, std::int64_t> lengthLimits(int kind);

private:
    NicknameCheck fail(std::string message, bool silent);
};

}  // namespace ost::frame
