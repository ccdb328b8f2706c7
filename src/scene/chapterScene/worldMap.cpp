/*
 * Builds the world map dialog with its two popups, a city's awards and an envoy's greeting.
 * `setup` lays down the mask, the map and the board frame; `addCity` places each city and links
 * its tap to `showCountryPopup`, which fills `rewardData` and draws one list row per entry. A
 * claim changes nothing until the server answers; then the data, the red point and the row's parts
 * are updated in place, and a timer reorders the list. Most callbacks hold a reference to the map
 * and check that it still exists, as answers and timers can come late.
 */
#include "scene/chapterScene/worldMap.hpp"

#include <fmt/format.h>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/effects/rewardFlights.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/figures/figuresSkeleton.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/popups.hpp"
#include "gameUI/router/screenJump.hpp"
#include "modules/campaign/tributeMod.hpp"
#include "platform/display/shapes.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginMod.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/effects/mapMotion.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/bgWgt.hpp"

namespace ost::scene::chapterScene {

using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr const char* kCityGuide = "lifanyuanMinisterGetGuide";
constexpr double kListWidth = 675, kListHeight = 774;
constexpr double kEnvoyFeetAboveBottom = 150;

modules::StageMod& campaign() { return frame::mod<modules::StageMod>(); }

// Fetches the text for `key` and fills its placeholders. It dereferences the current client, so it
// may be called only while one is running.
std::string fill(std::string_view key, const frame::TextArgs& args) {
    auto& c = *frame::Client::current();
    return frame::sharpReplace(ui().langFile(key), args, c.langCode(), &c.log());
}

// A range {3, 8} gives 3 and 8, a single entry {5} counts as 5 to 5, and an empty range as 0 to 0.
std::int64_t first(const modules::TcCityRow& c) { return c.ChapterRange.empty() ? 0 : c.ChapterRange.front(); }
std::int64_t last(const modules::TcCityRow& c) { return c.ChapterRange.size() < 2 ? first(c) : c.ChapterRange[1]; }

/// A coordinate of a design table's point {x, y}; 0 where the table left it out.
double coord(const modules::TablePoint& p, std::size_t i) { return i < p.size() ? p[i] : 0; }

Ref<WorldMap> selfOf(WorldMap& m) { return Ref<WorldMap>(std::static_pointer_cast<WorldMap>(m.shared_from_this())); }

// The steps follow the player: 2 when the map opens, 3 with the target rectangle when the awards
// popup opens, 4 when the claim is answered.
void cityGuideStep(std::int64_t step, std::optional<std::vector<double>> rect = {}) {
    gameUI::guide::createGuide(
        {.guideType = gameUI::guide::kOtherGuide, .stepName = kCityGuide, .step = step, .rect = std::move(rect)});
}

// Gives an empty reference when the frame cannot be made, so callers test the result before
// placing it.
Ref<Object> packFrame(Group& parent, const std::string& frame) {
    auto picture = toolkit::packImg::create(Parent(parent), "stage", frame);
    return picture ? Ref<Object>(picture->picture) : Ref<Object>();
}

}  // namespace

// The capital is settled before its range is looked at. For a city with chapters 5 to 8, chapter 6
// gives `enemy`, chapter 9 `mine` and chapter 4 `none`.
CityFlag cityFlag(const modules::TcCityRow& city, std::int64_t chapter) {
    if (city.CityId == 1) return CityFlag::capital;
    if (first(city) <= chapter && chapter <= last(city)) return CityFlag::enemy;
    if (last(city) < chapter) return CityFlag::mine;
    return CityFlag::none;
}

// The order of tests matters: a row already taken must be caught first, or its lower chapter would
// make it claimable again. In chapter 5, untaken rows 4, 5 and 6 are claimable, forward and
// locked. In the last chapter no further chapter can show that it was won, so a boss with no blood
// left makes the untaken rows claimable.
AwardRowState awardRowState(const modules::CityAwardRow& row, std::int64_t c, std::int64_t lastChapter,
                            double bossBlood) {
    if (row.isGet == 1) return AwardRowState::completed;
    if (row.Chapter < c || (c == lastChapter && bossBlood == 0)) return AwardRowState::claimable;
    if (row.Chapter == c) return AwardRowState::forward;
    return AwardRowState::locked;
}

void WorldMap::setup(WorldMapOptions options) {
    o_ = std::move(options);
    // Must be filled before `createWorldMap`, which walks this list to place the cities.
    cities = campaign().getCityCfg();
    toolkit::myUi::createMaskLayer({.alpha = 0.7, .parent = Parent(*this)});
    createWorldMap();
    auto self = selfOf(*this);
    // The board brings no mask, since one was laid under the map above, and it does not delete
    // itself: the close listener removes the whole map.
    gameUI::gameUi::createBoardBg(
        {.title = gameUI::gameUi::BoardTitle{.strs = ui().langFile("ChapterScene_MapDialog_Title")},
         .group = platform::create<Group>(Parent(*this)),
         .isMask = false,
         .isShadow = true,
         .isYellowShadow = false,
         .closeListener =
             [self](const platform::TouchEvent*) {
                 if (!self.exists()) return;
                 frame::reLib().cancel(self->reorderTimer);
                 // Moved into a local before the removal, as the options belong to the map. It
                 // runs last, when the map is already gone.
                 auto close = self->o_.closeListener;
                 self.remove();
                 if (close) close();
             },
         .notAutoDelete = true});
    // However the map goes, the badge of the chapter map follows the red points polled then.
    onFinalize([refresh = o_.updateMapRedBall] {
        auto* client = frame::Client::current();
        if (!client) return;
        client->mod<session::LoginMod>().action15000([refresh] {
            if (refresh) refresh();
        });
    });
}

void WorldMap::createWorldMap() {
    auto& u = ui();
    // Scales the map's design height to the screen's. Cities are placed in design coordinates and
    // the scale is applied to the whole group at the end, while `contentWidth` and the scroll
    // position are already in screen units.
    const double s = u.SCREEN_H() / kWorldMapHeight;
    map = platform::create<Group>(Parent(*this));
    if (u.isReverse()) frame::reverseUI::reverseUI(*map);
    auto bg = toolkit::bgWgt::createBigBg(
        {.tBgPath = {"assets/unpack/bg/stage/map/map_1.jpg", "assets/unpack/bg/stage/map/map_2.jpg",
                     "assets/unpack/bg/stage/map/map_3.jpg", "assets/unpack/bg/stage/map/map_4.jpg"},
         .anchorX = 0,
         .anchorY = 0});
    map->insert(bg.lock());
    auto& mm = toolkit::moveMapState(*map);
    mm.contentWidth = kWorldMapWidth * s;
    auto& anim = gameUI::gameUi::animations();
    anim.attachMoveMap(map);
    // Starts at the first city; `addCity` moves it to the city under attack, if there is one.
    double focusX = cities.empty() ? 0 : coord(cities.front().CityCoordinate, 0);
    labels_ = platform::create<Group>(Parent(map));
    // Plates and names lie in separate groups so that names and red points stay above all plates,
    // even where neighbouring labels overlap.
    plates_ = platform::create<Group>(Parent(labels_));
    names_ = platform::create<Group>(Parent(labels_));
    gameUI::gameUi::changeImageState({.target = labels_, .yOffSet = 15});
    for (const auto& city : cities) addCity(city, focusX);
    anim.moveMap(map, {});
    if (gameUI::guide::isShowing(kCityGuide)) {
        // During the guide the map is locked and centred on the second city, so the highlighted
        // spot cannot be dragged away. The awards popup unlocks it.
        mm.isNotEnable = true;
        if (cities.size() > 1) focusX = coord(cities[1].CityCoordinate, 0);
        cityGuideStep(2);
    }
    // Centres the focus without uncovering the map's far edge. On a screen 750 wide with a scaled
    // map 2000 wide, a focus at 1000 gives 375 - 1000 = -625, while a focus at 1800 would give
    // -1425 and is held at 750 - 2000 = -1250. In a mirrored screen the map extends the other way,
    // so the sum is limited to 2000 from above.
    const double x = u.isReverse() ? std::min(u.HALF_W() + focusX * s, kWorldMapWidth * s)
                                   : std::max(u.HALF_W() - focusX * s, u.SCREEN_W() - kWorldMapWidth * s);
    if (mm.moveToPos) mm.moveToPos(x);
    // The x scale is multiplied, not set, to keep the sign that mirroring may have given it; the y
    // scale is never mirrored.
    map->xScale *= s, map->yScale = s;
}

// `focusX` is both input and output: it changes only when this city is the one under attack, and
// the last such city wins.
void WorldMap::addCity(const modules::TcCityRow& city, double& focusX) {
    auto self = selfOf(*this);
    const auto chapter = campaign().getStageData().Chapter;
    auto picture =
        frame::newImage(Parent(map), fmt::format("assets/unpack/system/stage/map_building_{}.png", city.CityImg));
    picture->x = coord(city.CityCoordinate, 0), picture->y = coord(city.CityCoordinate, 1);
    const bool capital = city.CityId == 1;
    // The picture of an ordinary city serves as its tap area and is kept almost transparent; only
    // the capital's is plainly visible.
    if (!capital) picture->alpha = 0.01;
    const double bottom = picture->y + picture->height() / 2;
    auto name = toolkit::common::createText(Parent(names_), city.Name, picture->x, bottom + 15 + 23, 25, 1);
    // The map keeps its drawn orientation under a mirrored screen, so its names are not turned back.
    name->xScale = 1;
    // The plate follows the text: a name 120 wide gets a plate 220 wide, with 50 to spare on each
    // side.
    auto plate = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image49.png",
                                                             .cornerWidth = 30,
                                                             .cornerHeight = 20,
                                                             .width = name->width() + 100,
                                                             .height = 47},
                                                            Parent(plates_));
    plate->x = name->x, plate->y = name->y;
    auto red = frame::newImage(Parent(names_), "assets/unpack/other/red.png");
    red->x = plate->x + plate->width() / 2 - 30, red->y = plate->y - plate->height() / 2 + 5;
    red->isVisible = campaign().isMapCityRed()[city.CityId] == 1;
    // Kept by city id so that a claim can update the point without rebuilding the map.
    tRedList[city.CityId] = red;
    // Created hidden for each city; only a city under attack shows and plays it below.
    auto particles = gameUI::gameUi::mySprite().createSprite({.sprName = "particle_2", .autoRemove = false});
    if (auto* p = particles.get()) {
        map->insert(p->shared_from_this());
        p->x = picture->x, p->y = picture->y, p->isVisible = false;
    }
    const auto flag = cityFlag(city, chapter);
    const char* flagFrame = flag == CityFlag::capital ? "icon_10"
                            : flag == CityFlag::enemy ? "icon_2"
                            : flag == CityFlag::mine  ? "icon_1"
                                                      : nullptr;
    if (flagFrame) {
        // `FlagPos` is an offset from the middle of the picture's top edge, not from its centre.
        if (auto f = packFrame(*map, flagFrame))
            f->x = picture->x + coord(city.FlagPos, 0),
            f->y = picture->y - picture->height() / 2 + coord(city.FlagPos, 1);
    }
    if (flag == CityFlag::enemy) {
        if (auto* s = dynamic_cast<platform::Sprite*>(particles.get())) s->isVisible = true, s->play();
        focusX = coord(city.CityCoordinate, 0);
    }
    // The capital gets no touch handlers and so no awards popup. Anything meant for all cities
    // must stand above this line.
    if (capital) return;
    // Copied out of the row so that the callbacks do not depend on the `cities` entry behind the
    // reference.
    const auto id = city.CityId;
    auto open = [self, picture, id] {
        if (!self.exists()) return;
        // Restores the near-transparency, so that no change made to the picture by touch feedback
        // stays on the map.
        if (picture.exists()) picture->alpha = 0.01;
        self->showCountryPopup(id);
    };
    auto& anim = gameUI::gameUi::animations();
    anim.setBuildingTouchEvent({.target = picture,
                                .mainGroup = map,
                                .releaselistener = open,
                                .onCancelled = [self](const platform::TouchEvent& e) {
                                    // A press that is not a tap is handed on as a drag of the map,
                                    // so dragging can begin on a city. While the guide has locked
                                    // the map it is dropped.
                                    if (self.exists() && !toolkit::moveMapState(*self->map).isNotEnable)
                                        gameUI::gameUi::animations().handDragToMap(self->map, e);
                                }});
    // The name plate opens the same popup as the picture, which makes the tap area larger.
    toolkit::common::touchDelegate(
        {.target = Ref<Object>(plate), .view = map, .onRelease = [open](const platform::TouchEvent&) { open(); }});
}

// --- A city's awards.

void WorldMap::showCountryPopup(std::int64_t city) {
    auto& u = ui();
    // Remembered for `claim`, which uses it to find the red point to update.
    cityId = city;
    const modules::TcCityRow* row = nullptr;
    for (const auto& c : cities)
        if (c.CityId == city) row = &c;
    // A city id without a row opens nothing.
    if (!row) return;
    auto content = platform::create<Group>(u.stage());
    auto inner = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image150.png",
                                                             .cornerWidth = 50,
                                                             .cornerHeight = 50,
                                                             .width = 690,
                                                             .height = 794},
                                                            Parent(content));
    inner->y = 40;
    auto head = frame::newImage(Parent(content), "assets/unpack/other/head_bg/head_bg_1.png");
    head->x = -260, head->y = -430;
    if (auto h = packFrame(*content, "city_head_1")) h->x = head->x, h->y = head->y;
    toolkit::common::createText(Parent(content), row->Name, -190, -450, 30, 1004, 1);
    toolkit::common::createText(
        Parent(content),
        fill("StageScene_WorldMap_Text_ChapterRange",
             frame::TextArgMap{{"minNum", frame::TextArg(first(*row))}, {"maxNum", frame::TextArg(last(*row))}}),
        -190, -410, 26, 1009, 1);
    rewardData = campaign().getCityAwardData(city);
    // Sort before the list is made: its rows are drawn by position in `rewardData`.
    modules::StageMod::sortCityAwardsData(rewardData);
    auto self = selfOf(*this);
    // The list is centred on y = 40 like the panel behind it: its top is 40 - 774 / 2 = -347 and
    // its left edge -337.5.
    listG = toolkit::myWidget::drawScrollList(
        {.top = 40 - kListHeight / 2,
         .left = -kListWidth / 2,
         .width = kListWidth,
         .height = kListHeight,
         .totalMember = int(rewardData.size()),
         .drawViewG =
             [self](int position, platform::ScrollView&, std::optional<int> data) {
                 if (!self.exists()) return Ref<Object>();
                 // List positions count from 1, so position 1 draws `rewardData[0]`. When the list
                 // passes a row's data number, that is used instead of the position.
                 return Ref<Object>(self->createAwardRow(std::size_t(data.value_or(position) - 1)));
             },
         .rowHeight = kRowHeight});
    content->insert(listG.lock());
    // A city whose chapters the campaign does not hold yet has no award rows: the list says so instead of standing
    // empty.
    if (rewardData.empty()) {
        auto none = toolkit::common::newText({.parent = Parent(content),
                                              .text = u.langFile("StageScene_WorldMap_Text_NoAwards"),
                                              .size = 28,
                                              .width = 600,
                                              .align = platform::TextAlign::Center});
        toolkit::common::setNewFontColorId(*none, 1003);
        none->y = 40;
    }
    auto tip = toolkit::common::newText({.parent = Parent(content),
                                         .text = u.langFile("StageScene_WorldMap_Text_BottomTip"),
                                         .size = 24,
                                         .width = 650,
                                         .align = platform::TextAlign::Center});
    toolkit::common::setNewFontColorId(*tip, 1004);
    tip->y = 470;
    popup = gameUI::gameUi::createPopupBoxBgAdd(
        {.parent = self,
         .maskHeight = u.SCREEN_H() + 100,
         .offsetY = 50,
         .bottom_bg =
             {.bgType = 20, .cornerWidth = 115, .cornerHeight = 112, .width = u.SCREEN_W() - 10, .height = 1084},
         .other_bg = content,
         .title = u.langFile("ChapterScene_MapDialog_Title_CountryPopUp")});
    if (gameUI::guide::isShowing(kCityGuide)) {
        // Finds the first award that unlocks a country, the row the guide points at. For i = 2 the
        // rectangle lies two row heights below that of the first row.
        std::size_t i = 0;
        while (i < rewardData.size() && rewardData[i].CountryUnlock.empty()) ++i;
        // Ends the lock that `createWorldMap` set for the guide.
        toolkit::moveMapState(*map).isNotEnable = false;
        cityGuideStep(3, std::vector<double>{u.HALF_W() + 275, u.HALF_H() - 205 + double(i) * kRowHeight});
    }
}

Ref<Group> WorldMap::createAwardRow(std::size_t index) {
    // Also catches a position of 0, whose index of -1 becomes a huge unsigned number. An empty
    // reference is returned for it.
    if (index >= rewardData.size()) return {};
    auto& u = ui();
    const auto& data = rewardData[index];
    auto row = platform::create<Group>(u.stage());
    // The chapter number as text is the row's identity; `markClaimed` passes the same strings to
    // reorder the list, so both must be built alike.
    toolkit::myWidget::scrollRow(*row).id = std::to_string(data.Chapter);
    const double cx = kListWidth / 2 - 12, cy = kRowHeight / 2;
    auto bg = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image156.png",
                                                          .cornerWidth = 30,
                                                          .cornerHeight = 30,
                                                          .width = 666,
                                                          .height = 140},
                                                         Parent(row));
    bg->x = cx, bg->y = cy;
    auto header = platform::create<platform::Rectangle>(Parent(row), 650, 35);
    toolkit::common::setNewFontColorId(*header, toolkit::Colour(toolkit::Rgb{235, 231, 217}));
    header->x = cx, header->y = cy - 45;
    toolkit::common::createText(Parent(row),
                                fill("ChapterScene_MapDialog_Text_ChapterLevel", frame::TextArg(data.Chapter)),
                                cx - 310, header->y, 28, 1003, 1);
    auto& s = campaign();
    // The number of rows in the awards table is passed as the last chapter. That holds only while
    // the table has one row per chapter, counted from 1.
    const auto rows =
        std::int64_t(frame::mod<session::DataMod>().getTcData<modules::TcCountryAwardsRow>("TcCountryAwards").size());
    const auto state = awardRowState(data, s.getStageData().Chapter, rows, s.getStageData().BossBlood);
    // A row in the `forward` state has no status text; its button says enough.
    const char* statusKey = state == AwardRowState::claimable   ? "ChapterScene_MapDialog_Text_Available"
                            : state == AwardRowState::locked    ? "Public_Locked"
                            : state == AwardRowState::completed ? "Public_Completed"
                                                                : nullptr;
    const int statusColour = state == AwardRowState::locked ? 1003 : 1007;
    auto status = toolkit::common::createText(Parent(row), statusKey ? u.langFile(statusKey) : "", cx + 310, header->y,
                                              28, statusColour, 2);
    // Countries and rewards share one line of icons, each 90 further on: with cx = 325.5 they
    // stand at 55.5, 145.5, 235.5 and so on.
    double x = cx - 270;
    for (auto country : data.CountryUnlock) {
        auto frameIcon = gameUI::gameUi::getItemImage({});
        row->insert(frameIcon.lock());
        frameIcon->xScale = frameIcon->yScale = 0.5, frameIcon->x = x, frameIcon->y = cy + 15;
        auto face = frame::newImage(Parent(row), fmt::format("assets/unpack/system/tribute/head_{}.png", country));
        face->x = x, face->y = cy + 15;
        if (auto mask = frame::reLib().newMask("assets/unpack/other/mask/mask29.png")) {
            mask->xScale = mask->yScale = 0.502;
            face->mask = *mask;
        }
        x += 90;
    }
    for (const auto& pair : data.Rewards) {
        // A pair without both its values is skipped and takes up no place in the line.
        if (pair.size() < 2) continue;
        auto icon =
            gameUI::gameUi::getItemImage({.item = gameUI::gameUi::IconItem(modules::ItemRecord{pair[0], pair[1]}),
                                          .isShowNum = true,
                                          .isShowDetail = true});
        row->insert(icon.lock());
        icon->xScale = icon->yScale = 0.5, icon->x = x, icon->y = cy + 15;
        x += 90;
    }
    // Made for every row, hidden unless completed, so that `markClaimed` can reveal it without
    // redrawing the row.
    auto stamp = frame::newImage(Parent(row), "assets/unpack/other/checked.png");
    stamp->x = cx + 250, stamp->y = cy + 10, stamp->isVisible = state == AwardRowState::completed;
    auto self = selfOf(*this);
    // Copied because `data` refers into `rewardData`, whose entries are reordered after a claim.
    const auto chapter = data.Chapter;
    if (state == AwardRowState::claimable || state == AwardRowState::forward) {
        const bool claimable = state == AwardRowState::claimable;
        auto face = gameUI::gameUi::getButtonImage(
            {.action = std::string(claimable ? "reward" : "go"),
             .color = claimable ? gameUI::gameUi::FaceColor::yellow : gameUI::gameUi::FaceColor::green,
             .scale = 0.8});
        auto btn = toolkit::myWidget::newButton({.parent = row,
                                                 .default_ = Ref<Object>(face),
                                                 .x = cx + 250,
                                                 .y = cy + 15,
                                                 .onRelease = [self, chapter, claimable] {
                                                     if (!self.exists()) return;
                                                     // One button serves both states: on a claimable row
                                                     // it claims, on the current chapter's row it closes
                                                     // the map. That way out skips `closeListener`, but
                                                     // the finalizer from `setup` still refreshes the
                                                     // badge.
                                                     if (claimable) return self->claim(chapter);
                                                     self.remove();
                                                 }});
        // Keyed by chapter, not by position, since rows move when the list is reordered. A row
        // drawn again overwrites its entry with the new parts.
        rowParts_[chapter] = {status, btn, stamp};
    } else if (state == AwardRowState::locked) {
        auto circle = frame::newImage(Parent(row), "assets/unpack/other/circle/1.png");
        toolkit::common::setFillColor(*circle, toolkit::Colour(toolkit::Rgb{187, 175, 156}));
        circle->xScale = circle->yScale = 0.71, circle->x = cx + 250, circle->y = cy + 15;
        auto lock = frame::newImage(Parent(row), "assets/unpack/other/other73.png");
        lock->x = circle->x, lock->y = circle->y;
    }
    return row;
}

void WorldMap::claim(std::int64_t chapter) {
    auto self = selfOf(*this);
    // The row is marked as taken only in the answer, so a request that gets none leaves the button
    // in place. The owner and the `exists` test cover a map closed in the meantime.
    campaign().action10205(chapter, {[self, chapter](const modules::CityAwardAnswer& answer) {
                                         if (!self.exists()) return;
                                         cityGuideStep(4);
                                         for (auto& r : self->rewardData)
                                             if (r.Chapter == chapter) r.isGet = 1;
                                         // The campaign must learn of the claim before the red
                                         // point is asked for again, or the city would still count
                                         // the award as open.
                                         campaign().setCityAwardGetData(chapter);
                                         if (auto* red = self->tRedList[self->cityId].get())
                                             red->isVisible = campaign().isMapCityRed()[self->cityId] == 1;
                                         if (!answer.UnlockCountry.empty())
                                             self->showEnvoyPopup(answer.UnlockCountry.front());
                                         gameUI::effects::show_fly_item({.group = Ref<Group>(self)});
                                         self->markClaimed(chapter);
                                     },
                                     owner()});
}

void WorldMap::markClaimed(std::int64_t chapter) {
    auto it = rowParts_.find(chapter);
    // The row may have no parts on record; the reordering below is scheduled all the same.
    if (it != rowParts_.end()) {
        auto& [status, button, stamp] = it->second;
        if (status) status->setText("");
        if (button) button->isVisible = false;
        if (auto* st = stamp.get()) {
            st->isVisible = true, st->alpha = 0;
            // The stamp drops from double size to normal in 200 ms. In a mirrored screen both x
            // scales are negative, from -2 to -1, so the picture keeps its orientation throughout.
            st->xScale = ui().isReverse() ? -2 : 2, st->yScale = 2;
            frame::reLib().to(stamp, {.xScale = ui().isReverse() ? -1 : 1, .yScale = 1, .alpha = 1, .time = 200});
        }
    }
    auto self = selfOf(*this);
    // Waits so that the stamp can be seen landing before the row moves away. The handle is kept
    // because closing the map by its board cancels the timer.
    reorderTimer = frame::delayedCall(kReorderMs,
                                      [self, chapter] {
                                          if (!self.exists()) return;
                                          // Sorts again now that the claimed row has `isGet` set,
                                          // which can change its place.
                                          modules::StageMod::sortCityAwardsData(self->rewardData);
                                          if (!self->listG.exists()) return;
                                          std::vector<std::string> order;
                                          for (const auto& r : self->rewardData)
                                              order.push_back(std::to_string(r.Chapter));
                                          // The claimed row is drawn as completed from now on, a
                                          // state that records no parts, so the old entry would
                                          // otherwise keep pointing at the earlier button and
                                          // stamp.
                                          self->rowParts_.erase(chapter);
                                          self->listG->refreshAndReorder(order, std::to_string(chapter));
                                      },
                                      {.owner = owner()});
}

// --- The envoy of an unlocked country.

void WorldMap::showEnvoyPopup(std::int64_t countryId) {
    auto& u = ui();
    u.play("common", "get_wife");
    // Stays null for an id the table does not hold. The popup then still opens, with empty texts
    // and the figure id "0".
    const modules::TcCountryRow* country = nullptr;
    for (const auto& c : frame::mod<session::DataMod>().getTcData<modules::TcCountryRow>("TcCountry"))
        if (c.Id == countryId) country = &c;
    auto group = platform::create<Group>(Parent(*this));
    enevyUnlock = group;
    // A tap beside the panel closes the popup, so everything that runs later must allow for the
    // group being gone.
    toolkit::myUi::createMaskLayer(
        {.alpha = 0.8, .parent = Parent(group), .maskListener = [group] { group.remove(); }});
    const double bottom = u.SCREEN_H();
    auto envoy = gameUI::gameUi::createNPC(
        {.nId = std::to_string(country ? country->NpcId : 0), .isSkeleton = true, .imgScale = u.SCREEN_H() / 1334});
    group->insert(envoy.lock());
    // The figure's own origin lies anywhere in it: its bounds put its feet 150 above the screen's bottom.
    envoy->x = u.HALF_W(), envoy->alpha = 0;
    // Shifts the figure by the distance its lower bound is off. With a screen height of 1334 and a
    // lower bound of 900, it moves down by 1334 - 150 - 900 = 284, to 1184. It must be in the
    // group and scaled before it is measured.
    envoy->y += bottom - kEnvoyFeetAboveBottom - envoy->contentBounds().yMax;
    frame::reLib().to(envoy, {.alpha = 1, .time = 1000});
    auto panel = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image3.png",
                                                             .cornerWidth = 100,
                                                             .cornerHeight = 100,
                                                             .width = 750,
                                                             .height = 334},
                                                            Parent(group));
    // The panel is 334 high and centred 167 above the bottom, so its lower edge meets the
    // screen's; the line below is placed on its upper edge.
    panel->x = u.HALF_W(), panel->y = bottom - 167;
    auto inner = toolkit::myUi::createRegularNinePatchImage({.imgPath = "assets/unpack/image9/image150.png",
                                                             .cornerWidth = 50,
                                                             .cornerHeight = 50,
                                                             .width = 730,
                                                             .height = 314},
                                                            Parent(group));
    inner->x = panel->x, inner->y = panel->y;
    auto line = frame::reLib().newImageRect(Parent(group), "assets/unpack/other/line/line2.png", {750, 8});
    line->x = u.HALF_W(), line->y = panel->y - 167;
    toolkit::common::createText(Parent(group), country ? country->EnvoyName : "", 40, panel->y - 130, 26, 1003, 1);
    auto sep = frame::reLib().newImageRect(Parent(group), "assets/unpack/other/line/line4.png", {743, 2});
    sep->x = u.HALF_W(), sep->y = panel->y - 105;
    auto text = toolkit::common::newText(
        {.parent = Parent(group), .text = country ? country->UnlockDialog : "", .size = 26, .width = 710});
    toolkit::common::setNewFontColorId(*text, 1004);
    // Anchored at its top, so a longer speech grows downwards from below the separator.
    text->anchorX = 0.5, text->anchorY = 0, text->x = u.HALF_W(), text->y = panel->y - 90, text->alpha = 0;
    auto self = selfOf(*this);
    auto btn =
        toolkit::myWidget::newButton({.parent = group,
                                      .default_ = "assets/unpack/button/btn2.png",
                                      .x = u.HALF_W(),
                                      .y = bottom - 70,
                                      .text = u.langFile("TributeScene_TributeScene_Text_BtnOk"),
                                      .onRelease = [group] {
                                          // The country list is loaded before the tribute office
                                          // opens, and the popup goes only afterwards. The group
                                          // owns the request, so closing the popup first also
                                          // gives up the jump.
                                          frame::mod<modules::TributeMod>().action12001(
                                              {[group](const modules::CountryListAnswer&) {
                                                   gameUI::openScreen({.name = "scene.tributeScene.tributeScene",
                                                                       .mode = gameUI::ScreenMode::ModalOverlay});
                                                   group.remove();
                                               },
                                               group->owner()});
                                      }});
    // Hidden until the text has faded in after 500 ms. The test in the callback is needed because
    // a tap on the mask may have removed the button by then.
    btn->isVisible = false;
    frame::reLib().to(text, {.alpha = 1, .time = 500, .onComplete = [btn] {
                                 if (btn.exists()) btn->isVisible = true;
                             }});
}

namespace mapDialog {
Ref<WorldMap> new_(WorldMapOptions options) {
    // Creation and `setup` are separate steps: `setup` takes references to the map through
    // `shared_from_this`, which works only once a shared pointer holds the object, not inside its
    // constructor.
    auto root = platform::create<WorldMap>(ui().stage());
    root->setup(std::move(options));
    return root;
}
}  // namespace mapDialog

}  // namespace ost::scene::chapterScene
