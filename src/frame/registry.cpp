/*
 * Wires each new module to the client's login and logout events, and ends all owners before any
 * module is freed.
 */
#include "frame/registry.hpp"

#include "frame/client.hpp"

namespace ost::frame {

Registry::~Registry() {
    release();
    while (!modules_.empty()) modules_.pop_back();
}

void Registry::adopt(std::type_index key, std::unique_ptr<Module> module) {
    Module& m = *module;
    m.client_ = &client_;
    auto& bus = client_.events();
    bus.addEventListener<Event>(
        "__login", [&m](Event& e) { m.onLogin(e); }, m.owner());
    bus.addEventListener(
        "__logout", [&m] { m.onLogout(); }, m.owner());
    modules_.push_back(std::move(module));
    try {
        m.onCreate();
    } catch (...) {
        // `get` left a null entry as its creation mark; erasing it lets a later `get` retry
        // instead of reporting self-need.
        byType_.erase(key);
        m.life_.end();
        throw;
    }
    byType_[key] = &m;
}

void Registry::release() {
    released_ = true;
    for (auto& m : modules_) m->life_.end();
}

}  // namespace ost::frame
