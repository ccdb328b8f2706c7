#pragma once
// The strip near the top of the screen across which messages scroll from right to left one after another, fed by a
// list that can be refreshed while it runs. Entries are the server's broadcast records as they came.
//
// What callers may rely on:
// - Each message follows the one before 50 px behind it; several may be on screen at once.
// - The strip shares `dataSource` with its owner: `refresh` appends to it, `resetData` empties it.
// - Removing the strip ends every moving text at the next frame; no further entry is shown.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "platform/display/object.hpp"
#include "toolkit/widgets/replaceMulText.hpp"

namespace ost::gameUI::gameUi {

/// A message's text with placeholders between two # signs, and their values.
struct RollingText {
    std::string text;
    std::map<std::string, toolkit::translate::MulValue, std::less<>> value;
};

using RollingEntries = std::vector<json::object>;

struct RollingMessageOptions {
    platform::Ref<platform::Group> parent;                            ///< required
    std::shared_ptr<RollingEntries> dataSource;                       ///< required
    std::function<RollingText(const json::object&)> getTextAndValue;  ///< required
    double speed = 2;                                                 ///< pixels a frame
    std::optional<std::string> checkRepetitionKey;  ///< refreshed entries equal in this field to a listed one drop
    bool notLoop = false;                           ///< shown once, then the strip hides
    std::string borderPattern = "assets/unpack/system/explore_mystery/other19.png";
    double lineHeight = 8;
};

class RollingMessage : public platform::Group {
public:
    explicit RollingMessage(platform::Stage& stage) : Group(stage) {}

    void play();
    /// Appends `list` (unless `skipAppend`) and starts when idle and there is something to show.
    void refresh(const RollingEntries& list, bool skipAppend = false);
    void cancel();
    void resetData();

    bool playing() const { return playing_; }
    std::size_t index() const { return index_; }  ///< 1-based: the next entry to show

    void build(RollingMessageOptions options);

private:
    struct Mover;
    void showEntry();
    void step(const std::shared_ptr<Mover>& m);
    void clean(const std::shared_ptr<Mover>& m);
    void fadeBand(double to, std::function<void()> then);

    RollingMessageOptions o_;
    platform::Ref<platform::Group> band_;
    std::size_t index_ = 1;
    bool playing_ = false;
};

/// The strip, inserted into `parent` and hidden until it plays.
platform::Ref<RollingMessage> createRollingMessage(RollingMessageOptions options);

}  // namespace ost::gameUI::gameUi
