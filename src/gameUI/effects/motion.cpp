#include "gameUI/effects/motion.hpp"

#include <memory>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/module.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/effects/rewardFlights.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/gameUiHooks.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "platform/display/sprite.hpp"
#include "session/system/loginProcessMod.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

namespace {

// The grid reveal's item flight is the shared reward flight, with the item's icon.
void flyBought(const toolkit::StoreFlight& f) {
    IconItem item;
    item.ItemId = f.item;
    effects::storeEffect({.resType = item,
                          .parent = f.parent,
                          .startX = f.start.x,
                          .startY = f.start.y,
                          .endX = f.end.x,
                          .endY = f.end.y,
                          .scale = f.scale,
                          .time = f.time,
                          .childNum = f.childNum});
}

// A frame animation of the run's sprites for the effects: one pass of `time`, staying on its last frame.
toolkit::EffectSprite effectSprite(std::string_view name, double time, std::function<void()> onEnd) {
    auto object = mySprite().createSprite({.sprName = std::string(name), .time = time, .autoRemove = false});
    auto* sprite = dynamic_cast<toolkit::FrameSprite*>(object.get());
    if (!sprite) return {};
    if (onEnd) sprite->onComplete = [onEnd = std::move(onEnd)](const platform::SpriteEvent&) { onEnd(); };
    const platform::Ref<platform::Object> played = object;
    return {.object = object, .play = [played] {
                if (auto* s = dynamic_cast<platform::Sprite*>(played.get())) s->play();
            }};
}

// A frame of a packed picture set, cut into `parent`.
toolkit::ObjectRef packFrame(const platform::Ref<platform::Group>& parent, std::string_view pack,
                             std::string_view frame) {
    auto picture = toolkit::packImg::create(platform::Parent(parent), pack, frame, true);
    return picture ? toolkit::ObjectRef(picture->picture) : toolkit::ObjectRef{};
}

// The head of a speaking minister, on top of the stage for the caller to move.
toolkit::ObjectRef ministerHead(int masterId) { return createAvatar({.ctype = "minister", .cid = masterId}); }

// An item's bare picture, on top of the stage for the caller to move.
toolkit::ObjectRef itemPicture(std::int64_t itemId) {
    IconItem item;
    item.ItemId = itemId;
    return getItemImage({.item = item, .needBg = false});
}

// The barrage's lines of men's or women's voices.
std::vector<std::string> barrageLines(bool woman) {
    return toolkit::ui().client().dictionaries().langSeries(woman ? "Effects_Barrage_Woman_" : "Effects_Barrage_Man_");
}

class MotionMod : public frame::Module {
public:
    toolkit::Animations& get() { return *animations_; }

private:
    void onCreate() override {
        auto& ui = toolkit::ui();
        animations_ = std::make_unique<toolkit::Animations>(toolkit::AnimationServices{
            .stage = ui.stage(),
            .scheduler = ui.scheduler(),
            .root = ui.root(),
            .playSound = [&ui](std::string_view kind, std::string_view name) { ui.play(kind, name); },
            .itemImage = itemPicture,
            .color = [](int id) { return toolkit::toColor(toolkit::Colour(id)); },
            .texts = &ui.client().dictionaries(),
            .storeEffect = [](const toolkit::StoreFlight& f) { flyBought(f); },
            .head = ministerHead,
            .barrageMsg = barrageLines,
            .packImage = packFrame,
            .sprite = effectSprite,
            .isReverse = [&ui] { return ui.isReverse(); },
            .storeMainX =
                [this](double x) {
                    const auto& hooks = gameUiHooks();
                    const std::string scene = hooks.currentScene ? hooks.currentScene() : std::string(kMainScene);
                    mod<session::LoginProcessMod>().setMainX(scene, x);
                }});
    }
    std::unique_ptr<toolkit::Animations> animations_;
};

}  // namespace

toolkit::Animations& animations() { return toolkit::ui().client().mod<MotionMod>().get(); }

}  // namespace ost::gameUI::gameUi
