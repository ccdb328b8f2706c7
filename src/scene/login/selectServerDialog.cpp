/*
 * Shows the route's servers as a popup with range tabs beside a list of rows. new_ copies and
 * sorts the servers, builds the fixed parts and the tabs, then calls showRange for the top tab;
 * releasing a tab calls showRange again, which throws the old list away and fills a new one
 * through makeRow. The button and row closures hold one shared State, so it outlives new_. The
 * range arithmetic sits in tabCount, tabLabel and rangeRows, which touch no display object and
 * must agree on how ids map to ranges.
 */
#include "scene/login/selectServerDialog.hpp"

#include <algorithm>
#include <memory>

#include "base/json.hpp"
#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "platform/display/shapes.hpp"
#include "session/login/loginMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/CustomScrollView.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::selectServerDialog {

using platform::Group;
using platform::Ref;

namespace {

// Ids per tab, kept 64-bit so that the range arithmetic runs in the same type as idOf's result.
constexpr std::int64_t kPerTab = 10;
constexpr double kTabGap = 180, kRowGap = 60, kRowTop = 20;
constexpr double kTabsW = 230, kTabsH = 680, kListW = 390, kListH = 615;

// The look of one server state: a language key for the legend and the path of its flag image.
struct StateLook {
    const char* name;
    const char* flag;
};
// Indexed by state - 1, so the order must follow the state numbers 1 to 3. The legend draws the
// entries in the same order.
constexpr StateLook kStates[] = {
    {"Login_SelectServerDialog_Txt_Txt_StatesSmooth", "assets/unpack/other/server1.png"},
    {"Login_SelectServerDialog_Txt_StatesFull", "assets/unpack/other/server2.png"},
    {"Login_SelectServerDialog_Txt_StatesMaintain", "assets/unpack/other/server3.png"},
};

std::string tr(std::string_view key) { return toolkit::ui().langFile(key); }

// Ids are strings in the record; as numbers, 10 ranks above 9, which a text comparison would
// reverse.
std::int64_t idOf(const session::ServerEntry& e) { return fromJson<std::int64_t>(json::value(e.id)); }

// A state outside 1 to 3 gives null, and makeRow then draws the row without a flag.
const char* flagOf(std::int64_t state) { return state >= 1 && state <= 3 ? kStates[state - 1].flag : nullptr; }

// The state of the dialog while it stands: the servers, the selected tab and the list on show.
struct State {
    Dialog dialog;
    // The rows of the current list only; showRange empties and refills them at each change of tab.
    std::vector<Ref<platform::Object>> rows;
    std::vector<session::ServerEntry> servers;
    std::string topId;  ///< the highest id of all: it always shows as smooth
    // The list is replaced at each change of tab, while tabView is built once and stays.
    Ref<toolkit::myWidget::CustomScrollView> list, tabView;
    int selected = 0;
};

void showRange(const std::shared_ptr<State>& s, int tab);

// Draws the three-state legend at x -260, -70 and 120, each name 20 to the right of its flag, and
// the current server under it.
void addLegendAndCurrent(const Ref<Group>& g) {
    for (int i = 0; i < 3; ++i) {
        const double x = -260 + i * 190;
        if (auto flag = frame::newImage(platform::Parent(g), kStates[i].flag)) flag->x = x, flag->y = -470;
        auto name = toolkit::txtWgt::newText({.parent = g,
                                              .text = tr(kStates[i].name),
                                              .x = x + 20,
                                              .y = -470,
                                              .fontSize = 25,
                                              .anchorX = 0,
                                              .color = 5});
        frame::reverseUI::setTextAnchorX(*name.object(), 0);
    }
    auto& login = frame::mod<session::LoginMod>();
    const auto sid = login.getData().sid;
    toolkit::txtWgt::newText({.parent = g,
                              .text = tr("Login_SelectServerDialog_Txt_TxtServer"),
                              .x = 0,
                              .y = -435,
                              .fontSize = 22,
                              .color = 21});
    // When the route has no entry for the current sid, the bare sid is shown in place of id and
    // name.
    const auto entry = login.getServerInfo(sid);
    toolkit::txtWgt::newText(
        {.parent = g, .text = entry ? entry->id + " " + entry->name : sid, .x = 0, .y = -405, .fontSize = 25});
}

// Builds one row in s->list, which must therefore exist already. The row's y is its top edge, and
// its texts and flag sit half a row gap (30) below that.
Ref<Group> makeRow(const std::shared_ptr<State>& s, const session::ServerEntry& e, double y) {
    auto row = platform::create<Group>(platform::Parent(toolkit::ui().stage()));
    row->y = y;
    s->list->insertInto(row);
    // The touch target of the whole row, almost transparent: 370 x 54 in a pitch of 60, which
    // leaves 6 between neighbouring targets.
    auto hit = platform::create<platform::Rectangle>(platform::Parent(row), kListW - 20, kRowGap - 6);
    hit->anchorY = 0, hit->x = kListW / 2, hit->alpha = 0.01;
    auto id = toolkit::txtWgt::newText(
        {.parent = row, .text = e.id, .x = 30, .y = kRowGap / 2, .fontSize = 22, .anchorX = 0, .color = 18});
    auto name = toolkit::txtWgt::newText(
        {.parent = row, .text = e.name, .x = 100, .y = kRowGap / 2, .fontSize = 22, .anchorX = 0, .color = 1});
    frame::reverseUI::setTextAnchorX(*id.object(), 0);
    frame::reverseUI::setTextAnchorX(*name.object(), 0);
    // The highest id takes state 1 here whatever state its entry carries; the entry itself is not
    // changed.
    if (auto path = flagOf(e.id == s->topId ? 1 : e.state))
        if (auto flag = frame::newImage(platform::Parent(row), path)) flag->x = kListW - 40, flag->y = kRowGap / 2;
    // Copied because `e` refers to an element of showRange's local vector, which is gone by the
    // time the row is released.
    const std::string sid = e.id;
    toolkit::common::touchDelegate({.target = hit, .view = s->list, .onRelease = [s, sid](const platform::TouchEvent&) {
                                        frame::mod<session::LoginMod>().selectServer(sid);
                                        s->dialog.group.remove();
                                    }});
    return row;
}

void showRange(const std::shared_ptr<State>& s, int tab) {
    s->rows.clear();
    if (s->list) s->list.remove();
    // The left edge is 95 - 195 = -100, which centres the list on x 95 like the panel behind it.
    s->list = toolkit::myWidget::customScrollView({.left = 95 - kListW / 2,
                                                   .top = -370,
                                                   .width = kListW,
                                                   .height = kListH,
                                                   .horizontalScrollDisabled = true,
                                                   .hideBackground = true},
                                                  s->dialog.group);
    // Tabs run from the highest range down: of three tabs, tab 0 shows range 3 and tab 2 shows
    // range 1.
    const int r = int(s->dialog.tabs.size()) - tab;
    const auto rows = rangeRows(s->servers, r);
    // Rows start at y 20, 80, 140 and so on, relative to the list.
    for (std::size_t n = 0; n < rows.size(); ++n) s->rows.push_back(makeRow(s, rows[n], kRowGap * double(n) + kRowTop));
    // Every tab is set, not just the new one, so the previously selected tab loses its mark. The
    // cast is needed because Dialog keeps the tabs as plain objects.
    for (std::size_t k = 0; k < s->dialog.tabs.size(); ++k)
        if (auto* b = dynamic_cast<toolkit::myWidget::Button*>(s->dialog.tabs[k].get())) b->setSelect(int(k) == tab);
    s->selected = tab;
}

}  // namespace

// Rounds the highest id up to whole tabs: 30 gives (30 + 9) / 10 = 3 and 31 gives 4. The number of
// servers plays no part, so a gap in the ids can leave a tab with no rows. An empty list gives 0.
int tabCount(const std::vector<session::ServerEntry>& servers) {
    std::int64_t top = 0;
    for (const auto& e : servers) top = std::max(top, idOf(e));
    return int((top + kPerTab - 1) / kPerTab);
}

// Range 3 gives (3 - 1) x 10 + 1 = 21 up to 30; rangeRows uses the same bounds.
std::string tabLabel(int r) {
    return std::to_string((r - 1) * kPerTab + 1) + "-" + std::to_string(r * kPerTab) + " Name";
}

// Takes the servers by value, so sorting and erasing leave the caller's list alone. The input may
// come in any order, and entries with equal ids keep their order. Range 3 keeps ids 21 to 30, both
// ends included; an id below 1 falls in no range from 1 up.
std::vector<session::ServerEntry> rangeRows(std::vector<session::ServerEntry> servers, int r) {
    std::stable_sort(servers.begin(), servers.end(), [](const auto& a, const auto& b) { return idOf(a) > idOf(b); });
    std::erase_if(servers, [r](const auto& e) {
        const auto id = idOf(e);
        return id < (r - 1) * kPerTab + 1 || id > r * kPerTab;
    });
    return servers;
}

Dialog new_(const Ref<Group>& parent) {
    auto s = std::make_shared<State>();
    // A copy: the dialog goes on showing the servers as they were when it opened.
    s->servers = frame::mod<session::LoginMod>().getData().routeData.Root.servers;
    // Highest id first, so that the front entry gives topId just below.
    std::stable_sort(s->servers.begin(), s->servers.end(),
                     [](const auto& a, const auto& b) { return idOf(a) > idOf(b); });
    if (!s->servers.empty()) s->topId = s->servers.front().id;

    const auto& l = frame::Client::current()->layout();
    auto g = platform::create<Group>(platform::Parent(parent));
    // The group's origin is the screen's centre, so the positions below are offsets from it and
    // can be negative.
    g->x = l.HALF_W, g->y = l.HALF_H;
    frame::reverseUI::reverseUI(*g, true);
    // Set before any tab is shown, since showRange puts its list into this group.
    s->dialog.group = g;
    toolkit::myUi::createMaskLayer({.x = 0, .y = 0, .parent = platform::Parent(g)});
    toolkit::myUi::newSprite9Image({.path = "assets/unpack/image9/image6.png",
                                    .group = platform::Parent(g),
                                    .width = 700,
                                    .height = 1000,
                                    .y = -70});
    // The list's panel starts below the current server's name.
    auto middle = platform::create<platform::RoundedRect>(platform::Parent(g), 410, 710, 12);
    middle->x = 95, middle->y = -25;
    toolkit::common::setNewFontColorId(*middle, 207);
    middle->alpha = 0.75;
    toolkit::txtWgt::newStrokeText(
        {.parent = g, .text = tr("Login_SelectServerDialog_Txt_TxtTitle"), .y = -520, .fontSize = 32})
        .setAdapt({.width = 430.0});
    s->dialog.close = toolkit::myWidget::newButton({.parent = g,
                                                    .default_ = "assets/unpack/button/combination/close.png",
                                                    .x = 310,
                                                    .y = -540,
                                                    .onRelease = [s] { s->dialog.group.remove(); },
                                                    .isBack = true});
    addLegendAndCurrent(g);

    const int count = tabCount(s->servers);
    s->tabView = toolkit::myWidget::customScrollView({.left = -220 - kTabsW / 2,
                                                      .top = -360,
                                                      .width = kTabsW,
                                                      .height = kTabsH,
                                                      .horizontalScrollDisabled = true,
                                                      .hideBackground = true},
                                                     g);
    for (int k = 0; k < count; ++k) {
        // The same mapping as in showRange, with `count` in place of the finished tab count; if
        // one changes, a tab's label no longer matches its rows.
        const int r = count - k;
        // Created without a parent and then moved into the tab view. Its y is 50, 230, 410 and so
        // on within that view.
        auto tab = toolkit::myWidget::newButton({.parent = {},
                                                 .default_ = "assets/unpack/button/btn2.png",
                                                 .check = "assets/unpack/button/btn4.png",
                                                 .width = 200.0,
                                                 .x = kTabsW / 2,
                                                 .y = 50 + k * kTabGap,
                                                 .text = tabLabel(r),
                                                 .fontSize = 24,
                                                 .onRelease = [s, k] { showRange(s, k); },
                                                 .view = s->tabView});
        s->tabView->insertInto(tab);
        s->dialog.tabs.push_back(tab);
    }
    // Must come after the loop, when all tabs are stored. Without servers there is no list at all,
    // but the legend and the close button still stand.
    if (count > 0) showRange(s, 0);
    // The closure is stored inside State itself, so a shared pointer here would make the state own
    // itself and never be freed. Once the state is gone, the closure returns no rows.
    std::weak_ptr<State> weak = s;
    s->dialog.rows = [weak] { return weak.lock() ? weak.lock()->rows : std::vector<Ref<platform::Object>>{}; };
    // The caller gets a copy made now. Later changes of tab reach it through the `rows` function,
    // which reads the live state.
    return s->dialog;
}

}  // namespace ost::scene::selectServerDialog
