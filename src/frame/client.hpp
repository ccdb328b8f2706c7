#pragma once
// The client: one object that owns everything of a running game that is not on the screen. It holds the settings,
// the event bus, the module registry, the login record of the current session (`runtime`) and the frame's shared
// services; feature code reaches it through `mod<T>()` and the frame's functions.
//
// Two lifetimes meet here. The settings, the layout, the logger, the file helper and the patch loader live as long as
// the client. Everything a session builds (its modules, its bus listeners, its countdowns) goes with `release`,
// which a logout or restart runs: the old modules' owners end at once, their memory is freed at the end of the frame,
// and the next `mod<T>()` makes a fresh module. There are no globals: a test can start a fresh client in the same
// process.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "frame/dataLoader.hpp"
#include "frame/deadlines.hpp"
#include "frame/dictionaries.hpp"
#include "frame/event/eventManager.hpp"
#include "frame/hooks.hpp"
#include "frame/layout.hpp"
#include "frame/registry.hpp"
#include "frame/settings.hpp"
#include "frame/tools/clock.hpp"
#include "frame/tools/timeUtils.hpp"
#include "frame/updater/loader.hpp"
#include "frame/utils/fileUtils.hpp"
#include "frame/utils/logUtils.hpp"
#include "platform/files/folders.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/unhandled.hpp"

namespace ost::frame {

class ReLib;
class GlobalGroup;

/// Switches of the toolkit's screen effects, for the current login.
struct RuntimeUi {
    bool isSkipEnterEffect = false;
    bool isSkipExitEffect = false;
};

/// The record of the current login. Never edited across a release: each release replaces it.
struct Runtime {
    std::int64_t loginCount = 0;  ///< releases since the client started; answers of an older count are dropped
    std::optional<std::string> jwt;
    std::optional<std::string> Sess;
    std::optional<std::string> SK;
    std::optional<std::int64_t> rid;
    std::optional<bool> alreadyLogin;
    std::optional<RuntimeUi> ui;
};

/// What the platform lends the client. All must outlive it.
struct ClientServices {
    const platform::Folders& folders;
    platform::Scheduler& scheduler;
    const Clock& clock;
    const platform::ErrorSink& errors;
};

class Client {
public:
    /// `layout` is fixed for the client's life (see contentLayout).
    Client(Settings settings, ClientServices services, Layout layout = {});
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client();

    /// The client that the free `mod<T>()` reaches: the one made last, until it is destroyed.
    static Client* current();

    const Settings& settings() const { return settings_; }
    const Layout& layout() const { return layout_; }
    Layout& layout() { return layout_; }
    EventManager& events() { return events_; }
    const Runtime& runtime() const { return runtime_; }
    Runtime& runtime() { return runtime_; }
    ServerClock& serverClock() { return serverClock_; }
    Logger& log() { return log_; }
    const FileUtils& files() const { return files_; }
    const platform::Folders& folders() const { return services_.folders; }
    const Clock& clock() const { return services_.clock; }
    platform::Scheduler& scheduler() { return services_.scheduler; }
    const platform::ErrorSink& errors() const { return services_.errors; }
    /// The hot update's loader; it keeps its table across releases.
    PatchLoader& loaderMod() { return loader_; }
    const DataLoader& data() const { return data_; }
    /// The one-second deadline list of the current session.
    DeadlineList& timerListener() { return *deadlines_; }

    /// The language of the session: the loaded dictionaries' language, else the setting.
    std::string langCode() const;
    /// The texts of the session's language; the root group loads them.
    Dictionaries& dictionaries() { return dictionaries_; }
    const Dictionaries& dictionaries() const { return dictionaries_; }

    /// The calls into the layers above, which the launcher fills.
    FrameHooks& hooks() { return hooks_; }

    /// The platform wrappers and the root group, installed once by the launcher; both live as long as the client.
    /// Asking for one that is not installed is a programming fault and throws.
    void install(std::unique_ptr<ReLib> wrappers);
    void install(std::unique_ptr<GlobalGroup> root);
    ReLib& reLib();
    GlobalGroup& globalGroup();
    bool hasReLib() const { return reLib_ != nullptr; }

    /// The module of type T of the current session.
    template <class T>
    T& mod() {
        return registry_->get<T>();
    }
    Registry& registry() { return *registry_; }

    /// State that outlives every release (the stored login record, the local archive, the music in play): one object
    /// of type T, made on first use and freed with the client. A restart keeps it too.
    template <class T>
    T& lasting() {
        auto& slot = lasting_[std::type_index(typeid(T))];
        if (!slot) slot = std::shared_ptr<void>(std::make_shared<T>());
        return *static_cast<T*>(slot.get());
    }

    /// Lends the client a service of the launcher's (the network's transports, a layer's hooks) under its type. It
    /// outlives every release and must outlive the client; a second call replaces the first.
    template <class T>
    void provide(T& service) {
        provided_[std::type_index(typeid(T))] = &service;
    }
    /// The service lent under type T, or nullptr.
    template <class T>
    T* provided() const {
        auto it = provided_.find(std::type_index(typeid(T)));
        return it == provided_.end() ? nullptr : static_cast<T*>(it->second);
    }

    /// Ends the current session: a new login record (login count + 1, token "" and server clock reset), "__logout"
    /// heard by the old listeners, the deadline list cleared, every bus listener dropped (system events too) and the
    /// modules released. Safe to call from inside any callback of the old session; then the next session starts.
    void release();
    /// As `release`, running `afterLogout` right after "__logout" was heard, before the bus is cleared.
    void release(const std::function<void()>& afterLogout);
    /// Drops the session's modules (their owners end now, their memory at the end of the frame) and starts an empty
    /// registry; the login record, the bus and the deadline list stay.
    void reloadModules();
    /// Frees what the last releases left. The loop calls it once a frame, after everything else.
    void endFrame();
    /// Registries waiting for the end of the frame.
    std::size_t retiredRegistries() const { return retired_.size(); }

private:
    void start();

    Settings settings_;
    ClientServices services_;
    Layout layout_;
    Logger log_;
    FileUtils files_;
    PatchLoader loader_;
    DataLoader data_;
    ServerClock serverClock_;
    EventManager events_;
    Runtime runtime_;
    Dictionaries dictionaries_;
    FrameHooks hooks_;
    std::unique_ptr<ReLib> reLib_;
    std::unique_ptr<GlobalGroup> globalGroup_;
    std::unique_ptr<DeadlineList> deadlines_;
    std::unique_ptr<Registry> registry_;
    std::vector<std::unique_ptr<Registry>> retired_;
    std::vector<std::unique_ptr<DeadlineList>> retiredDeadlines_;
    std::unordered_map<std::type_index, void*> provided_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> lasting_;
};

/// The module of type T of the current client's session.
template <class T>
T& mod() {
    return Client::current()->mod<T>();
}

template <class T>
T& Module::mod() const {
    return client_->mod<T>();
}

}  // namespace ost::frame
