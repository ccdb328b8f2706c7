#pragma once
// Login-time handlers: a feature whose countdowns start with every login ("login_manageAssets", "login_wivesCall")
// registers its keys here, each with what restarts that countdown. The login process runs every registered key once
// the map is reached after a login, in the order registered; a screen may run one key again through `run`.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ost::session {

class LoginTimeHandlers {
public:
    using Handler = std::function<void(const std::string& key)>;

    /// Registers `key`; a second registration of the same key replaces the first.
    void add(std::string key, Handler handler);
    /// Runs the handler of `key`; false when no feature registered it.
    bool run(const std::string& key) const;
    /// Runs every registered key, in the order registered.
    void runAll() const;
    std::vector<std::string> keys() const;

private:
    std::vector<std::pair<std::string, Handler>> handlers_;
};

}  // namespace ost::session
