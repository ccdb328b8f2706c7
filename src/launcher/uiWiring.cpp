// The toolkit's view of the client and the calls it makes into the layers above: click sounds through the music
// module, held items from the economy's bag, and the buttons' light animations from the sprite registry. The frame's
// common prompt is the toolkit's toast.

#include "frame/globalGroup.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/parts/frames.hpp"
#include "launcher/devPanelJumps.hpp"
#include "launcher/wiring.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/music/musicMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/settings/settingMod.hpp"
#include "toolkit/ui/prompts.hpp"

namespace ost::launcher {

namespace {

constexpr double kPowerBurstScale = 1.5;
constexpr int kPowerDigits = 3;       // the digit style of the power roll
// This is the spacing before scaling; numberRoll multiplies it by the roll's own xScale.
constexpr double kDigitAdvance = 25;  // the roll's digit spacing

/// Starts a light made by the sprite registry: a frame sprite or its stretched form.
void playLight(platform::Object& light) {
    // Both types have a play method but are reached here through the base object, hence the casts.
    // An object of another type is left unstarted.
    if (auto* sprite = dynamic_cast<platform::Sprite*>(&light)) {
        sprite->play();
    } else if (auto* stretched = dynamic_cast<toolkit::StretchedSprite*>(&light)) {
        stretched->play();
    }
}

}  // namespace

// The order matters: the sprite registry is made first because the light hook uses it, and the Ui
// must exist before it is provided to the client. The frame hooks come last, as their sound hook
// plays through ui_.
void Wiring::installToolkit() {
    auto& stage = app_.platform().stage();
    sprites_ = std::make_unique<toolkit::MySprite>(stage, client_.scheduler(), client_.folders());
    ui_ = std::make_unique<toolkit::Ui>(client_, toolkit::UiServices{.stage = stage,
                                                                     .back = client_.lasting<frame::BackUtils>(),
                                                                     .texts = nullptr,
                                                                     .root = client_.globalGroup().group()});
    auto& hooks = ui_->hooks();
    hooks.playSound = [this](std::string_view kind, std::string_view name) {
        (void)client_.mod<session::MusicMod>().play(std::string(kind), std::string(name));
    };
    // The bag is asked at each call, so a count is never kept here and cannot go stale.
    hooks.itemCount = [this](std::int64_t itemId) { return client_.mod<modules::ItemMod>().getItemCount(itemId); };
    // The light is inserted before it is started. If the registry makes no sprite, nothing is
    // inserted and the caller receives the empty handle, which it must check before use.
    hooks.lightEffect = [this](platform::Group& parent, std::string_view type, double width) {
        auto light = sprites_->createSprite({.sprName = std::string(type), .width = width});
        if (auto object = light.lock()) {
            parent.insert(object);
            playLight(*object);
        }
        return light;
    };
    client_.provide<toolkit::Ui>(*ui_);
    lendFrameHooks();
}

// Fills the client's hooks in place, so the frame can reach toolkit, session and SDK features
// without depending on those layers. Module lookups wait until a hook is called; the sound hook
// needs ui_ to be alive at that point.
void Wiring::lendFrameHooks() {
    auto& hooks = client_.hooks();
    hooks.common.prompt = [](std::string_view text) { toolkit::common::prompt(std::string(text)); };
    hooks.common.nickName = [this] { return client_.mod<session::RoleMod>().getNickName(); };
    hooks.root.playSound = [this](std::string_view set, std::string_view name) { ui_->play(set, name); };
    // Passes back the replay function from playFigure, which is empty when figures cannot be
    // drawn.
    hooks.root.skeleton = [this](platform::Group& parent, const frame::SkeletonFigure& figure) {
        return playFigure(parent, figure);
    };
    hooks.root.bottomShade = [](platform::Group& parent, double y, double height) {
        gameUI::gameUi::newButtomShade(platform::Parent(parent), {.y = y, .height = height});
    };
    hooks.root.openCustomerService = [this] { sdk_->online(); };
    hooks.root.cheatPanel = [](platform::Group& parent) { return cheatPanel(parent); };
    lendPowerRoll(hooks.root);
}

// The power-up notice: the role's power against the remembered base, the "power_up" burst and the digit roll.
void Wiring::lendPowerRoll(frame::GlobalGroupHooks& root) {
    // Base and role power are read separately at each call, and the base changes only through
    // setBasePower, so whoever shows the notice must store the new base itself.
    root.basePower = [this] { return client_.mod<session::RoleMod>().getBasePower(); };
    root.rolePower = [this] { return client_.mod<session::RoleMod>().getRolePower(); };
    root.setBasePower = [this](std::int64_t power) { client_.mod<session::RoleMod>().setBasePower(power); };
    // The given milliseconds become the sprite's play time. The raw pointer is turned back into a
    // shared one because the parent's insert takes shared ownership; without a sprite the burst is
    // skipped.
    root.powerSprite = [this](platform::Group& parent, double ms) {
        auto burst = sprites_->createSprite({.sprName = "power_up", .time = ms});
        if (auto* shown = burst.get()) {
            parent.insert(shown->shared_from_this());
            shown->xScale = shown->yScale = kPowerBurstScale;
            playLight(*shown);
        }
    };
    root.numberRoll = [](platform::Group& parent, std::int64_t from, std::int64_t to, double ms, double x, double y,
                         std::function<void()> done) {
        auto roll = gameUI::gameUi::animations().imgNumEffect({.beginNum = double(from),
                                                               .endNum = double(to),
                                                               .numTyp = kPowerDigits,
                                                               .time = ms,
                                                               .onEnd = std::move(done)});
        if (auto* shown = roll.get()) {
            parent.insert(shown->shared_from_this());
            // The larger number sets the width, so the roll has room for its longest value whether
            // the power rises or falls. From 980 to 12500 makes 5 digits, or 125 units at scale 1;
            // the roll then starts 62.5 left of x, which centres it there.
            const auto digits = double(std::to_string(std::max(from, to)).size());
            shown->x = x - digits * kDigitAdvance * shown->xScale / 2, shown->y = y;
        }
        // Handed back as a handle to the base type, so the frame needs no knowledge of the roll's
        // class.
        return platform::Ref<platform::Object>(roll);
    };
}

// Makes the animator on first use and keeps it in skeletons_, which owns it; callers get a
// borrowed pointer. It is null while the stage has no textures, and the check runs at each call,
// before the stored animator is considered.
toolkit::SkeletonAnim* Wiring::skeletons() {
    auto* textures = app_.platform().stage().textures();
    if (!textures) return nullptr;  // nothing is drawn: no figure either
    if (!skeletons_)
        skeletons_ =
            std::make_unique<toolkit::SkeletonAnim>(toolkit::SkeletonAnimServices{.folders = client_.folders(),
                                                                                  .textures = *textures,
                                                                                  .scheduler = client_.scheduler(),
                                                                                  .patches = &client_.loaderMod()});
    return skeletons_.get();
}

// Shows a figure in the parent, starts it and returns a function that starts it again. The
// returned function is empty when there is no animator, so a caller must test it before calling.
std::function<void()> Wiring::playFigure(platform::Group& parent, const frame::SkeletonFigure& f) {
    if (!skeletons()) return {};
    // The player's setting is copied to the animator before each new figure, so a change made in
    // between takes effect with the next one.
    skeletons_->ISOPENSKELETON = client_.mod<session::SettingMod>().getSkeletonOn();
    auto figure = skeletons_->newFigure(parent, {.atlasFile = f.name, .scale = f.scale});
    figure->x = f.x, figure->y = f.y;
    // An empty skin name is passed as no skin at all, not as a skin whose name is empty.
    const toolkit::FigureStart start{.animation = f.animation,
                                     .skin = f.skin.empty() ? std::nullopt : std::optional(f.skin)};
    skeletons_->startFigure(*figure, start);
    // The replay reuses the same animation and skin. The figure may have been removed from its
    // group by then, so its handle is checked and a missing figure makes the call do nothing. The
    // function also uses this Wiring's animator and must not outlive it.
    return [this, figure, start] {
        if (auto* shown = figure.get()) skeletons_->startFigure(*shown, start);
    };
}

}  // namespace ost::launcher
