#pragma once
// The starting point of a new feature module: copy this folder, rename, and replace the action. It keeps what the
// login record gives the feature, answers a question about it, and sends one numbered action whose answer it hands
// to the caller and announces on the bus.
//
//     mod<TemplateMod>().test10001({}, Callback<const json::value&>([](const json::value& answer) { ... }, owner()));
//
// The answer also goes out as the bus event "test" (a `TemplateEvent`).

#include <string>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/event/eventManager.hpp"
#include "frame/module.hpp"

namespace ost::modules {

/// The payload of "test": the action's answer.
struct TemplateEvent : frame::Event {
    json::value answer;
};

class TemplateMod : public frame::Module {
public:
    static constexpr const char* kTestEvent = "test";
    static constexpr std::int64_t kTestAction = 10001;
    static constexpr double kDelayMs = 1000;

    /// Keeps the player's role record of the login record.
    void init();
    std::string getNickName() const;
    /// After a second, sends the action with {test = true}. An answer whose Stat is 0 goes to `callback` and out as
    /// "test"; any other shows its Info as a prompt.
    void test10001(json::object arguments, Callback<const json::value&> callback);

private:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

    json::object TbRole_;
};

}  // namespace ost::modules
