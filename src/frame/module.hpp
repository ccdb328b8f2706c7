#pragma once
// A module: one piece of the client's state and logic (a feature's records, a manager), created on first use by the
// client's registry and dropped whole on every release, so each session starts it afresh.
//
//     class MailMod : public frame::Module {
//         void onLogin(frame::Event& login) override { mails_.clear(); }
//     };
//     auto& mail = client.mod<MailMod>();
//
// What a module may rely on:
// - `onCreate` runs once, right after construction, with `client()` available; constructors must not use it.
// - `onLogin` and `onLogout` run on every "__login" and "__logout" of the event bus while the module lives, after the
//   listeners registered before the module was created (the frame's own come first).
// - `owner()` ends when the registry is released: timers, listeners and requests registered with it end at once,
//   before anything else of the next session runs. The object itself is freed at the end of that frame, so a
//   release from inside one of its own callbacks is safe.

#include <type_traits>

#include "base/lifetime.hpp"
#include "frame/event/eventManager.hpp"

namespace ost::frame {

class Client;

class Module {
public:
    Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    virtual ~Module() = default;

    /// Ends when the module is released.
    Owner owner() const { return life_.owner(); }
    bool released() const { return !life_.alive(); }

protected:
    Client& client() const { return *client_; }
    /// Another module of the same registry, created when needed.
    template <class T>
    T& mod() const;

    virtual void onCreate() {}
    virtual void onLogin(Event& login) { (void)login; }
    virtual void onLogout() {}

private:
    friend class Registry;
    Client* client_ = nullptr;
    Lifetime life_;
};

}  // namespace ost::frame
