#pragma once
// What every SDK view shares: the platform it draws with, the spinner and floating button of the run, and the
// facade whose texts, language and account operations the views use. The facade is made after the views (it takes
// them by reference), so it is attached once it exists; until then texts read as their keys.

#include <string>
#include <string_view>
#include <vector>

#include "sdks/views/viewKit.hpp"

namespace ost::platform {
class Text;
}

namespace ost::sdks {

class TobrinAPI;

class ViewHost {
public:
    explicit ViewHost(ViewEnv env) : env(env), spinner(this->env), fab(this->env) {}
    ViewHost(const ViewHost&) = delete;
    ViewHost& operator=(const ViewHost&) = delete;

    void attach(TobrinAPI& api) { api_ = &api; }
    TobrinAPI* api() const { return api_; }

    /// A text of the SDK's own tables in its current language.
    std::string text(std::string_view key) const;
    /// The text under `sub` of a structured entry (the texts that differ by social network); "" when absent.
    std::string text(std::string_view key, std::string_view sub) const;
    /// Whether the SDK's own language reads right to left: its views are then mirrored.
    bool mirrored() const;
    /// Mirrors a view built for left-to-right reading when the SDK's language asks for it: the group flips about the
    /// content's middle and each of `texts` flips back so that it reads normally.
    void mirror(platform::Group& group, const std::vector<platform::Ref<platform::Text>>& texts) const;

    ViewEnv env;
    Spinner spinner;
    FloatingButton fab;

private:
    TobrinAPI* api_ = nullptr;
};

}  // namespace ost::sdks
