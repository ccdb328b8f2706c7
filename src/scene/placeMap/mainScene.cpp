#include "scene/placeMap/mainScene.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/screenCatalogue.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/utils/backUtils.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/guide/storyUnlock.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/router/screenJump.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/campaign/infiniteWarMod.hpp"
#include "modules/campaign/stageMod.hpp"
#include "modules/court/manageAssetsMod.hpp"
#include "modules/economy/foreshowMod.hpp"
#include "modules/economy/signMod.hpp"
#include "platform/display/cached_group.hpp"
#include "platform/display/image.hpp"
#include "platform/input/hit_test.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/chatScene/chatBar.hpp"
#include "scene/entryQueue/entryPopups.hpp"
#include "scene/hubActivities/topActivityDialog.hpp"
#include "scene/mainTask/mainTaskDialog.hpp"
#include "scene/placeMap/hubBars.hpp"
#include "scene/placeMap/mapLife.hpp"
#include "scene/unlock/lockedDialog.hpp"
#include "session/login/loginHooks.hpp"
#include "session/music/musicMod.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/registries/redPointChecks.hpp"
#include "session/role/roleMod.hpp"
#include "session/system/loginProcessMod.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::placeMap {

using platform::Group;
using platform::Ref;
using toolkit::moveMapState;

namespace {

// The buildings' name plates stand above the activity column beside the map, so that a plate that slides under the
// column reads whole; the layer follows the map's every move. Where one of the column's buttons lies under a touch,
// the plates give way, so the column still takes its taps.
class PlateLayer : public Group {
public:
    using Group::Group;
    Ref<Group> column;
    bool admitsChildHits(Vec2 contentPoint) const override {
        auto* c = column.get();
        if (!c || !platform::takesHits(*c)) return true;
        return platform::objectsAt(*c, contentPoint, [](const platform::Object& o) { return o.hasInputListeners(); })
            .empty();
    }
};

// The plates keep the map's place, scale and turn, wherever a drag, a coast or a zoom has taken it.
void followMap(Group& layer, const platform::Object& map) {
    layer.x = map.x, layer.y = map.y;
    layer.xScale = map.xScale, layer.yScale = map.yScale;
    layer.rotation = map.rotation, layer.alpha = map.alpha;
}

constexpr const char* kPainting = "assets/unpack/bg/place_map/map/bg1.jpg";
constexpr const char* kPlate = "assets/unpack/image9/image49.png";
constexpr const char* kArrow = "assets/unpack/other/arrow/16.png";
constexpr double kPlateHeight = 47, kPlatePad = 100, kPlateBob = 15;
constexpr double kStripLeft = 10, kStripAboveBottom = 230;

frame::Client& client() { return toolkit::ui().client(); }
toolkit::Animations& anim() { return gameUI::gameUi::animations(); }
double screenH() { return toolkit::ui().SCREEN_H(); }

bool openByName(std::string name, gameUI::ScreenMode mode = gameUI::ScreenMode::Scene) {
    // A scene that stands as the "not built yet" board leads back to the map when it closes.
    std::function<void()> back;
    if (mode == gameUI::ScreenMode::Scene) back = [] { gameUI::openScreen({.name = MainScene::kName}); };
    return gameUI::openScreen({.name = std::move(name), .mode = mode, .onClose = std::move(back)});
}

bool contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void MainScene::onCreate(Group& view) {
    visit_ = std::make_unique<Lifetime>();
    buildings_.clear(), tRedList_.clear(), lockList_.clear();
    buildLayers(view);
    trackArrival();
    client().lasting<frame::BackUtils>().clean();
    buildMap();
    buildMapLife({.mainGroup = mainGroup_,
                  .cloudLayer = cloudLayer_,
                  .scene = sceneGroup_,
                  .mapWidth = kMapWidth,
                  .flashTimer = &fightLightTimer1_});
    buildBuildings();
    buildTaskStrip();
    client().events().addEventListener<toolkit::common::RedBallEvent>(
        "updateRedBall", [this](toolkit::common::RedBallEvent& e) { onRedBall(e); }, visit_->owner());
    auto shade = gameUI::gameUi::newButtomShade(*sceneGroup_, {.y = client().layout().TOP_MOVE_Y + 40, .height = 30});
    shade->alpha = 0.6, shade->yScale = -1;
    chatScene::addMapChatBar(*sceneGroup_);
    const auto bars = addHubBars(*sceneGroup_);
    auto active = frame::mod<TopActivityDialog>().createBtnActive();
    sceneGroup_->insert(active.lock());
    active->x = 0, active->y = bars.resBarY + 50;
    activeGroup_ = active.as<Group>();
    if (auto* plates = dynamic_cast<PlateLayer*>(textGroup_.get())) {
        plates->column = activeGroup_;
        plates->toFront();
    }
    frame::mod<session::RedPointMod>().updateRedPoint();
    buildArrows();
    frame::mod<modules::ForeshowMod>().checkNewSys();
}

void MainScene::buildLayers(Group& view) {
    root_ = platform::create<Group>(view);
    sceneGroup_ = platform::create<Group>(*root_);
    client().globalGroup().boardCount = 0;
    sceneGroup2_ = platform::create<Group>(*root_);
    // The map keeps its picture between frames: the clouds and the bars over it then draw over one picture, and
    // only what moves on it (the sea, the patrols, the ships) is drawn again in it. Its painting lies beneath all.
    auto map = platform::create<platform::CachedGroup>(*sceneGroup_);
    map->opaque = true;
    mainGroup_ = map;
    sceneGroup_->state<EntryPopupState>().mainGroup = mainGroup_;
    cloudLayer_ = platform::create<Group>(*sceneGroup_);
    leftGroup_ = platform::create<Group>(*sceneGroup_);
    rightGroup_ = platform::create<Group>(*sceneGroup_);
}

// The attribution service hears of a role's first arrival on the map in a region (the SDK sends it once a role).
void MainScene::trackArrival() {
    const auto& region = client().globalGroup().lastRegionId;
    if (region && *region != 0) return;
    if (const auto* hooks = client().provided<session::LoginHooks>(); hooks && hooks->ADcustom)
        hooks->ADcustom({.eventId = "event_18",
                         .eventName = "登陆到主界面成功",
                         .roleId = std::to_string(frame::mod<session::RoleMod>().getRid()),
                         .isRepeat = false});
}

void MainScene::buildMap() {
    // The painting keeps a picture of its own, at the screen's pixels: where the map's picture is drawn again, it
    // is copied from there instead of filtered anew from its large texture.
    auto still = platform::create<platform::CachedGroup>(*mainGroup_);
    auto painting = client().reLib().newImageRect(*still, kPainting, {kMapWidth, kMapHeight});
    painting->anchorX = 0, painting->anchorY = 1;
    painting->x = 0, painting->y = screenH();
    auto& m = moveMapState(*mainGroup_);
    m.object_list = {{cloudLayer_, 1}};
    m.leftGroup = leftGroup_, m.rightGroup = rightGroup_;
    m.isMain = true;
    m.contentWidth = kMapWidth;
    m.isNotEnable = client().globalGroup().guideGroup.exists();
    anim().attachMoveMap(mainGroup_);
    frame::reverseUI::reverseUI(*mainGroup_, true);
}

// The main task strip at the lower left, above the map and below the bars.
void MainScene::buildTaskStrip() {
    auto holder = platform::create<Group>(*sceneGroup_);
    auto strip = mainTaskDialog::new_(*sceneGroup_);
    holder->insert(strip.lock());
    strip->addTouch(*strip);
    const Rect bounds = strip->contentBounds();
    strip->x = kStripLeft - bounds.xMin;
    strip->y = screenH() - kStripAboveBottom + client().layout().BOTTOM_MOVE_Y;
    taskStrip_ = strip;
}

void MainScene::buildArrows() {
    const auto& l = client().layout();
    for (auto [group, x, turn] : {std::tuple{leftGroup_, 30.0, 180.0}, std::tuple{rightGroup_, l.SCREEN_W - 30, 0.0}}) {
        auto arrow = client().reLib().newImage(*group, kArrow);
        arrow->x = x, arrow->y = l.HALF_H, arrow->rotation = turn;
        anim().apply24({.target = arrow, .speed = 0.004, .status = 2, .beginScale = 0.8, .endScale = 1});
    }
}

void MainScene::buildBuildings() {
    const auto buildings = frame::registered<MapBuildings>(client()).shown();
    const auto locked = frame::mod<modules::ForeshowMod>().getAllLockedIds();
    auto plates = platform::create<PlateLayer>(*sceneGroup_);
    textGroup_ = plates;
    followMap(*plates, *mainGroup_);
    moveMapState(*mainGroup_).object_list.push_back({plates, 1});
    plates->stage().everyFrame.add(
        [this, plates = Ref<Group>(plates), map = mainGroup_](double) {
            if (!plates || !map) return;
            followMap(*plates.get(), *map.get());
            keepPlatesClearOfColumn();
        },
        plates->owner());
    for (std::size_t i = 0; i < buildings.size(); ++i) buildBuilding(buildings[i], int(i) + 1, locked);
}

void MainScene::buildBuilding(const MapBuildings::Ptr& building, int i, const std::vector<std::int64_t>& locked) {
    const auto& row = building->row;
    const double h = screenH();
    auto picture = client().reLib().newImage(*mainGroup_, row.picture());
    picture->x = row.imgPos.x, picture->y = h - row.imgPos.y;
    picture->toBack();
    picture->name = "building_" + std::to_string(row.img_id);

    const auto label = toolkit::ui().langFile(row.name);
    const auto measure = client().reLib().newText({.parent = *textGroup_, .text = label, .fontSize = 25});
    const double width = measure->width() + kPlatePad;
    measure.remove();
    auto plate = toolkit::myWidget::newButton({.parent = textGroup_,
                                               .default_ = kPlate,
                                               .width = width,
                                               .height = kPlateHeight,
                                               .cornerWidth = 50,
                                               .cornerHeight = 23.5,
                                               .x = row.txtPos.x,
                                               .y = h - row.txtPos.y,
                                               .spriteType = row.spriteType,
                                               .text = label,
                                               .fontSize = 25,
                                               .textColor = 1,
                                               .onRelease = [this, building] { tap(building); },
                                               .view = mainGroup_});
    plate->name = "btnBuilding" + std::to_string(i);
    if (plate->lightEffect) plate->lightEffect->y = -10;
    frame::reverseUI::reverseUI(*plate, true);

    const bool isLocked = row.sys_id && contains(locked, *row.sys_id);
    if (isLocked)
        addLock(i, *row.sys_id, plate);
    else
        gameUI::gameUi::changeImageState({.target = plate, .yOffSet = kPlateBob});

    anim().setBuildingTouchEvent({
        .target = picture,
        .mainGroup = mainGroup_,
        .vertices = row.vertices,
        .verticesOffsetXY = row.verticesOffsetXY,
        .musicName = isLocked ? std::optional<std::string>("button_grey") : std::nullopt,
        .releaselistener = [this, building] { tap(building); },
        .onCancelled = [this](const platform::TouchEvent& e) { onBuildingDrag(e); },
        .stateChangeListener = [this] { onBuildingPressEnded(); },
    });
    buildings_.push_back({i, row.red_name, picture, plate, plate->x});
    if (!row.red_name.empty()) addRedMarker(*building, plate);
}

void MainScene::addLock(int i, std::int64_t sysId, const Ref<Group>& plate) {
    auto group = platform::create<Group>(*textGroup_);
    auto bg = client().reLib().newImage(*group, "assets/unpack/other/lock_bg.png");
    bg->x = plate->x, bg->y = plate->y - 40;
    auto lock = client().reLib().newImage(*group, "assets/unpack/other/lock.png");
    lock->x = bg->x, lock->y = bg->y;
    auto light = gameUI::gameUi::mySprite().createSprite({.sprName = "light10", .autoRemove = false});
    if (light) {
        group->insert(light.lock());
        light->x = bg->x, light->y = bg->y;
        light->isVisible = false;
    }
    lockList_[i] = {sysId, group, plate, light};
}

void MainScene::addRedMarker(const MapBuilding& building, const Ref<Group>& plate) {
    const auto& row = building.row;
    auto marker = platform::create<Group>(*textGroup_);
    marker->x = plate->x, marker->y = plate->y - kPlateHeight / 2;
    marker->anchorX = 0.5, marker->anchorY = 1;
    marker->xScale = marker->yScale = 0.6;
    auto& reLib = client().reLib();
    reLib.newImage(*marker, "assets/unpack/other/bubble.png");
    auto hint = reLib.newImage(*marker, "assets/unpack/other/hint.png");
    hint->y = -15;
    auto light = reLib.newImage(*marker, "assets/unpack/other/light/1.png");
    light->y = -15;
    reLib.delayedCall(50, [light]() mutable { light->rotation += 20; }, {.iterations = 0, .owner = marker->owner()});
    // A marker whose feature has no own test starts from the stored red point of its key, so that every key, short or
    // long, shows its state from the first frame.
    marker->isVisible = building.hint ? building.hint() : frame::mod<session::RedPointMod>().getRedPoint(row.red_name);
    marker->name = "red_" + row.red_name;
    tRedList_[row.red_name] = marker;
}

// Each plate stands where the building table puts it, unless that cuts it or covers something:
// - a plate whose building shows by a quarter of its picture reads whole inside the content area: it stops at the
//   edge that would cut it; the plate of a building that shows less stands wholly past the edge: none is ever cut;
// - a plate that would lie over one of the activity column's buttons, or on another plate, slides along x to the
//   nearest place beside its building where it lies on neither (inside the content area while its building
//   shows); where a plate cannot, the one it lies on makes room, and where no gap beside its building is wide
//   enough, it shrinks to fit the widest one there;
// - it goes back to its building as the map moves on; its lock and red marker go with it.
// So the plates, beside their buildings, and the buttons all read whole, and no plate lies on another.
void MainScene::keepPlatesClearOfColumn() {
    auto* layer = textGroup_.get();
    if (!layer || !activeGroup_) return;
    const auto buttons = frame::mod<TopActivityDialog>().shownButtonBounds();
    const double perUnit = layer->contentToLocal({1, 0}).x - layer->contentToLocal({0, 0}).x;
    if (perUnit == 0) return;
    const double width = toolkit::ui().SCREEN_W();
    // A building that shows by less than a quarter of its picture at the edge does not yet call its plate in.
    // A plate put past the edge stands this far out, so that a frame of the map's glide does not bring it back.
    constexpr double kGap = 4, kLeastScale = 0.6, kLeastShown = 0.25, kAway = 24;
    constexpr int kRounds = 6;
    const auto shifted = [](Rect r, double dx) { return r.xMin += dx, r.xMax += dx, r; };

    // Where each plate would stand by the content's edges alone; its whole bob counts, so that it does not slide
    // to and fro as it bobs.
    struct Place {
        BuiltBuilding* b;
        Rect rect, built;
        bool inside, shown;
        double scale = 1;
        Rect drawn() const {
            const double c = (rect.xMin + rect.xMax) / 2, half = rect.width() * scale / 2;
            return {c - half, rect.yMin, c + half, rect.yMax};
        }
    };
    // A plate that is not called in stands wholly past the edge where its building goes out: none is ever cut.
    const auto pastEdge = [&](const Rect& r, const Rect& built) {
        if (r.xMax <= -kAway || r.xMin >= width + kAway) return r;
        return built.center().x < width / 2 ? shifted(r, -kAway - r.xMax) : shifted(r, width + kAway - r.xMin);
    };
    std::vector<Place> places;
    for (auto& b : buildings_) {
        auto* plate = b.plate.get();
        if (!plate || plate->parent() != layer) continue;
        plate->x = b.plateX;
        plate->xScale /= b.shrunk, plate->yScale /= b.shrunk, b.shrunk = 1;
        Rect r = plate->contentBounds();
        r.yMin -= kPlateBob, r.yMax += kPlateBob;
        const auto* picture = b.picture.get();
        const Rect built = picture ? picture->contentBounds() : Rect{};
        const double shows = std::min(built.xMax, width) - std::max(built.xMin, 0.0);
        const bool inside = plate->isVisible && shows >= built.width() * kLeastShown;
        if (inside) {
            if (r.xMin < kGap) r = shifted(r, kGap - r.xMin);
            if (r.xMax > width - kGap) r = shifted(r, width - kGap - r.xMax);
        } else {
            r = pastEdge(r, built);
        }
        places.push_back({&b, r, built, inside, plate->isVisible});
    }
    // What may lie on plate `i`'s row: the buttons and, unless left out, the other shown plates.
    const auto around = [&](std::size_t i, bool plates = true) {
        std::vector<Rect> out = buttons;
        for (std::size_t j = 0; j < places.size() && plates; ++j)
            if (j != i && places[j].shown) out.push_back(places[j].drawn());
        return out;
    };
    const auto lies = [&](std::size_t i) {
        const Rect r = places[i].drawn();
        return places[i].shown && places[i].inside &&
               std::ranges::any_of(around(i), [&r](const Rect& o) { return o.intersects(r); });
    };
    // The gaps along plate `i`'s row beside its building, and where in them it would stand at its full size.
    const auto gaps = [&](std::size_t i, bool plates = true) {
        const Place& p = places[i];
        std::vector<std::pair<double, double>> taken, out;
        for (const Rect& o : around(i, plates))
            if (o.yMin <= p.rect.yMax && p.rect.yMin <= o.yMax) taken.emplace_back(o.xMin - kGap, o.xMax + kGap);
        std::ranges::sort(taken);
        const double far = 4 * width;
        double from = p.inside ? kGap : p.rect.xMin - far;
        const double to = p.inside ? width - kGap : p.rect.xMax + far;
        // Beside: no further from the building than half the plate's width.
        const double reach = p.rect.width() / 2;
        const auto add = [&](double a, double z) {
            if (z > a && (!p.inside || (a < p.built.xMax + reach && p.built.xMin - reach < z))) out.emplace_back(a, z);
        };
        for (const auto& [a, z] : taken) {
            add(from, std::min(a, to));
            from = std::max(from, z);
        }
        add(from, to);
        return out;
    };
    // Where no gap among the plates holds it, the plate takes the nearest among the buttons alone, and the plates
    // that it then lies on make room.
    const auto moveToNearestGap = [&](std::size_t i) {
        Place& p = places[i];
        const double w = p.rect.width();
        std::optional<double> best;
        for (const bool plates : {true, false}) {
            for (const auto& [a, z] : gaps(i, plates)) {
                if (z - a < w) continue;
                const double by = std::clamp(p.rect.xMin, a, z - w) - p.rect.xMin;
                if (!best || std::abs(by) < std::abs(*best)) best = by;
            }
            if (best) break;
        }
        if (best) p.rect = shifted(p.rect, *best);
        return best && *best != 0;
    };
    for (int round = 0; round < kRounds; ++round) {
        bool moved = false;
        for (std::size_t i = 0; i < places.size(); ++i)
            if (lies(i)) moved = moveToNearestGap(i) || moved;
        if (!moved) break;
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!lies(i)) continue;
        Place& p = places[i];
        std::pair<double, double> widest{};
        for (const auto& g : gaps(i))
            if (g.second - g.first > widest.second - widest.first) widest = g;
        const double room = widest.second - widest.first;
        if (room < p.rect.width() * kLeastScale || room >= p.rect.width()) {
            // No room at all: the building barely shows past the edge, behind the buttons; its plate goes out
            // with it.
            p.inside = false, p.rect = pastEdge(p.rect, p.built);
            continue;
        }
        // Shrunk about its middle, it keeps its row.
        p.scale = room / p.rect.width();
        p.rect = shifted(p.rect, (widest.first + widest.second) / 2 - (p.rect.xMin + p.rect.xMax) / 2);
    }

    for (auto& p : places) {
        auto& b = *p.b;
        auto* plate = b.plate.get();
        const Rect now = plate->contentBounds();
        plate->x = b.plateX + ((p.rect.xMin + p.rect.xMax) - (now.xMin + now.xMax)) / 2 * perUnit;
        if (p.scale != 1) plate->xScale *= p.scale, plate->yScale *= p.scale, b.shrunk = p.scale;
        const double slid = plate->x - b.plateX, by = slid - b.slid;
        b.slid = slid;
        if (by == 0) continue;
        if (const auto lock = lockList_.find(b.position); lock != lockList_.end() && lock->second.group)
            lock->second.group->x += by;
        if (const auto red = tRedList_.find(b.red_name); !b.red_name.empty() && red != tRedList_.end() && red->second)
            red->second->x += by;
    }
}

void MainScene::onBuildingDrag(const platform::TouchEvent& e) {
    const bool guided = client().globalGroup().guideGroup.exists();
    anim().handDragToMap(mainGroup_, e, !guided);
}

void MainScene::onBuildingPressEnded() {
    client().scheduler().cancelTagged(toolkit::common::kCancelMoveMapTag);
    if (mainGroup_) frame::mod<session::LoginProcessMod>().setMainX(kName, mainGroup_->x);
}

void MainScene::onRedBall(toolkit::common::RedBallEvent& e) {
    // A key folded into a marker lights that marker as its building judges all of the marker's keys.
    const auto folded = frame::registered<session::RedPointChecks>(client()).markerOf(e.key);
    const std::string key = folded ? *folded : e.key;
    for (const auto& b : frame::registered<MapBuildings>(client()).all())
        if (b->row.red_name == key && b->onRedBall) return setRedMarker(key, b->onRedBall(e.isShow));
    setRedMarker(key, e.isShow);
}

void MainScene::setRedMarker(const std::string& key, bool show) {
    auto it = tRedList_.find(key);
    if (it != tRedList_.end() && it->second) it->second->isVisible = show;
}

void MainScene::refreshBuildingLocks() {
    auto& foreshow = frame::mod<modules::ForeshowMod>();
    foreshow.checkNewSys();
    const auto locked = foreshow.getAllLockedIds();
    for (auto& [i, lock] : lockList_) {
        if (!lock.group) continue;
        if (contains(locked, lock.sys_id)) {
            lock.group->isVisible = true;
        } else if (lock.group->isVisible) {
            gameUI::gameUi::changeImageState({.target = lock.plate, .yOffSet = kPlateBob});
            lock.group->isVisible = false;
        }
    }
}

void MainScene::tap(const MapBuildings::Ptr& building) {
    if (building->onTap) building->onTap(*this);
}

bool MainScene::open(std::string name, gameUI::ScreenMode mode) { return openByName(std::move(name), mode); }

Owner MainScene::owner() const { return sceneGroup_ ? sceneGroup_->owner() : Owner::forever(); }

void MainScene::openLocked(std::int64_t sysId) {
    lockedDialog::new_(
        {.parent = sceneGroup_, .buildingId = sysId, .hideObjects = {textGroup_, activeGroup_, cloudLayer_}});
}

// The view that a jump inserts, built into the map's second layer as the router does on the main map.
void MainScene::insertJumpView(std::string_view name) {
    const auto* views = client().provided<gameUI::skipScene::JumpViews>();
    const auto* build = views ? views->find(name) : nullptr;
    if (!build) return (void)openByName(std::string(name), gameUI::ScreenMode::Overlay);
    auto view = (*build)({});
    if (!view || !sceneGroup2_) return;
    sceneGroup2_->insert(view.lock());
    // The map's view is mirrored already on right-to-left screens: a view that mirrored itself would flip back.
    if (frame::reverseUI::getIsReverse()) view->x = 0, view->xScale = 1;
}

void MainScene::hideBuilding(std::string_view redName) {
    for (auto& b : buildings_) {
        if (b.red_name != redName) continue;
        if (b.picture) b.picture->isVisible = false;
        if (b.plate) b.plate->isVisible = false;
        setRedMarker(b.red_name, false);
    }
}

void MainScene::onShow(platform::ScenePhase phase) {
    if (phase == platform::ScenePhase::Will) {
        anim().moveMap(mainGroup_, {});
        auto& m = moveMapState(*mainGroup_);
        if (m.moveToPos) m.moveToPos(frame::mod<session::LoginProcessMod>().mainX(kName));
        return;
    }
    frame::reverseUI::reverseUI(*view());
    sodierStartMove(mainGroup_);
    if (frame::mod<session::RoleMod>().getStatus().first != "story") frame::mod<session::MusicMod>().play("bgm", "map");
    frame::mod<session::LoginProcessMod>().place_process();
    shown_ = std::make_unique<Lifetime>();
    // The map holds still while a guide leads the player, and moves again once the guide lets go. The clouds keep
    // out of the guide's holes meanwhile: the weather stays beneath the guide.
    client().reLib().addRuntimeListener(
        std::string(frame::ReLib::kFrameEvent),
        [map = mainGroup_, clouds = cloudLayer_, scene = sceneGroup_] {
            const bool guiding = client().globalGroup().guideGroup.exists();
            if (auto* g = map.get()) moveMapState(*g).isNotEnable = guiding;
            // The visit tutorial draws its shade in the map's own layer, not in the guide's: the weather yields
            // to it as to any guide step.
            const bool visitStep = scene && std::ranges::any_of(scene->children(), [](const auto& child) {
                                       return child->exists() && child->name == gameUI::storyUnlock::kName;
                                   });
            if (auto* c = clouds.get()) c->alpha = guiding || visitStep ? 0 : 1;
        },
        shown_->owner());
    auto& events = client().events();
    events.addEventListener<frame::Event>(
        "backToMainScene",
        [this](frame::Event& e) {
            const auto* back = dynamic_cast<BackToMainSceneEvent*>(&e);
            refreshBuildingLocks();
            runPopQueue(*sceneGroup_, {.isSkip = back && back->isSkip});
        },
        shown_->owner());
    runPopQueue(*sceneGroup_, {.isLogin = params().isLogin, .isSkip = params().isSkip});
}

void MainScene::onHide(platform::ScenePhase phase) {
    if (phase == platform::ScenePhase::Will) {
        client().scheduler().cancelTagged("infantryMove");
        client().scheduler().cancel(fightLightTimer1_);
        return;
    }
    shown_.reset();
    visit_.reset();
}

void MainScene::onDestroy() {
    shown_.reset();
    visit_.reset();
}

void MainScene::takeParams(const std::any& params) {
    params_ = {};
    if (const auto* own = std::any_cast<MainSceneParams>(&params)) params_ = *own;
    if (const auto* road = std::any_cast<session::SceneRequest>(&params)) params_.isLogin = road->isLogin;
}

void defineMainScene(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue,
                     gameUI::skipScene::JumpViews& views) {
    scenes.define<MainScene>(MainScene::kName);
    views.defineLayer(MainScene::kName, [](platform::Scene& scene) {
        auto* map = dynamic_cast<MainScene*>(&scene);
        return map ? map->sceneGroup2() : Ref<Group>();
    });
    catalogue.add<MainSceneParams>(MainScene::kName, frame::ScreenKind::Scene, [] { return MainSceneParams{}; });
}

}  // namespace ost::scene::placeMap
