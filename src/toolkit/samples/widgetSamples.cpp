/*
 * Builds the screens for the larger widgets: prompt frames, pop-up boxes, scroll lists, tabs,
 * bars, a filter board, page and map sliders, and the network and loading overlays.
 * widgetSamples() lists them in order. All builders but sampleNetTestRetry() lay the ground first
 * and then put their widgets on the group they are given. Several widgets build their contents
 * through callbacks that return a row, a page or an item, so what a callback captures must last as
 * long as the widget may call it. The error box and the loading overlay belong to modules of the
 * client, and are closed when the screen is finalised.
 */
#include "toolkit/samples/widgetSamples.hpp"

#include <fmt/format.h>

#include "frame/tools/reverseUI.hpp"
#include "frame/tools/translate.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/loading.hpp"
#include "toolkit/ui/netPopup.hpp"
#include "toolkit/ui/netTestScreens.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/bgWgt.hpp"
#include "toolkit/widgets/codePromptWgt.hpp"
#include "toolkit/widgets/filterBoardWgt.hpp"
#include "toolkit/widgets/imagePool.hpp"
#include "toolkit/widgets/loopScrollList.hpp"
#include "toolkit/widgets/mapSliderWgt.hpp"
#include "toolkit/widgets/pageSlideWgt.hpp"
#include "toolkit/widgets/popupWgt.hpp"
#include "toolkit/widgets/progress.hpp"
#include "toolkit/widgets/promptWgt.hpp"
#include "toolkit/widgets/pullDownButton.hpp"
#include "toolkit/widgets/scrollList.hpp"
#include "toolkit/widgets/slideSwitch.hpp"
#include "toolkit/widgets/tabs.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::toolkit::samples {

using platform::Group;
using platform::Ref;

namespace {

// Turns the builder's reference into the shared handle used for .parent and for captures in
// callbacks; it throws if no shared pointer owns the group.
Ref<Group> self(Group& g) { return Ref<Group>(std::static_pointer_cast<Group>(g.shared_from_this())); }

// Comes before any widget: the rectangle has to lie at the bottom, and a sample that must undo the
// mirroring, such as samplePageSlide(), counts on it having been applied to the screen here.
void ground(Group& screen) {
    auto bg = platform::create<platform::Rectangle>(platform::Parent(screen), ui().SCREEN_W(), ui().SCREEN_H());
    bg->x = ui().HALF_W(), bg->y = ui().HALF_H();
    common::setNewFontColorId(*bg, 310);
    // A screen reads from right to left in Arabic: mirrored whole, its texts flipped back where they are made.
    frame::reverseUI::reverseUI(screen, false, ui().isReverse(), ui().SCREEN_W());
}

void caption(Group& screen, const std::string& text, double y) {
    txtWgt::newText(
        {.parent = self(screen), .text = text, .x = 40, .y = y, .fontSize = 24, .anchorX = 0, .color = 315});
}

std::string tr(std::string_view key) { return ui().langFile(key); }

/// The name of sample minister `i` (from 1 to 9), in the game's language.
std::string minister(int i) { return tr("Toolkit_Sample_Minister_" + std::to_string(i)); }

// One entry of the looping list's data. TeamRow shows it as the rank, a full stop and the name.
struct Team {
    int rank = 0;
    std::string name;
};

// A row that can be given other data without being rebuilt: update() only rewrites the text of its
// label.
class TeamRow : public myWidget::LoopRow<Team> {
public:
    explicit TeamRow(platform::Stage& s) : LoopRow(s) {}
    // The label is used without a check, so whoever creates a row must set it before the first
    // update(); drawViewG in sampleScrollLists() does so.
    void update(const Team& t) override { label->setText(fmt::format("{}. {}", t.rank, t.name)); }
    Ref<platform::Text> label;
};

}  // namespace

const std::vector<Sample>& widgetSamples() {
    // Created on the first call and kept for the life of the program. The order here is the order
    // of the catalogue, and each name must be a literal because Sample holds only a view of it.
    static const std::vector<Sample> list{
        {"toolkit.promptFrames", samplePromptFrames},
        {"toolkit.popBox", samplePopBox},
        {"toolkit.scrollLists", sampleScrollLists},
        {"toolkit.tabs", sampleTabs},
        {"toolkit.bars", sampleBars},
        {"toolkit.filterBoard", sampleFilterBoard},
        {"toolkit.pageSlide", samplePageSlide},
        {"toolkit.mapSlider", sampleMapSlider},
        {"toolkit.netPopups", sampleNetPopups},
        {"toolkit.netTestRetry", sampleNetTestRetry},
        {"toolkit.loading", sampleLoading},
    };
    return list;
}

void samplePromptFrames(Group& screen) {
    ground(screen);
    auto frame = codePromptWgt::newPrompt({.code = "P302",
                                           .parent = self(screen),
                                           .titleCfg = titleWgt::TitleCfg{.text = tr("Toolkit_Sample_Prompt_Title")},
                                           .btmStyle = "B1",
                                           .btmCfg = {.text = tr("Toolkit_Sample_Prompt_Accept")}});
    // Created without a parent, since the frame takes its content through add(). The text is 560
    // wide and centres its lines within that width.
    auto body = txtWgt::newText(
        {.text = tr("Toolkit_Sample_Prompt_Text"), .width = 560, .fontSize = 28, .align = platform::TextAlign::Center});
    frame->add(body.object());
}

void samplePopBox(Group& screen) {
    ground(screen);
    auto box =
        popupWgt::newPopBox({.titleStr = tr("Toolkit_Sample_PopBox_Title"), .btnType = 2, .parent = self(screen)});
    box->x = ui().HALF_W(), box->y = ui().HALF_H();
    // The box is the parent, so y is measured from the box's own origin. The top of the content
    // area plus half its height gives its middle: with a top of -200 and a height of 400, y would
    // be 0. Asking the box for its bounds keeps the text centred if the frame's size changes.
    txtWgt::newText({.parent = box,
                     .text = tr("Toolkit_Sample_PopBox_Text"),
                     .y = box->getBound().contentTop + box->getBound().contentHeight / 2,
                     .width = 560,
                     .align = platform::TextAlign::Center});
    // The options are a named variable so that one field of the nested textCfg can be set while
    // the rest keep their defaults. They are moved into the call at the end and must not be used
    // after it.
    promptWgt::EmptyPromptOptions empty{.style = 2, .y = 200, .parent = self(screen)};
    empty.textCfg.str = tr("Toolkit_Sample_PopBox_Empty");
    promptWgt::newEmptyPrompt(std::move(empty));
}

void sampleScrollLists(Group& screen) {
    ground(screen);
    auto s = self(screen);
    caption(screen, tr("Toolkit_Sample_Title_ScrollLists"), 60);
    // Rows are numbered from 1, so i can go straight to minister(), which knows the names 1 to 9.
    // totalMember must therefore not go above 9 here; the longer list beside it wraps the number
    // instead.
    auto list =
        myWidget::drawScrollList({.top = 100,
                                  .left = 25,
                                  .width = 340,
                                  .height = 1100,
                                  .totalMember = 9,
                                  .drawViewG =
                                      [](int i, platform::ScrollView& v, auto) {
                                          auto row = platform::create<Group>(v.content());
                                          auto plate = platform::create<platform::RoundedRect>(row, 320, 110, 12);
                                          // Half of 320 and half of 110: the plate is placed by
                                          // its centre and so fills the row from (0, 0), which
                                          // makes the row's origin its top left corner.
                                          plate->x = 160, plate->y = 55;
                                          common::setNewFontColorId(*plate, 207);
                                          common::createText(platform::Parent(row), minister(i), 20, 55, 24, 1001, 1);
                                          return Ref<platform::Object>(row);
                                      },
                                  .delayRow = 3});
    s->insert(list.lock());
    // The data is held by a shared pointer because the list itself is given only a raw pointer in
    // listData. The vector must neither go away nor move while the list can still scroll.
    auto teams = std::make_shared<std::vector<Team>>();
    // 200 teams share nine names. (i - 1) % 9 + 1 keeps the number within 1 to 9: team 9 gets name
    // 9, team 10 gets name 1 again, and team 200 gets name 2.
    for (int i = 1; i <= 200; ++i) teams->push_back({i, minister((i - 1) % 9 + 1)});
    // totalMember has to agree with the size of teams, since the rows are looked up by number. The
    // capture holds the shared pointer by value, so the callback can still read the data after
    // this function has returned.
    auto loop = myWidget::drawLoopScrollList<Team>(
        {.list = {.top = 100,
                  .left = 385,
                  .width = 340,
                  .height = 1100,
                  .totalMember = 200,
                  .drawViewG =
                      [teams](int i, platform::ScrollView& v, auto) {
                          auto row = platform::create<TeamRow>(v.content());
                          auto plate = platform::create<platform::RoundedRect>(row, 320, 90, 12);
                          // The plate is 90 high around y = 50, so it covers 5 to 95 of a row of
                          // 100, and neighbouring plates stand 10 apart.
                          plate->x = 160, plate->y = 50;
                          common::setNewFontColorId(*plate, 321);
                          // Created empty and stored before update() fills it in; the other way
                          // round, update() would use a label that is not there yet.
                          row->label = common::createText(platform::Parent(row), "", 20, 50, 24, 1001, 1);
                          // The list counts rows from 1 and the vector from 0, hence the minus
                          // one: row 1 reads element 0 and row 200 reads element 199. The access
                          // is not checked, so a row number outside 1 to 200 would read past the
                          // data.
                          row->update((*teams)[std::size_t(i - 1)]);
                          return Ref<platform::Object>(row);
                      },
                  .rowHeight = 100},
         .listData = teams.get()});
    s->insert(loop.lock());
    loop->state<std::shared_ptr<std::vector<Team>>>() = teams;  // the list keeps its data alive
}

// Where the second tab bar stands on the screen. It is a constant because the page callback must
// subtract it, and that callback cannot use the bar, which does not exist yet while newTab2() is
// still running.
constexpr Vec2 kTab2At{105, 300};
// Measured from the bar and not from the screen: with the bar at y = 300 the page's text comes to
// 500.
constexpr double kTab2PageBelow = 200;

void sampleTabs(Group& screen) {
    ground(screen);
    auto s = self(screen);
    caption(screen, tr("Toolkit_Sample_Title_Tabs"), 60);
    auto tabs = myWidget::newTab({.parent = s,
                                  .y = 160,
                                  .labels = {tr("Toolkit_Sample_Tab_Ministers"), tr("Toolkit_Sample_Tab_Consorts"),
                                             tr("Toolkit_Sample_Tab_Heirs")},
                                  .selectFunc = [](int) {}});
    // The first bar's callback is empty, so choosing a tab there changes only the bar itself; the
    // second bar below is the one that shows pages.
    tabs->selectIndex(1);
    tabs->showRedPoint({{2, 3}});
    auto bar = myWidget::newTab2({.parent = s,
                                  .label = {tr("Toolkit_Sample_Tab_Grain"), tr("Toolkit_Sample_Tab_Silver"),
                                            tr("Toolkit_Sample_Tab_Troops"), tr("Toolkit_Sample_Tab_Fame")},
                                  .labelSize = 24,
                                  .labelColor = 1001,
                                  .x = 180,
                                  .defaultTabImage = {std::string(myWidget::kBtn4)},
                                  .overTabImage = {std::string(myWidget::kBtn2)},
                                  .tabWidth = 170,
                                  .tabHeight = 66,
                                  // A tab's page goes into the bar: it stands centred under it.
                                  .selectFunc = [s](int i) {
                                      // The position is already given relative to the bar,
                                      // although the text is created on the screen. Subtracting
                                      // the bar's x brings it back to the middle: with a half
                                      // width of 375 that is 270, and 270 + 105 = 375. Only the
                                      // first tab has a ledger text of its own; the other three
                                      // share one.
                                      auto text = common::createText(platform::Parent(s),
                                                                     tr(i == 1 ? "Toolkit_Sample_Tab_GrainLedger"
                                                                               : "Toolkit_Sample_Tab_OtherLedger"),
                                                                     ui().HALF_W() - kTab2At.x, kTab2PageBelow, 30);
                                      return Ref<platform::Object>(text);
                                  }});
    bar->x = kTab2At.x, bar->y = kTab2At.y;
    bar->showRedPoint1({{3, 1}});
}

void sampleBars(Group& screen) {
    ground(screen);
    auto s = self(screen);
    caption(screen, tr("Toolkit_Sample_Title_Bars"), 60);
    auto exp =
        myWidget::newProgress({.parent = s, .barPath = "assets/unpack/progress/progress1_over.png", .barWidth = 460});
    exp->x = 120, exp->y = 180;
    // Sets the bar at once to 0.65 of its width, which is 299 of the 460.
    exp->setBarScale(0.65);
    auto hp =
        myWidget::newProgress({.parent = s, .barPath = "assets/unpack/progress/progress1_over.png", .barWidth = 460});
    hp->x = 120, hp->y = 260;
    // The bar is emptied first so that the move below starts from nothing and grows to 0.3, or 138
    // of 460. Without this it would start from whatever scale a new bar has.
    hp->setBarScale(0);
    hp->playMove(0.3, 400);
    auto sw = myWidget::newSlideSwitch({.parent = s,
                                        .bgPath = "assets/unpack/other/switch/off.png",
                                        .barPath = "assets/unpack/other/switch/on.png",
                                        .maskPath = "assets/unpack/other/switch/mask.png",
                                        .isMoveImg = "assets/unpack/other/switch/knob.png",
                                        .open = true,
                                        .listener = [](bool) {}});
    sw->x = 375, sw->y = 380;
    myWidget::pullDownButton(
        {.parent = s,
         .btnX = 375,
         .btnY = 500,
         .strs = {tr("Toolkit_Sample_Rank_All"), tr("Toolkit_Sample_Rank_First"), tr("Toolkit_Sample_Rank_Second")},
         .visiableFlag = true,
         .btn_color = 1001});
    // newImage() takes no parent, so the icon must be inserted into the screen before it is part
    // of it. It stands on the same height as the switch.
    auto icon = myWidget::newImage("assets/unpack/button/combination/reward.png");
    s->insert(icon.lock());
    icon->x = 600, icon->y = 380;
}

void sampleFilterBoard(Group& screen) {
    ground(screen);
    auto board = filterBoardWgt::newFilterBoard({.parent = self(screen),
                                                 .btnCfg = {{tr("Toolkit_Sample_Filter_Civil")},
                                                            {tr("Toolkit_Sample_Filter_Military")},
                                                            {tr("Toolkit_Sample_Filter_Scholars")},
                                                            {tr("Toolkit_Sample_Filter_Envoys")}}});
    board->y = 160;
    // Toggled once after it has been placed, so the sample shows the board in the other state than
    // the one it is created in. A second call would turn it back.
    board->toggle();
}

void samplePageSlide(Group& screen) {
    ground(screen);
    // A page that keeps its label, so that update() can put another season's text on it without
    // building a new page. The label is not checked, so createSinglePage has to set it before
    // handing the page over; the page's index is not needed and is ignored.
    struct Leaf : pageSlideWgt::Page<std::string> {
        explicit Leaf(platform::Stage& s) : Page(s) {}
        void update(int, const std::string& text) override { label->setText(text); }
        Ref<platform::Text> label;
    };
    std::vector<std::string> seasons{tr("Toolkit_Sample_Season_Spring"), tr("Toolkit_Sample_Season_Summer"),
                                     tr("Toolkit_Sample_Season_Autumn"), tr("Toolkit_Sample_Season_Winter")};
    // The page slide mirrors its own view in a right-to-left language, for a host that is not mirrored: it stands on
    // a layer that turns the mirrored screen back, or its pages would be turned twice.
    auto book = platform::create<Group>(platform::Parent(screen));
    // The same call that ground() made on the screen, now on a child of it, so the two turns
    // cancel out. On a screen 750 wide, x = 100 becomes 650 in this layer and 100 again on the
    // screen. In a left-to-right language neither call turns anything.
    frame::reverseUI::reverseUI(*book, false, ui().isReverse(), ui().SCREEN_W());
    pageSlideWgt::newPageSlide<std::string>(
        {.parent = self(*book),
         .datas = seasons,
         .createSinglePage =
             [](int, const std::string& text, auto&) {
                 // Made on the stage and without a parent, for the slide to take in. Plate and
                 // label use screen coordinates, so a page is meant to fill the screen. The label
                 // starts with the page's text and is right even before the first update().
                 auto page = platform::create<Leaf>(ui().stage());
                 auto plate = platform::create<platform::RoundedRect>(page, 600, 900, 24);
                 plate->x = ui().HALF_W(), plate->y = ui().HALF_H();
                 common::setNewFontColorId(*plate, 321);
                 page->label = common::createText(platform::Parent(page), text, ui().HALF_W(), ui().HALF_H(), 40);
                 return Ref<pageSlideWgt::Page<std::string>>(page);
             },
         .needAutoTurn = true});
}

void sampleMapSlider(Group& screen) {
    ground(screen);
    mapSliderWgt::newSlider({.parent = self(screen),
                             .containerWidth = 750,
                             .containerHeight = 1200,
                             .createItem =
                                 [](int i) {
                                     auto item = platform::create<Group>(ui().stage());
                                     auto plate = platform::create<platform::RoundedRect>(item, 560, 260, 20);
                                     // A height of 260 centred on -130 covers -260 to 0, so the
                                     // item's origin is the middle of its lower edge and the plate
                                     // rises from there. The title uses the same -130 to stand in
                                     // the plate's middle.
                                     plate->y = -130;
                                     common::setNewFontColorId(*plate, i % 2 ? 321 : 207);
                                     common::createText(
                                         platform::Parent(item),
                                         frame::sharpReplace(tr("Toolkit_Sample_Chapter"),
                                                             frame::TextArgMap{{"index", i}}, ui().langCode()),
                                         0, -130, 40);
                                     return Ref<Group>(item);
                                 },
                             .itemNum = 6,
                             .mapHeight = 400,
                             .bulgeHeight = 100,
                             .topWidth = 300,
                             .bottomWidth = 600,
                             .nowItemIndex = 2});
}

void sampleNetPopups(Group& screen) {
    ground(screen);
    auto& popups = ui().client().mod<uiManager::NetPopup>();
    // The box belongs to the client's NetPopup module and not to this screen, so it would stay
    // open when the sample is left. The closing function looks the module up again and captures
    // nothing, which spares it from holding a reference.
    popups.netErrorPopBox({.typeId = 1, .errorCode = "-1000"});
    // The sample's box goes with the sample's screen.
    screen.onFinalize([] { ui().client().mod<uiManager::NetPopup>().closeErrorBox(); });
}

// The dialog mirrors itself, as it does over the unmirrored root group, so the screen under it stays as it is.
void sampleNetTestRetry(Group& screen) { uiManager::netTestRetryBox(platform::Parent(screen), {}); }

void sampleLoading(Group& screen) {
    ground(screen);
    caption(screen, tr("Toolkit_Sample_Title_Loading"), 60);
    auto& loading = ui().client().mod<uiManager::Loading>();
    // The overlay is handled by the client's Loading module and has no link to this group. Without
    // the clean() on finalising, it would go on covering the next screen.
    loading.applyLoading({.markName = "sample"});
    screen.onFinalize([] { ui().client().mod<uiManager::Loading>().clean(); });
}

}  // namespace ost::toolkit::samples
