#pragma once
// The registry of one session's modules: each type is created on first use and lives until the registry is
// released. The client makes a fresh registry on every release and frees the old one at the end of the frame.

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "frame/module.hpp"

namespace ost::frame {

class Registry {
public:
    explicit Registry(Client& client) : client_(client) {}
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    /// Frees the modules, newest first.
    ~Registry();

    /// The module of type T, created (and told `onCreate`) when this registry has none yet. A module that needs
    /// itself while being created is a programming fault and throws.
    template <class T>
    requires std::is_base_of_v<Module, T> && std::is_default_constructible_v<T> T& get() {
        const std::type_index key(typeid(T));
        if (auto it = byType_.find(key); it != byType_.end()) {
            if (!it->second) throw std::logic_error(std::string("module needs itself while created: ") + key.name());
            return static_cast<T&>(*it->second);
        }
        if (released_) throw std::logic_error(std::string("module asked of a released registry: ") + key.name());
        byType_[key] = nullptr;
        auto made = std::make_unique<T>();
        T& ref = *made;
        adopt(key, std::move(made));
        return ref;
    }
    template <class T>
    T* find() const {
        auto it = byType_.find(std::type_index(typeid(T)));
        return it == byType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    /// Ends every module's owner, oldest first; the modules stay allocated until the registry is destroyed.
    void release();
    bool released() const { return released_; }
    std::size_t size() const { return modules_.size(); }

private:
    void adopt(std::type_index key, std::unique_ptr<Module> module);
    Client& client_;
    std::unordered_map<std::type_index, Module*> byType_;
    std::vector<std::unique_ptr<Module>> modules_;  // in creation order
    bool released_ = false;
};

}  // namespace ost::frame
