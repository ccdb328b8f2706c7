// The store: its jumps (the store and the cash gift packs).

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"
#include "modules/economy/storeMod.hpp"

namespace ost::features {

using namespace gameUI::skipScene;
using gameUI::jumpRequest::answered;
using gameUI::jumpRequest::plain;

// Adds the jumps to the store and to the cash gift view, each with a store module request that
// goes ahead of the view: the list through netStoreData for the store, action11103 for the gifts.
void store(frame::FeatureRegistry& registry) {
    auto& jumps = registry.get<gameUI::JumpTable>();
    using modules::StoreMod;
    jumps.add(STORE_SCENE, "STORE_SCENE",
              {"storeScene.storeScene",
               OpenType::View,
               "store",
               [](std::function<void(std::any)> done) {
                   // The jump waits for done, which this callback calls with an empty value.
                   frame::mod<StoreMod>().netStoreData(
                       false, Callback<>([done = std::move(done)] { done({}); }, Owner::forever()));
               },
               JumpParams{.openType = 3},
               {}});
    jumps.add(
        CASHGIFT, "CASHGIFT",
        {"storeScene.cashGift", OpenType::View, "cash gift packs", plain<StoreMod, &StoreMod::action11103>(), {}, {}});
}

}  // namespace ost::features
