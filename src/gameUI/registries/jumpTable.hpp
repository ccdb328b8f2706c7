#pragma once
// Jumps by id: a feature registers each jump that opens one of its screens (its id, the constant's name and the
// entry: where the screen lives, how it opens, what it fetches first and what guards it). The router
// (`skipScene::show`, `entryOf`, `jumpIds`) reads this table of the current client; an id that no feature
// registered opens nothing.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.hpp"
#include "frame/client.hpp"
#include "gameUI/router/skipScene.hpp"

namespace ost::gameUI {

class JumpTable {
public:
    /// Registers jump `id`; a second registration of the id replaces the first.
    void add(int id, std::string name, skipScene::JumpEntry entry);

    /// The entry of `id`; nullptr when none was registered.
    const skipScene::JumpEntry* entryOf(int id) const;
    /// The constant's name of `id`; empty when none was registered.
    std::string_view nameOf(int id) const;
    /// Every registered id, ascending.
    std::vector<int> ids() const;

private:
    struct Row {
        std::string name;
        skipScene::JumpEntry entry;
    };
    std::map<int, Row> rows_;
};

/// The data requests that most jumps make: a module's operation, called on the current client's session. The
/// answer always reaches the router, which decides then whether the screen still opens.
namespace jumpRequest {

/// An operation that calls back without a value.
template <class M, void (M::*Action)(Callback<>)>
skipScene::DataRequest plain() {
    return [](std::function<void(std::any)> done) {
        (frame::mod<M>().*Action)(Callback<>([done = std::move(done)] { done({}); }, Owner::forever()));
    };
}

/// An operation whose answer goes on to the screen.
template <class M, class A, void (M::*Action)(Callback<const A&>)>
skipScene::DataRequest answered() {
    return [](std::function<void(std::any)> done) {
        (frame::mod<M>().*
         Action)(Callback<const A&>([done = std::move(done)](const A& a) { done(a); }, Owner::forever()));
    };
}

}  // namespace jumpRequest

}  // namespace ost::gameUI
