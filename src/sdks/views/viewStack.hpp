#pragma once
// The stack of the SDK's named views. A view slides in from the right over the one below it, which slides out to
// the left; going back reverses both. The first view opened puts a touch-blocking mask under the stack, and the
// last one closed takes it away again. Built views are cached under their names until they go back or `clean` runs.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sdks/views/sdkViews.hpp"
#include "sdks/views/viewKit.hpp"

namespace ost::sdks {

inline constexpr std::string_view kMaskLayer = "maskLayer";

class ViewStack {
public:
    /// Builds a view's root group inside `parent`, the account group.
    using Builder =
        std::function<platform::Ref<platform::Group>(platform::Ref<platform::Group> parent, const ViewOptions&)>;

    explicit ViewStack(const ViewEnv& env) : env_(env) {}
    ViewStack(const ViewStack&) = delete;
    ViewStack& operator=(const ViewStack&) = delete;
    /// A group the stack made for itself goes with it, so that a new start does not find the old one on the stage.
    ~ViewStack();

    /// Cleans, then keeps `parent` (or a new group on top of the stage) as the account group.
    void init(platform::Ref<platform::Group> parent = nullptr);
    void registerView(std::string name, Builder builder) { registry_[std::move(name)] = std::move(builder); }
    bool knows(std::string_view name) const { return registry_.contains(std::string(name)); }
    /// Removes every built view and empties the stack.
    void clean();
    void gotoNextView(std::string_view name, ViewOptions options = {});
    void goBackPreView(std::string_view name);

    const std::vector<std::string>& stack() const { return stack_; }
    platform::Ref<platform::Group> view(std::string_view name) const;
    platform::Ref<platform::Group> accountGroup() const { return accountGroup_; }

private:
    /// Moves `target` by one content width (left when `direction` is -1) and then runs `done`.
    void slide(platform::Ref<platform::Group> target, int direction, std::function<void()> done = {});
    void forget(const std::string& name);

    const ViewEnv& env_;
    platform::Ref<platform::Group> accountGroup_;
    bool ownsGroup_ = false;  ///< the account group was made here, not lent by the caller
    std::map<std::string, Builder> registry_;
    std::vector<std::string> stack_;
    std::map<std::string, platform::Ref<platform::Group>> views_;
};

}  // namespace ost::sdks
