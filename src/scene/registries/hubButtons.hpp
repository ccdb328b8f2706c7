#pragma once
// The hub's round activity buttons below the top bar: a feature registers each button it adds to the fixed row at
// the top right, the left column or the folding right column (the activities of the moment), with its picture,
// label, red-point key, the rule that shows it and what a tap does. The hub builds the registered buttons of a row
// after its own, in the order registered, every time the map is built, and reads each rule again every second.

#include <functional>
#include <vector>

#include "scene/hubActivities/topActivityDialog.hpp"

namespace ost::scene {

enum class HubColumn { Fixed, Left, Right };

class HubButtons {
public:
    /// Makes the entry of a button for the hub that shows it (a tap may ask the hub whether it still shows).
    using Make = std::function<placeMap::ActivityEntry(placeMap::TopActivityDialog& hub)>;

    void add(HubColumn column, Make make) { buttons_.push_back({column, std::move(make)}); }
    /// What a feature puts into the hub's button group beside the buttons (the team invitation icons), each time
    /// the group is built; it ends with the group.
    using Decorate = std::function<void(const platform::Ref<platform::Group>& root)>;
    void addDecoration(Decorate decorate) { decorations_.push_back(std::move(decorate)); }
    void decorate(const platform::Ref<platform::Group>& root) const {
        for (const auto& d : decorations_)
            if (d) d(root);
    }
    /// The entries of `column` for `hub`, in the order registered.
    std::vector<placeMap::ActivityEntry> entries(HubColumn column, placeMap::TopActivityDialog& hub) const;

private:
    struct Button {
        HubColumn column;
        Make make;
    };
    std::vector<Button> buttons_;
    std::vector<Decorate> decorations_;
};

}  // namespace ost::scene
