#pragma once
// The story player: plays one dialogue script as a full-screen layer on top of the game (portrait, speaker's name,
// the line typed out or shown whole, its voice and music, the background and its weather). Taps lead from line to
// line; after the last line the layer closes and the caller's listener runs once. Also the flocks of birds that
// cross the sky of the main map.
//
// What callers rely on:
// - One dialogue at a time, kept as the root group's `storyGroup`; a new one replaces it and the old listener never
//   runs. The root group's `isGuiding` is set while it plays.
// - A missing entry of "TcSectionInterlude" is an empty dialogue: the listener runs before `new_` returns, which
//   returns true. Callers of the other tables pass entries that exist.
// - Removing the layer (or its parent) ends its typewriter, timers, transitions and touches; the flag is cleared
//   when the layer on screen goes.

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "base/callback.hpp"
#include "frame/module.hpp"
#include "gameUI/story/storyScripts.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/myUiText.hpp"

namespace ost::gameUI::story {

struct StoryOptions {
    std::string dialogConfig;  ///< the table, required
    std::int64_t configNum = 0;
    std::optional<std::int64_t> index;  ///< the start line; absent: 1
    Callback<> listener;
    /// Where the layer goes; absent: where the dialogue on screen stands, else the top of the root group (the
    /// catalogue shows it inside its sample).
    platform::Ref<platform::Group> parent;
};

/// The layer of one dialogue, with the state of its playing.
class StoryLayer : public platform::Group {
public:
    explicit StoryLayer(platform::Stage& stage) : Group(stage) {}

    /// Ends the dialogue as after its last line.
    std::function<void()> onClose;
    /// The side of the next wife, NPC or boss portrait: 0 left, 1 right.
    int status = 0;
    /// Who stands on screen.
    struct Speaker {
        std::int64_t roleType = 0;
        std::optional<std::int64_t> id;
    };
    std::optional<Speaker> oldData;

    StoryConfig* config = nullptr;
    std::int64_t line = 1;        ///< the line that the next showing displays
    std::int64_t soundsLine = 0;  ///< the last line whose sounds were started
    double showHeight = 200;      ///< the auto-scroll mark
    double textTop = 0;
    Callback<> listener;
    bool closed = false;

    platform::Ref<platform::Group> bg, portraits;
    platform::Ref<platform::Rectangle> shade;
    platform::Ref<platform::Object> divider;
    platform::Ref<platform::Text> name, text;
    platform::Ref<platform::Image> arrow;
    platform::Ref<platform::ScrollView> area;
    platform::Ref<toolkit::myUi::TypewriterText> typed;
};

class Story : public frame::Module {
public:
    /// Plays the entry; true only for a missing entry of "TcSectionInterlude".
    bool new_(StoryOptions options);
    /// Shows the current line of the dialogue on screen and moves on.
    void showContent();
    /// The dialogue on screen; empty when none.
    platform::Ref<StoryLayer> layer() const { return layer_; }
    /// Ends the opening story at once, for developers: the guide moves past it when the saved progress is "story".
    void developerSkip();
    /// A group in which flocks of birds keep crossing (kind 1 or 2) until it is removed.
    platform::Ref<platform::Group> flyBird(int kind = 1);

private:
    void build(StoryLayer& layer, std::int64_t start);
    void close(StoryLayer& layer);
    void changeBg(StoryLayer& layer, const std::optional<DialogBg>& value);
    void changeRole(StoryLayer& layer, const DialogLine& line);
    platform::Ref<platform::Object> portraitOf(const DialogLine& line);
    void startSounds(StoryLayer& layer, const DialogLine& line, std::int64_t number);
    void typeLine(StoryLayer& layer, DialogLine& line, const std::string& text);
    void autoScroll(StoryLayer& layer);
    void launchFlock(const platform::Ref<platform::Group>& group, int kind);
    void removeLayers();
    int random(int lo, int hi);

    platform::Ref<StoryLayer> layer_;
    std::mt19937 random_;
    bool replacing_ = false;
};

Story& story();

}  // namespace ost::gameUI::story
