// What stands behind and beside the lines of a dialogue: the background with its weather, the speakers' portraits,
// the developer's skip, and the birds of the main map's sky.

#include <random>

#include "frame/client.hpp"
#include "frame/configs.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/story/story.hpp"
#include "gameUI/story/storyArt.hpp"
#include "modules/court/ministerTables.hpp"
#include "modules/court/wifeCompeteMod.hpp"
#include "platform/display/sprite.hpp"
#include "platform/time/easing.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::story {

using platform::Group;
using platform::Object;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kFadeMs = 500;

void weatherSkeleton(const Ref<Group>& parent, const std::string& name, const std::string& animation, Vec2 at,
                     double scale) {
    if (!ui().stage().textures()) return;  // a client that draws nothing makes no figure
    auto& anim = gameUi::skeletonAnim();
    auto figure = anim.newFigure(platform::Parent(parent), {.atlasFile = name});
    if (!figure) return;
    figure->x = at.x, figure->y = at.y;
    figure->xScale = figure->yScale = scale;
    figure->setAnimation(0, animation, true);
    figure->play();  // weather moves whatever the player's motion switch
}

// The picture number also picks the weather: 1 gets lightning and rain, 2 gets four leaf figures,
// other numbers get none.
void addWeather(const Ref<Group>& group, std::int64_t kind) {
    auto& u = ui();
    if (kind == 1) {
        if (auto flash = gameUi::mySprite().createSprite({.sprName = "lightning"})) {
            group->insert(flash.lock());
            flash->x = u.HALF_W(), flash->y = 200;
            flash->xScale = flash->yScale = 1.63;
            if (auto* s = dynamic_cast<platform::Sprite*>(flash.get())) s->play();
        }
        weatherSkeleton(group, "rain", "rain", {u.HALF_W(), u.HALF_H()}, 1);
    } else if (kind == 2) {
        const std::pair<Vec2, double> leaves[] = {{{80, 100}, 1}, {{270, 200}, 1}, {{650, 230}, 0.8}, {{300, 400}, 4}};
        for (const auto& [at, scale] : leaves) weatherSkeleton(group, "leaf", "animation3", at, scale);
    }
}

// A background stands centred, so flipping it back in a mirrored layer keeps the writing of the picture readable.
void keepReading(Object& picture) {
    if (frame::reverseUI::getIsReverse()) picture.xScale = -1;
}

bool isPlayer(std::int64_t roleType) { return roleType == player; }

}  // namespace

// Cross-fades to a new background; an empty value keeps the present one. The new group goes behind
// everything in the layer, the old background included, so the old one fades out in front of it
// over 500 ms.
void Story::changeBg(StoryLayer& layer, const std::optional<DialogBg>& value) {
    if (!value) return;
    auto& u = ui();
    if (auto old = layer.bg) {
        // The callback keeps its own reference, because layer.bg already names the new group by
        // the time the fade ends.
        u.scheduler().to(old, {.alpha = 0, .time = kFadeMs, .onComplete = [old] { old.remove(); }});
    }
    auto group = platform::create<Group>(platform::Parent(layer));
    group->toBack();
    layer.bg = group;
    // -1 passes both branches and leaves an empty group, so the old picture fades away to nothing.
    if (const auto* n = std::get_if<std::int64_t>(&*value)) {
        if (*n == 0) {
            toolkit::myUi::createMaskLayer({.alpha = 0.3, .parent = platform::Parent(group)});
        } else if (*n > 0) {
            auto pic =
                frame::newImage(platform::Parent(group), std::string(kStoryBgFolder) + std::to_string(*n) + ".jpg");
            pic->anchorY = 0;
            pic->x = u.HALF_W(), pic->y = 0;
            keepReading(*pic);
            addWeather(group, *n);
        }
        return;
    }
    auto pic = frame::newImage(platform::Parent(group), std::get<std::string>(*value));
    // A picture given by path stands on its lower edge, 280 above the bottom of the screen, while
    // numbered pictures hang from the top. On a screen 1000 high that edge is at 720.
    pic->anchorY = 1;
    pic->x = u.HALF_W(), pic->y = u.SCREEN_H() - 280;
    keepReading(*pic);
}

// Makes the portrait at its own scale; place and facing are left to changeRole(). An empty result,
// as for narration, means that no one is shown. An absent id counts as 0.
Ref<Object> Story::portraitOf(const DialogLine& line) {
    const bool skeleton = client().globalGroup().ISOPENSKELETON;
    const std::int64_t id = line.id.value_or(0);
    switch (line.roleType) {
        case player: {
            auto figure = gameUi::createRoleAndCloth({.isSkeleton = skeleton});
            if (figure && figure->getFasionId() != 0) figure->xScale = figure->yScale = 0.7;
            return figure;
        }
        case minister: {
            // The ministers' story table scales some figures; any other minister stands at 0.7.
            const auto& scales =
                frame::mod<frame::ConfigTables>().table<modules::MinistersCfg>("ministersCfg").storyMinisterCfg;
            const auto entry = scales.find(id);
            const double scale =
                entry == scales.end() ? modules::StoryMinisterScale{}.skeletonScale : entry->second.skeletonScale;
            return gameUi::draw_minister(
                {.id = id, .drawType = "full", .isSkeleton = skeleton, .imgScale = 1, .skeletonScale = scale});
        }
        case wife:
            return gameUi::draw_wives({.wivesId = id, .imgScale = 1, .isSkeleton = skeleton});
        case npc:
            return gameUi::createNPC({.nId = "story_" + std::to_string(id), .isSkeleton = skeleton});
        case boss:
            // The image starts on the stage, and changeRole() then moves it into the layer's
            // portraits.
            return frame::newImage(platform::Parent(ui().stage()),
                                   std::string(kBossFolder) + std::to_string(id) + ".png");
        default:
            return {};
    }
}

// Puts the line's speaker on screen, alternating sides. status holds the side to use now; the
// player is forced to the right and a minister to the left, and a placed portrait leaves status at
// the opposite side for the next one. So player, wife and npc in turn stand right, left, right.
void Story::changeRole(StoryLayer& layer, const DialogLine& line) {
    const auto& group = layer.portraits;
    // The same speaker keeps the portrait without sliding in again. The child count matters when
    // portraitOf() gave nothing: oldData then still names an earlier speaker whose portrait is
    // already gone.
    if (group->numChildren() > 0 && layer.oldData && layer.oldData->roleType == line.roleType &&
        layer.oldData->id == line.id)
        return;
    for (auto& child : group->children()) child->removeSelf();
    if (line.roleType == narration) {
        layer.oldData.reset();
        return;
    }
    if (isPlayer(line.roleType)) layer.status = 1;
    if (line.roleType == minister) layer.status = 0;
    auto portrait = portraitOf(line);
    if (!portrait) return;
    group->insert(portrait.lock());
    const double H = ui().SCREEN_H();
    const bool right = layer.status == 1;
    Vec2 at;
    switch (line.roleType) {
        case player:
            at = {620, H - 250};
            break;
        case minister:
            at = {150, H - 500};
            break;
        case wife:
            at = {right ? 550.0 : 200.0, H - 300};
            break;
        case npc:
            at = {right ? 580.0 : 170.0, line.id == 3 ? H - 580 : H - 300};
            break;
        default:
            at = {right ? 550.0 : 200.0, H - 660};
            break;
    }
    // A wife's own facing: wives 11 and 20 look as drawn, every other wife is drawn mirrored.
    double facing = 1;
    if (line.roleType == wife && line.id != 11 && line.id != 20) facing = -1;
    // The right side turns the facing round: wife 5 gets -1 on the left and 1 on the right, wife
    // 11 gets 1 and -1.
    if (right) facing = -facing;
    // Multiplying keeps the scale set by portraitOf(): a figure at 0.7 with facing -1 ends at
    // -0.7.
    portrait->xScale = portrait->xScale * facing;
    // The slide starts 50 further out and 20 lower, half transparent: a wife on the right goes
    // from x 600 to 550 in 300 ms.
    portrait->x = at.x + (right ? 50 : -50), portrait->y = at.y + 20, portrait->alpha = 0.5;
    ui().scheduler().to(portrait, {.x = at.x, .y = at.y, .alpha = 1, .time = 300, .easing = platform::ease::outQuart});
    layer.status = isPlayer(line.roleType) ? 0 : line.roleType == minister ? 1 : 1 - layer.status;
    layer.oldData = StoryLayer::Speaker{line.roleType, line.id};
}

void Story::developerSkip() {
    auto& root = client().globalGroup();
    const auto [kind, n] = mod<session::RoleMod>().getStatus();
    if (kind == "story") {
        mod<session::RoleMod>().action10018("over", 0, {[] {}, owner()});
        mod<modules::WifeCompeteMod>().action18100(9);
    }
    // This does not go through close(), so the dialogue's listener does not run. The flag has to
    // be cleared below, because removeLayers() keeps the finalizer from doing it.
    removeLayers();
    root.guideGroup.remove();
    root.guideGroup.reset();
    root.isGuiding = false;
}

Ref<Group> Story::flyBird(int kind) {
    auto group = platform::create<Group>(platform::Parent(ui().stage()));
    launchFlock(group, kind);
    // The interval is drawn once for the group, not for each flock. It is shorter than a flight,
    // so flocks overlap: with kind 2 at 20 s, flocks started at 0, 20 and 40 s share the sky until
    // the first lands at 55 s.
    const int interval = kind == 2 ? random(15000, 30000) : random(5000, 10000);
    // The group owns the timer, so the launches end with the group; launchFlock() also checks for
    // an empty reference.
    ui().scheduler().timer(interval, [this, group, kind] { launchFlock(group, kind); },
                           {.count = 0, .owner = group->owner()});
    return group;
}

// Sends up to six birds in one group from right to left, shrinking the group to a tenth on the
// way, and removes it on arrival. A bird whose sprite cannot be made is left out.
void Story::launchFlock(const Ref<Group>& group, int kind) {
    if (!group) return;
    const Vec2 from = kind == 2 ? Vec2{2260, 270} : Vec2{ui().SCREEN_W() - 200, 70};
    const Vec2 to = kind == 2 ? Vec2{30, 170} : Vec2{30, 70};
    const double flight = kind == 2 ? 55000 : 15000;
    auto flock = platform::create<Group>(platform::Parent(group));
    flock->x = from.x, flock->y = from.y;
    for (int k = 0; k < 6; ++k) {
        auto bird = gameUi::mySprite().createSprite({.sprName = "bird"});
        if (!bird) continue;
        flock->insert(bird.lock());
        bird->x = random(0, 580);
        bird->y = random(-50, 90);
        // Birds lower in the flock are larger: y -50 gives scale 1.5 and y 90 gives 2.9.
        bird->xScale = bird->yScale = 2 + bird->y / 100;
        if (auto* s = dynamic_cast<platform::Sprite*>(bird.get())) s->play();
    }
    ui().scheduler().to(flock, {.x = to.x,
                                .y = to.y,
                                .xScale = 0.1,
                                .yScale = 0.1,
                                .time = flight,
                                .easing = platform::ease::outCubic,
                                .onComplete = [flock] { flock.remove(); }});
}

// Both ends can come out, and lo must not exceed hi.
int Story::random(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

void addSkipControl(const Ref<Group>& layer, std::function<void()> skip) {
    auto& u = ui();
    toolkit::myWidget::newButton({.parent = layer,
                                  .default_ = toolkit::myWidget::kBtn2,
                                  .x = u.SCREEN_W() - 90,
                                  .y = 60,
                                  .text = u.langFile(kSkipLabel),
                                  .fontSize = 24,
                                  .onRelease = [skip = std::move(skip)] { skip(); }});
}

}  // namespace ost::gameUI::story
