/*
 * Runs one dialogue at a time through a line counter kept in its layer. new_() fetches the shared
 * script, replaces the layer on screen and has build() lay out the box and call showContent() for
 * the start line. From then on taps call showContent() again: it shows the line under the counter
 * and moves the counter on, or leaves that to the typewriter's end. A counter past the last line
 * leads to close(), which clears the shared guiding state before it runs the caller's listener.
 */
#include "gameUI/story/story.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/story/storyArt.hpp"
#include "session/music/musicMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::story {

using platform::Group;
using platform::Object;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kTextWidth = 680, kTypeWidth = 650, kTextSize = 28;
// Typing time follows the byte length, not the character count: 100 bytes take 1700 ms, and a
// character of three bytes accounts for 51 ms of it.
constexpr double kMsPerByte = 17;
constexpr double kDefaultScroll = 200;

template <class T>
Ref<T> selfOf(T& object) {
    return Ref<T>(std::static_pointer_cast<T>(object.shared_from_this()));
}

// Line numbers start at 1, and null is the sign that the dialogue is over: in a script of three
// lines, number 4 gives null and showContent() closes the layer. A missing config gives null as
// well.
const DialogLine* lineAt(const StoryLayer& layer, std::int64_t i) {
    if (!layer.config || i < 1 || i > std::int64_t(layer.config->dialog.size())) return nullptr;
    return &layer.config->dialog[std::size_t(i - 1)];
}

}  // namespace

Story& story() { return toolkit::ui().client().mod<Story>(); }

bool Story::new_(StoryOptions o) {
    auto& root = client().globalGroup();
    root.isGuiding = true;
    StoryConfig* config = mod<StoryScripts>().entry(o.dialogConfig, o.configNum);
    // Only this table treats a missing entry as an empty dialogue. The listener runs after the
    // flag is cleared, and a layer already on screen is left untouched.
    if (!config && o.dialogConfig == kSectionInterlude) {
        root.isGuiding = false;
        o.listener();
        return true;
    }
    Ref<Group> parent = o.parent;
    // The old layer's parent has to be read before removeLayers(), which empties layer_.
    if (!parent && layer_ && layer_->parent())
        parent = Ref<Group>(std::static_pointer_cast<Group>(layer_->parent()->shared_from_this()));
    if (!parent) parent = root.group();
    removeLayers();
    root.isGuiding = true;
    auto layer = platform::create<StoryLayer>(platform::Parent(parent));
    // build() calls showContent(), which finds its layer through layer_, so this has to be set
    // before building.
    layer_ = layer;
    root.storyGroup = layer;
    layer->config = config;
    layer->listener = std::move(o.listener);
    layer->onClose = [this, l = layer] {
        if (auto* p = l.get()) close(*p);
    };
    // Whoever removes the dialogue on screen (a release, its parent) ends its hold on the back key. A dialogue
    // replaced by the next one, or a client going down, leaves the flag alone.
    layer->onFinalize([this, life = owner(), rootGroup = root.group(), gg = &root] {
        if (!life.alive() || !rootGroup || replacing_) return;
        if (!layer_.get()) gg->isGuiding = false;
    });
    build(*layer, o.index.value_or(1));
    return false;
}

// Takes the dialogue down without running its listener. Setting `closed` first turns a later
// close() on the old layer into a no-op. While replacing_ is true the finalizer leaves isGuiding
// alone, so callers set the flag themselves afterwards.
void Story::removeLayers() {
    replacing_ = true;
    if (auto* old = layer_.get()) {
        old->closed = true;
        old->removeSelf();
    }
    client().globalGroup().storyGroup.remove();
    replacing_ = false;
    layer_.reset();
}

void Story::build(StoryLayer& layer, std::int64_t start) {
    auto& u = ui();
    auto self = selfOf(layer);
    layer.line = start;
    toolkit::myUi::createMaskLayer({.alpha = 0.01, .parent = platform::Parent(self)});
    changeBg(layer, layer.config ? layer.config->dialogBg : std::nullopt);
    layer.portraits = platform::create<Group>(platform::Parent(self));
    layer.shade = gameUi::newButtomShade(platform::Parent(self), {.y = u.SCREEN_H() - 283, .height = 100});
    auto box = gameUi::createNinePatchImgWithType(
        {.imgPath = std::string(kBox), .cornerWidth = 40, .cornerHeight = 40, .width = 750, .height = 300},
        platform::Parent(self));
    box->x = u.HALF_W(), box->y = u.SCREEN_H() - 150;
    auto inner = gameUi::createNinePatchImgWithType(
        {.imgPath = std::string(kInnerBox), .cornerWidth = 80, .cornerHeight = 80, .width = 740, .height = 290},
        platform::Parent(self));
    inner->x = u.HALF_W(), inner->y = u.SCREEN_H() - 150;
    auto divider = frame::newImage(platform::Parent(self), kDivider);
    divider->setSize({730, 2});
    divider->x = u.HALF_W(), divider->y = u.SCREEN_H() - 230;
    layer.divider = divider;
    auto edge = frame::newImage(platform::Parent(self), kTopEdge);
    edge->x = u.HALF_W(), edge->y = u.SCREEN_H() - 303;
    layer.name = toolkit::common::newText({.parent = platform::Parent(self), .size = 36});
    toolkit::common::setNewFontColorId(*layer.name, 1004);
    frame::reverseUI::setTextAnchorX(*layer.name, 0);
    layer.name->anchorY = 0.5;
    layer.name->x = 50, layer.name->y = u.SCREEN_H() - 260;
    if (!layer.config || !layer.config->notImgArrow) {
        layer.arrow = frame::newImage(platform::Parent(self), kArrow);
        layer.arrow->anchorX = 1;
        layer.arrow->x = 650, layer.arrow->y = u.SCREEN_H() - 90;
        layer.arrow->isVisible = false;
        gameUi::animations().arrowMoveEffect({.target = layer.arrow});
    }
    // Only the start line's scrollHeight and notTouchMask count here, since the text area and the
    // tap area are made once for the whole dialogue. Without a scrollHeight the area is 200 high.
    const DialogLine* first = lineAt(layer, start);
    layer.textTop = u.SCREEN_H() - 220;
    layer.area = platform::create<platform::ScrollView>(
        platform::Parent(self),
        platform::ScrollViewOptions{.left = 0,
                                    .top = layer.textTop,
                                    .width = 750,
                                    .height = first && first->scrollHeight ? *first->scrollHeight : kDefaultScroll,
                                    .horizontalScrollDisabled = true,
                                    .hideBackground = true,
                                    .hideScrollBar = true,
                                    .listener = [l = self](const platform::ScrollEvent& e) {
                                        // Once the player drags the text, the mark is far above a
                                        // text's height, so autoScroll() stops pulling the view
                                        // along until showContent() resets it.
                                        if (e.phase == platform::ScrollPhase::Moved) l->showHeight = 999999;
                                    }});
    if (!first || !first->notTouchMask) {
        auto tap = platform::create<platform::Rectangle>(platform::Parent(self), u.SCREEN_W(), u.SCREEN_H());
        tap->x = u.HALF_W(), tap->y = u.HALF_H(), tap->alpha = 0.01;
        toolkit::common::touchDelegate(
            {.target = tap, .view = layer.area, .onRelease = [this](const platform::TouchEvent&) { showContent(); }});
    }
    layer.text = toolkit::common::newText(
        {.parent = platform::Parent(layer.area->content()), .size = kTextSize, .width = kTextWidth});
    toolkit::common::setNewFontColorId(*layer.text, 1003);
    frame::reverseUI::setTextAnchorX(*layer.text, 0);
    layer.text->anchorY = 0;
    layer.text->x = 50, layer.text->y = 0;
    showContent();
    if (client().globalGroup().loadingCheatMod()) addSkipControl(self, [this] { developerSkip(); });
    frame::reverseUI::reverseUI(layer);
    // Inside a screen that is mirrored already (a feature's own dialogue) the two mirrorings would cancel.
    frame::reverseUI::keepOwnMirroring(layer);
}

// Shows the line at layer->line. A typed line can take two passes: the first starts the typewriter
// and leaves the counter where it is, so a tap during typing comes back to the same line and shows
// it whole. If the typewriter finishes first, its listener has moved the counter and the tap shows
// the next line.
void Story::showContent() {
    auto* layer = layer_.get();
    if (!layer || layer->closed) return;
    const std::int64_t i = layer->line;
    DialogLine* line = const_cast<DialogLine*>(lineAt(*layer, i));
    if (!line) return close(*layer);
    auto& u = ui();
    changeBg(*layer, line->dialogBg);
    layer->showHeight = kDefaultScroll;
    layer->area->scrollToPosition({.y = 0, .time = 10});
    changeRole(*layer, *line);
    if (layer->typed) {
        layer->typed->cancelPlay();
        layer->typed.remove();
    }
    std::string name;
    if (line->roleType == player)
        name = mod<session::RoleMod>().getNickName();
    else if (!line->name.empty())
        name = std::string(client().dictionaries().storyFile(line->name));
    layer->name->setText(name);
    const std::string text = line->originTxt ? line->txt : std::string(client().dictionaries().storyFile(line->txt));
    layer->divider->isVisible = !name.empty();
    layer->shade->isVisible = line->roleType != narration;
    // Without a name the text moves up by 40: with a screen height of 1000 its top is 740 instead
    // of 780.
    layer->area->y = name.empty() ? layer->textTop - 40 : layer->textTop;
    const std::int64_t next = line->over ? std::int64_t(layer->config->dialog.size()) + 1 : i + 1;
    if (layer->config->literally && !line->notLiterally) {
        typeLine(*layer, *line, text);
        // Without this mark a tap during typing would start the typewriter over instead of showing
        // the line whole.
        line->notLiterally = true;
        layer->text->isVisible = false;
        if (layer->arrow) layer->arrow->isVisible = false;
        startSounds(*layer, *line, i);
    } else {
        startSounds(*layer, *line, i);
        layer->text->setText(text);
        layer->text->isVisible = true;
        if (layer->arrow) layer->arrow->isVisible = true;
        layer->line = next;
    }
    (void)u;
    if (line->extraFunc) line->extraFunc();
}

void Story::typeLine(StoryLayer& layer, DialogLine& line, const std::string& text) {
    auto self = selfOf(layer);
    const std::int64_t next = line.over ? std::int64_t(layer.config->dialog.size()) + 1 : layer.line + 1;
    layer.text->setText(text);
    layer.typed = toolkit::myUi::createTxtShow({.text = text,
                                                .size = kTextSize,
                                                .width = kTypeWidth,
                                                .playTime = kMsPerByte * double(text.size()),
                                                .colorId = 1003,
                                                .listener =
                                                    [l = self, next] {
                                                        if (l->arrow) l->arrow->isVisible = true;
                                                        l->line = next;
                                                    },
                                                .inPlayListener = [this, l = self] { autoScroll(*l); }},
                                               platform::Parent(layer.area->content()));
    frame::reverseUI::setTextAnchorX(*layer.typed, 0);
    layer.typed->x = 50, layer.typed->y = 0;
}

// Follows the growing text while it is typed. showHeight is the height already scrolled for: in an
// area 200 high, a text growing to 240 scrolls to y -40 and sets the mark to 240, and further
// calls at that height do nothing.
void Story::autoScroll(StoryLayer& layer) {
    if (!layer.typed) return;
    const double h = layer.typed->contentBounds().height();
    if (h <= layer.showHeight) return;
    layer.showHeight = h;
    layer.area->scrollToPosition({.y = layer.area->height() - h, .time = 50});
}

// Both passes over a typed line come here, and soundsLine lets only the first start its sounds. A
// line without music returns before stopVoice(), so it does not cut off a voice from an earlier
// line.
void Story::startSounds(StoryLayer& layer, const DialogLine& line, std::int64_t number) {
    if (line.music.empty() || number == layer.soundsLine) return;
    layer.soundsLine = number;
    auto& music = mod<session::MusicMod>();
    music.stopVoice();
    for (const auto& s : line.music) {
        session::SoundRequest request{.kind = s.kind, .name = s.name, .channel = s.channel};
        if (s.volume) request.volume = *s.volume;
        music.play(std::move(request));
    }
}

void Story::close(StoryLayer& layer) {
    if (layer.closed) return;
    layer.closed = true;
    auto& root = client().globalGroup();
    root.isGuiding = false;
    mod<session::MusicMod>().stopVoice();
    // The listener is moved out first because the layer may be gone after removeSelf(). It runs
    // last, after the flag and layer_ are cleared, so it can start another dialogue whose own flag
    // and layer stay in place.
    auto listener = std::move(layer.listener);
    if (layer_ == selfOf(layer)) {
        root.storyGroup.reset();
        layer_.reset();
    }
    layer.removeSelf();
    listener();
}

}  // namespace ost::gameUI::story
