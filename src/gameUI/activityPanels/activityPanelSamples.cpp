/*
 * Builds demonstration screens for the activity panels from made-up data and lists them by name.
 * Each sample lays the background first, fills a panel's parameters and creates the panel. Most
 * samples then insert the locked result into the screen, while the countdown, energy and food shop
 * samples pass the screen as parent instead. players, alliances and pairs supply the rows, and
 * some own rank records repeat scores those helpers compute. Where a panel expects an answer to a
 * claim or a fetch, the sample's callback replies at once.
 */
#include "gameUI/activityPanels/activityPanelSamples.hpp"

#include <array>
#include <memory>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/activityPanels/createIntegralShop.hpp"
#include "gameUI/activityPanels/createTaskProgessBar.hpp"
#include "gameUI/activityPanels/createTopCountdown.hpp"
#include "gameUI/activityPanels/drawAchievement.hpp"
#include "gameUI/activityPanels/drawActPoster.hpp"
#include "gameUI/activityPanels/drawAward.hpp"
#include "gameUI/activityPanels/drawAwardPersonal.hpp"
#include "gameUI/activityPanels/drawAwardPreviewPop.hpp"
#include "gameUI/activityPanels/drawEnergy.hpp"
#include "gameUI/activityPanels/drawHistoryAward.hpp"
#include "gameUI/activityPanels/drawRank.hpp"
#include "gameUI/activityPanels/drawRankWithSubTab.hpp"
#include "gameUI/activityPanels/foodShop.hpp"
#include "gameUI/activityPanels/panelClock.hpp"
#include "gameUI/activityPanels/showCreditStore.hpp"
#include "gameUI/parts/frames.hpp"
#include "modules/activities/activityMod.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::samples {

using platform::Group;
using platform::Ref;
using toolkit::ui;
using namespace gameUi;

using toolkit::samples::mirrored;
using toolkit::samples::say;

namespace {

// The group must already be owned by a shared pointer, since shared_from_this joins that ownership
// and does not start one. The static cast checks nothing at run time; it holds because the object
// came in as a Group.
Ref<Group> self(Group& g) { return Ref<Group>(std::static_pointer_cast<Group>(g.shared_from_this())); }

void ground(Group& screen) {
    auto bg = frame::newImage(platform::Parent(screen), "assets/unpack/bg/bg256.jpg");
    bg->x = ui().HALF_W(), bg->y = ui().HALF_H();
    adaptImg(*bg, ui().SCREEN_H());
}

/// Sixteen players' names in the game's language: Chinese, Arabic, and English for the others.
const std::array<const char*, 16>& playerNames() {
    static const std::array<const char*, 16> latin{"Aurelia", "Borislav", "Cassian", "Darya", "Emeric",  "Fenna",
                                                   "Gavril",  "Hedda",    "Ilona",   "Jorun", "Kasimir", "Ludmila",
                                                   "Mirek",   "Nadezhda", "Oskar",   "Perla"};
    static const std::array<const char*, 16> chinese{"林若雪", "沈听澜", "顾长风", "苏晚晴", "陆知行", "秦无忧",
                                                     "韩子墨", "柳如烟", "赵云深", "许清歌", "叶孤舟", "唐婉",
                                                     "白景行", "江映月", "周慕远", "宋书瑶"};
    static const std::array<const char*, 16> arabic{"أمل",  "باسل", "جود", "دانة", "رائد", "سلمى", "طلال", "عبير",
                                                    "غسان", "فرح",  "قيس", "لمى",  "مالك", "نور",  "هادي", "ورد"};
    // rfind with position 0 is a prefix test, so any code that begins with zh takes the Chinese
    // names, while Arabic needs exactly ar. Every other code falls through to the Latin names.
    const auto lang = ui().langCode();
    return lang.rfind("zh", 0) == 0 ? chinese : lang == "ar" ? arabic : latin;
}

// Row i scores top - i * 1370, so the list comes out sorted from the highest: players(12, 88000)
// starts 88000, 86630, 85260. Some samples repeat such a score in the own rank record, so a new
// step size must be carried over there. RId counts up from 2001 and stays distinct even where
// names repeat after sixteen rows. A count of 0 gives an empty list.
std::vector<RankRow> players(int n, std::int64_t top) {
    const auto& names = playerNames();
    std::vector<RankRow> rows;
    // A longer list names its players again: a number glued to a name would read as unfinished.
    for (int i = 0; i < n; ++i)
        rows.push_back({.Name = names[std::size_t(i) % names.size()],
                        .Score = top - i * 1370,
                        .RId = std::to_string(2001 + i),
                        .ServerId = 1});
    return rows;
}

/// The sample player's team in the horse race.
std::string teamName() { return say("翠骑队", "Jade Riders", "فرسان اليشم"); }

// Rows run from the highest score down, and the own record in sampleRank repeats the third row's
// 640050. Two rows carry AllianceFlagId and two leave it unset, so the list covers both cases.
std::vector<RankRow> alliances() {
    return {{.Name = say("翠玉庭", "Jade Court", "بلاط اليشم"), .Score = 983000, .AllianceFlagId = 1},
            {.Name = say("银门", "Silver Gate", "البوابة الفضية"), .Score = 871200, .AllianceFlagId = 2},
            {.Name = say("河卫", "River Guard", "حراس النهر"), .Score = 640050},
            {.Name = say("东风", "East Wind", "الريح الشرقية"), .Score = 512000}};
}

void sampleRank(Group& screen) {
    ground(screen);
    // The own records follow the order of the lists, players first and alliances second. Rank 0
    // comes with a score of 3200, far below the sixteenth player's 125400 - 15 * 1370 = 104850.
    // Rank 3 with 640050 matches the third alliance row.
    screen.insert(drawRank({.tRankData = std::vector<std::vector<RankRow>>{players(16, 125400), alliances()},
                            .tMyRankData = std::vector<OwnRankRecord>{{.Ranking = 0, .Score = 3200},
                                                                      {.Ranking = 3, .Score = 640050, .Name = ""}},
                            .gInfoParent = self(screen)})
                      .lock());
}

// The column titles of two groups of a personal and an alliance list, as a caller gives them.
std::vector<std::vector<std::string>> rankColumns() {
    const auto t = [](const char* key) { return ui().langFile(key); };
    const std::vector<std::string> personal{t("Ui_ActivityUi_Text_Rank"), t("Ui_ActivityUi_Text_Name"),
                                            t("Ui_ActivityUi_Text_Integral")},
        alliance{t("Ui_ActivityUi_Text_Rank"), t("Ui_ActivityUi_Text_Alliance_Name"), t("Ui_ActivityUi_Text_Integral")};
    // The order must match tRankData in sampleRankSubTab: a personal and an alliance list for the
    // first label, then the same two for the second.
    return {personal, alliance, personal, alliance};
}

// Lists, own records, column titles and empty labels are parallel arrays of four entries, so a
// list added to one needs an entry in the others. Two labels stand for the four lists, two lists
// to a label. The last list is empty, and its entry alone has an empty text of its own; the other
// three pass nullopt. The score 43630 at rank 2 is the second row of players(3, 45000).
void sampleRankSubTab(Group& screen) {
    ground(screen);
    screen.insert(
        drawRankWithSubTab(
            {.rank = {.tRankData =
                          std::vector<std::vector<RankRow>>{players(6, 98000), alliances(), players(3, 45000), {}},
                      .tMyRankData = std::vector<OwnRankRecord>{{.Ranking = 5, .Score = 91150},
                                                                {.Ranking = 0, .Score = 0, .Name = ""},
                                                                {.Ranking = 2, .Score = 43630},
                                                                {.Ranking = 0, .Score = 0, .Name = ""}},
                      .tListName = rankColumns(),
                      .tLabel = std::vector<std::string>{ui().langFile("RamadanScene_Title16"),
                                                         ui().langFile("RamadanScene_Title17")},
                      .gInfoParent = self(screen),
                      .emptyLabels = {std::nullopt, std::nullopt, std::nullopt,
                                      ui().langFile("InstanceScene_InstanceScene_Empty_Tip1")}}})
            .lock());
}

void sampleIntegralShop(Group& screen) {
    ground(screen);
    // The goods differ in state: item 2 has 0 of 5 left, item 3 has all 3 left and a discount,
    // items 1 and 4 are partly used up. The 600 points cover any single price, the dearest being
    // 250. The refresh end is counted from the server clock at the moment of building, so it still
    // lies 3725 ahead whenever the sample is opened.
    auto shop = createIntegralShop(
        {.dataList = {{.itemId = 1, .limit = 10, .price = 100, .left = 8},
                      {.itemId = 2, .limit = 5, .price = 250, .left = 0},
                      {.itemId = 3, .limit = 3, .price = 80, .left = 3, .discount = 8},
                      {.itemId = 4, .limit = 20, .price = 30, .left = 12}},
         .integral = 600,
         .isShowButtomTxt = true,
         .isShowFlashInfo = true,
         .flashInfo = FlashInfo{
             .costGoldNum = 50, .leftFreshTims = 2, .maxFreshTimes = 5, .endTime = panelClock::serverNow() + 3725}});
    screen.insert(shop.lock());
}

void sampleAwardPreview(Group& screen) {
    ground(screen);
    const AwardPairList few{{1, 500}, {2, 20}},
        many{{1, 1000}, {2, 50}, {3, 5}, {4, 2}, {5, 1}, {6, 3}, {7, 1}, {8, 2}};
    // Four entries stand against the four stage values 0, 500, 1200 and 2000, so a new stage needs
    // a new entry. Each entry holds two award lists, and between them they cover eight, two, one
    // and no awards.
    screen.insert(drawAwardPreviewPop({.typ = 1,
                                       .listData = {{many, few}, {few, few}, {{{1, 100}}, few}, {few, {}}},
                                       .sources = {.stageMeters =
                                                       [] {
                                                           return std::vector<std::int64_t>{0, 500, 1200, 2000};
                                                       }}})
                      .lock());
}

void sampleProgressBars(Group& screen) {
    ground(screen);
    // One entry per coordinate. The value 220 has passed 100 and 200 but not 300, and only the
    // first entry is 1, so the second stage is reached and still unmarked.
    auto claimed = std::make_shared<std::vector<int>>(std::vector<int>{1, 0, 0});
    auto bar = createTaskProgessBar({.tCoordinate = {100, 200, 300}, .initValue = 220, .activityData = claimed});
    screen.insert(bar.lock());
    bar->x = 100, bar->y = 400;
    // This bar works in fractions of a maxValue of 1: 0.6 lies past 0.25 and 0.5 and short of
    // 0.75, with no stage marked. It also sets the award direction and the bar image, which the
    // first bar leaves at their defaults.
    auto king =
        createBarbarianKingProgessBar({.tCoordinate = {0.25, 0.5, 0.75},
                                       .maxValue = 1,
                                       .initValue = 0.6,
                                       .activityData = std::make_shared<std::vector<int>>(std::vector<int>{0, 0, 0}),
                                       .getAwardDirection = -1,
                                       .barPath = "assets/unpack/progress/progress11_over.png"});
    screen.insert(king.lock());
    king->x = 140, king->y = 700;
}

void sampleCreditStore(Group& screen) {
    ground(screen);
    // There is one inner list of goods per entry of tStage. The intimacy of 200 is past the first
    // stage at 100 and short of the second at 300, so the two groups fall on different sides of
    // it. The credit of 75 covers each single price, the highest being 60.
    auto goods = std::make_shared<std::vector<std::vector<activityUi::CreditGood>>>(
        std::vector<std::vector<activityUi::CreditGood>>{
            {{.itemId = 1, .num1 = 6, .num2 = 10, .price = 10}, {.itemId = 2, .num1 = 0, .num2 = 2, .price = 40}},
            {{.itemId = 3, .num1 = 3, .num2 = 3, .price = 25},
             {.itemId = 4, .num1 = 1, .num2 = 1, .price = 60},
             {.itemId = 5, .num1 = 9, .num2 = 9, .price = 5}}});
    screen.insert(
        activityUi::showCreditStore({.credit = 75, .intimacy = 200, .tStage = {100, 300}, .tItems = goods}).lock());
}

void sampleTopCountdown(Group& screen) {
    ground(screen);
    // One clock reading serves all the strips, so their spans are measured from the same moment.
    // The ends lie 3725, 93725 and 183725 ahead and the start 86400 back, so the present falls
    // inside every span.
    const std::int64_t now = panelClock::serverNow();
    int row = 0;
    for (const int typ : {0, 1, 2}) {
        // The type is part of the timer key so that the three strips do not share one. The strip
        // receives the screen as its parent and is therefore not inserted here.
        auto strip = activityUi::createTopCountdown({.parent = self(screen),
                                                     .startTime = now - 86400,
                                                     .endTime = now + 3725 + row * 90000,
                                                     .timerKey = "sampleTopCountdown" + std::to_string(typ),
                                                     .typ = typ});
        strip->y = row * 60.0;
        ++row;
    }
    // Runs once, after all strips have their positions. The sample list holds this function
    // without the mirrored wrapper, so the sample makes the call itself.
    frame::reverseUI::reverseUI(screen);
}

// Two strips: one at 0 counting down to its next point, one part way to its limit.
void sampleEnergy(Group& screen) {
    ground(screen);
    const std::int64_t now = panelClock::serverNow();
    struct Store {
        std::int64_t vitality, recovery;
    };
    int row = 0;
    // The first store last recovered 100 ago with cdTime at 300, so 200 remain until its next
    // point. The second holds 7 of 10 and starts its wait now.
    for (const auto& start : {Store{0, now - 100}, Store{7, now}}) {
        // Each strip gets its own copy of the start values. Its four callbacks share that copy by
        // pointer, so getVitality reads what setVitality wrote, and the store lives on after this
        // function returns for as long as a callback is kept.
        auto store = std::make_shared<Store>(start);
        auto strip = activityUi::drawEnergy({.parent = self(screen),
                                             .timerKey = "sampleEnergy" + std::to_string(row),
                                             .getLastRecoveryTime = [store] { return store->recovery; },
                                             .setLastRecoveryTime = [store](std::int64_t t) { store->recovery = t; },
                                             .getVitality = [store] { return store->vitality; },
                                             .setVitality = [store](std::int64_t v) { store->vitality = v; },
                                             .cdTime = 300,
                                             .energyLimit = 10,
                                             .itemId = 4});
        strip->x = ui().HALF_W(), strip->y = 300 + row * 120.0;
        strip->updateEnergy();
        ++row;
    }
    frame::reverseUI::reverseUI(screen);
}

// Three days of rewards, the newest open; the second holds five items (two grid rows).
void sampleHistoryAward(Group& screen) {
    ground(screen);
    using modules::AwardPair;
    // The days stand newest first and carry two, five and one awards. Their Time texts are fixed
    // and do not follow the clock.
    screen.insert(activityUi::drawHistoryAward(
                      {.tHistory = {{.Time = "2026/12/30", .Award = {AwardPair{1, 100}, AwardPair{2, 7000}}},
                                    {.Time = "2026/12/29",
                                     .Award = {AwardPair{5, 1}, AwardPair{6, 2}, AwardPair{7, 3}, AwardPair{1, 50},
                                               AwardPair{3, 2000}}},
                                    {.Time = "2026/12/28", .Award = {AwardPair{4, 300}}}}})
                      .lock());
}

/// An achievement row of the barbarian king's table: `needs` per stage, the count reached, and `claimed` stages.
modules::ActivityAchievement sampleAchievement(std::int64_t id, std::int64_t server, std::vector<std::int64_t> needs,
                                               std::int64_t count, std::int64_t claimed) {
    // A configuration row and a progress record are built as JSON, and ActivityMod turns them into
    // the finished achievement. require and awards get one entry per stage and must stay equally
    // long.
    json::array require, awards, record;
    for (std::size_t i = 0; i < needs.size(); ++i) {
        require.push_back(needs[i]);
        // Stage i, counted from 0, gives 10 * (i + 1) of item 1, so the third gives 30, and a flat
        // 1000 of item 2.
        awards.push_back(json::array{json::array{1, 10 * std::int64_t(i + 1)}, json::array{2, 1000}});
    }
    // Claimed stages are recorded by number from 1: claimed = 2 gives [1, 2], and 0 gives an empty
    // list.
    for (std::int64_t i = 1; i <= claimed; ++i) record.push_back(i);
    const json::object cfg{
        {"AchievementId", id}, {"IsServerAchievement", server}, {"Require", require}, {"Awards", awards}};
    // The progress is filed under the id as text, below a field chosen by server: any value but 0
    // means the server-wide one.
    const json::object progress{
        {server ? "ServerAchievement" : "PersonalAchievement",
         json::object{{std::to_string(id), json::object{{"Count", count}, {"AwardsRecord", record}}}}}};
    const auto lists = frame::mod<modules::ActivityMod>().resetAchievementData(progress, json::array{cfg},
                                                                               "TcBarbarianKingActivityAchievement");
    // front needs a list with an element. The single configuration row belongs to the kind that
    // server names, so this choice must agree with IsServerAchievement above.
    return server ? lists.second.front() : lists.first.front();
}

// Claimable, in progress and finished rows on the personal tab; one server-wide row.
void sampleAchievement(Group& screen) {
    ground(screen);
    auto lists = std::make_shared<modules::AchievementLists>();
    // Row 1 has 60 against 10, 50 and 100 with one stage claimed, so its second stage is open. Row
    // 2 has 5 of 20. Row 3 is past its single stage and has claimed it. In the server row, 1200
    // passes the first stage at 1000, which is still unclaimed.
    lists->first = {sampleAchievement(1, 0, {10, 50, 100}, 60, 1), sampleAchievement(2, 0, {20, 80}, 5, 0),
                    sampleAchievement(3, 0, {5}, 9, 1)};
    lists->second = {sampleAchievement(101, 1, {1000, 5000}, 1200, 0)};
    // tKey follows the order of the two lists, personal first. The listener answers a claim by
    // calling updateListener straight away, with no request in between.
    auto board =
        activityUi::drawAchievement({.data = lists,
                                     .tKey = {"BarbarianKingAchievementSingle", "BarbarianKingAchievementServer"},
                                     .btnListener = [](const activityUi::AchievementClaim& c) { c.updateListener(); }});
    screen.insert(board.lock());
}

// The food shop over a store of three rows (gold, silver, sold elsewhere) and two held items.
void sampleFoodShop(Group& screen) {
    ground(screen);
    // One store stands behind both steps below: setFoodShopData writes into it through its
    // callback, then the popup reads and writes it through its own. Each callback holds a copy of
    // the shared pointer, so the store outlives this function while any of them is kept.
    auto store = std::make_shared<json::object>();
    const json::array rows{
        json::object{{"ItemId", 526}, {"Score", 10}, {"LimitCount", 5}, {"Price", json::array{1, 20}}},
        json::object{{"ItemId", 527}, {"Score", 5}, {"LimitCount", 10}, {"Price", json::array{2, 1000}}},
        json::object{{"ItemId", 528}, {"Score", 20}, {"LimitCount", -1}, {"Price", json::array{1, 50}}}};
    // The bought count of 2 for item 526 stands against its LimitCount of 5, which leaves 3. Item
    // 528 appears in neither list.
    const json::object answer{{"HasBuyItem", json::array{json::object{{"ItemId", 526}, {"Count", 2}}}},
                              {"ItemList", json::array{json::object{{"ItemId", 526}, {"Count", 2}},
                                                       json::object{{"ItemId", 527}, {"Count", 1}}}}};
    modules::setFoodShopData(
        answer, [store](std::string_view k, json::value v) { (*store)[k] = std::move(v); }, rows);
    // Comes after the store is filled, and gets the same rows that setFoodShopData worked from.
    // getOtherData returns a pointer into the store, null for a field it lacks, so the result
    // should be used before the next write.
    activityUi::foodShopPopup(
        {.parent = self(screen),
         .activetyParams = {.ActivityType = 40000},
         .foodConfigs = rows,
         .getOtherData = [store](std::string_view k) { return store->if_contains(k); },
         .setOtherData = [store](std::string_view k, json::value v) { (*store)[k] = std::move(v); },
         .checkIsOver = [] { return false; },
         .itemId = 7});
}

// Order and duplicates are kept, and an empty list gives an empty vector.
std::vector<modules::AwardPair> pairs(std::initializer_list<std::pair<std::int64_t, std::int64_t>> list) {
    std::vector<modules::AwardPair> out;
    for (auto [id, n] : list) out.push_back({.itemId = id, .num = n});
    return out;
}

// Personal tiers (a seven-award tier wraps onto a centred second row) and alliance tiers with leader and members.
void sampleAward(Group& screen) {
    ground(screen);
    // Ranks holds the first and last rank of a tier, or one number where the two are the same. The
    // twelve players reach past the last tier, so ranks 11 and 12 have none.
    std::vector<activityUi::RankTier> single{
        {.Ranks = {1}, .Awards = pairs({{1, 500}, {2, 50000}, {3, 20000}, {7, 10}, {526, 5}, {527, 5}, {528, 2}})},
        {.Ranks = {2, 3}, .Awards = pairs({{1, 300}, {2, 30000}})},
        {.Ranks = {4, 10}, .Awards = pairs({{1, 100}})}};
    // Alliance tiers fill leader and member in place of Awards. The first writes its single rank
    // as {1, 1}, and the second gives members nothing.
    std::vector<activityUi::RankTier> alliance{
        {.Ranks = {1, 1}, .leader = pairs({{1, 300}}), .member = pairs({{1, 100}, {2, 10000}})},
        {.Ranks = {2, 10}, .leader = pairs({{1, 100}})}};
    // The own score of 85260 is the third row of players(12, 88000), 88000 - 2 * 1370, and rank 3
    // falls in the tier of ranks 2 and 3. The alliance record sets a score of 0 and no Ranking.
    // ActionListener calls done at once, so a claim finishes without waiting.
    screen.insert(activityUi::drawAward(
                      {.singleAward = single,
                       .allianceAward = alliance,
                       .singleRank = players(12, 88000),
                       .allianceRank = alliances(),
                       .mySingleRank = std::make_shared<OwnRankRecord>(OwnRankRecord{.Ranking = 3, .Score = 85260}),
                       .myAllianceRank = std::make_shared<OwnRankRecord>(OwnRankRecord{.Score = 0}),
                       .isInReceiveTime = true,
                       .ActionListener = [](const json::object&, std::function<void()> done) { done(); },
                       .isAchieveSingleRank = true,
                       .tRedKey = {"BarbarianKingRankAwardPersonal", "BarbarianKingRankAwardAlliance"}})
                      .lock());
}

// Two tabs of the team kind's rank awards; the own rank 101 lies past the last tier of the second.
void sampleAwardPersonal(Group& screen) {
    ground(screen);
    auto tabs = std::make_shared<std::vector<activityUi::AwardRankTab>>();
    json::array rows;
    // Rows go in as arrays of name, score and id in that order, where
    // sampleAwardPersonalWithSubTab passes objects with named fields. value_or gives the JSON a
    // plain value when a field is unset.
    for (const auto& r : players(8, 4200))
        rows.push_back(json::array{r.Name.value_or(""), r.Score.value_or(0), r.RId.value_or("")});
    // The own rank of 100 is the last one inside the tier 2 to 100, so this tab shows the upper
    // edge of a tier.
    tabs->push_back({.awardList = {{.first = 1, .last = 1, .awards = pairs({{1, 300}, {2, 20000}})},
                                   {.first = 2, .last = 100, .awards = pairs({{1, 50}})}},
                     .rankList = rows,
                     .myRank = 100,
                     .myScore = 1260,
                     .myName = playerNames()[0],
                     .isAwardTime = true,
                     .tVariable = {{"ActivityType", 70000}, {"RankType", 0}}});
    tabs->push_back({.awardList = {{.first = 1, .last = 50, .awards = pairs({{1, 100}})}},
                     .rankList = rows,
                     .myRank = 101,
                     .myScore = 900,
                     .myName = teamName(),
                     .isAwardTime = true,
                     .tVariable = {{"ActivityType", 70000}, {"RankType", 1}}});
    // tRedKey has one key per tab, in tab order. The listener hands done a null JSON value at
    // once.
    screen.insert(activityUi::drawAwardPersonal(
                      {.tAwardRankList = tabs,
                       .ActionListener = [](const json::object&,
                                            std::function<void(const json::value&)> done) { done(json::value()); },
                       .tRedKey = {"HorseRaceRoleRank", "HorseRaceTeamRank"}})
                      .lock());
}

// The festival's four lists: the first period's lists are held, the second's come from a fetch on first need.
void sampleAwardPersonalWithSubTab(Group& screen) {
    ground(screen);
    json::array rows;
    for (const auto& r : players(8, 5100))
        rows.push_back(
            json::object{{"Name", r.Name.value_or("")}, {"Score", r.Score.value_or(0)}, {"RId", r.RId.value_or("")}});
    // rows is captured by value because this lambda is itself copied into getTab2Data, which may
    // run after the function has returned. The lists it makes differ only in rank type, own rank
    // and name.
    auto list = [rows](std::int64_t rankType, std::int64_t myRank, std::string name) {
        return activityUi::AwardRankTab{.awardList = {{.first = 1, .last = 1, .awards = pairs({{1, 500}, {20122, 5}})},
                                                      {.first = 2, .last = 10, .awards = pairs({{1, 200}})},
                                                      {.first = 11, .last = 100, .awards = pairs({{2, 30000}})}},
                                        .rankList = rows,
                                        .myRank = myRank,
                                        .myScore = 880,
                                        .myName = std::move(name),
                                        .isAwardTime = true,
                                        .tVariable = {{"ActivityType", 60000}, {"RankTypeId", rankType}}};
    };
    // With tiers 1, 2 to 10 and 11 to 100, the own rank 12 falls in the third and 0 in none. Of
    // the two lists fetched later, 3 falls in the second and 40 in the third.
    auto lists = std::make_shared<std::vector<activityUi::AwardRankTab>>(
        std::vector<activityUi::AwardRankTab>{list(0, 12, playerNames()[0]), list(1, 0, teamName())});
    screen.insert(activityUi::drawAwardPersonalWithSubTab(
                      {.tAwardRankList = lists,
                       .getTab2Data =
                           [list](std::function<void(std::vector<activityUi::AwardRankTab>)> done) {
                               // Replies within the call, with rank types 2 and 3 carrying on from
                               // the 0 and 1 already held.
                               done({list(2, 3, playerNames()[0]), list(3, 40, teamName())});
                           },
                       .ActionListener = [](const json::object&,
                                            std::function<void(const json::value&)> done) { done(json::value()); },
                       .tRedKey = {"RamadanRaise", "RamadanAllianceRaise", "RamadanPop", "RamadanAlliancePop"}})
                      .lock());
}

// The poster with an ordinary group of seven items and a rare group of one.
void samplePoster(Group& screen) {
    ground(screen);
    // Awards are given by item id alone, without counts, one inner list per group. The two dates
    // are ready-made text and are not compared with the clock here.
    screen.insert(activityUi::drawActPoster({.awardItemCfg = {{1, 2, 3, 7, 526, 527, 528}, {581}},
                                             .introductionStr = ui().langFile("BarbarianKingScene_Txt_Intro"),
                                             .startDate = "12/28",
                                             .endDate = "01/04"})
                      .lock());
}

}  // namespace

const std::vector<toolkit::samples::Sample>& activityPanelSamples() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. sampleAchievement names two functions, and the wrapper's parameter type picks the one
    // that takes only the screen. The countdown and energy samples stand without mirrored and call
    // reverseUI themselves.
    static const std::vector<toolkit::samples::Sample> list{
        {"gameUI.drawRank", mirrored<sampleRank>},
        {"gameUI.drawRankWithSubTab", mirrored<sampleRankSubTab>},
        {"gameUI.createIntegralShop", mirrored<sampleIntegralShop>},
        {"gameUI.drawAwardPreviewPop", mirrored<sampleAwardPreview>},
        {"gameUI.createTaskProgessBar", mirrored<sampleProgressBars>},
        {"gameUI.showCreditStore", mirrored<sampleCreditStore>},
        {"gameUI.createTopCountdown", sampleTopCountdown},
        {"gameUI.drawEnergy", sampleEnergy},
        {"gameUI.drawHistoryAward", mirrored<sampleHistoryAward>},
        {"gameUI.drawAchievement", mirrored<sampleAchievement>},
        {"gameUI.foodShop", mirrored<sampleFoodShop>},
        {"gameUI.drawAward", mirrored<sampleAward>},
        {"gameUI.drawAwardPersonalWithSubTab", mirrored<sampleAwardPersonalWithSubTab>},
        {"gameUI.drawAwardPersonal", mirrored<sampleAwardPersonal>},
        {"gameUI.drawActPoster", mirrored<samplePoster>},
    };
    return list;
}

}  // namespace ost::gameUI::samples
