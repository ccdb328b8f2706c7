#pragma once
// The guide runner: shows one record of a guide chain at a time, on request of the screens. It plays the record's
// dialogue first, saves the novice progress on the server, skips explanation records that a returning player has
// seen, and refuses novice requests that leave the fixed order of the novice chains. The screen that owns the
// control under the hole asks for the next record; a tap record moves on by a tap anywhere.
//
// What callers rely on:
// - Every request sets the root group's `isGuiding`; ending a guide clears it and removes the layer.
// - A save or dialogue that completes after its request's layer was replaced or removed draws nothing.
// - A request for a chain or record that does not exist ends the guide (no dark screen is left behind).

#include <memory>
#include <string>
#include <string_view>

#include "frame/module.hpp"
#include "gameUI/guide/guide.hpp"

namespace ost::gameUI::guide {

/// The novice chain that follows `chain`, "over" after the last; empty for a chain outside the novice order.
std::string_view noviceSuccessor(std::string_view chain);

/// What the layer keeps: the request it shows, and the record drawn for it (0 while a save or dialogue is awaited).
struct GuideLayerState {
    std::shared_ptr<GuideRequest> request;
    std::int64_t index = 0;
};

class Guide : public frame::Module {
public:
    void createGuide(GuideRequest request);
    /// The request on the layer; nullptr when there is no layer.
    const GuideRequest* shown() const;
    /// The chain against which novice requests are tested.
    const std::string& currentChain() const { return chain_; }

private:
    void onCreate() override;
    void run(std::shared_ptr<GuideRequest> request);
    GuideChain* chainOf(GuideRequest& request);
    void finish(const std::shared_ptr<GuideRequest>& request, const GuideStep& record, std::int64_t index);
    void draw(const std::shared_ptr<GuideRequest>& request, const GuideStep& record, std::int64_t index);
    void tap(const std::shared_ptr<GuideRequest>& request, const GuideStep& record, std::int64_t index);
    /// Ends the guide: the layer goes and the flag is cleared.
    void end();

    std::shared_ptr<GuideRequest> current_;
    std::string chain_;
};

Guide& guideMod();

}  // namespace ost::gameUI::guide
