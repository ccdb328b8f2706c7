#include <algorithm>
#include <memory>

#include "base/json.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/popups/popups.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/shapes.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

/// A row of the rule texts: `Content` is a heading and, for other rows, a body.
struct RuleRow {
    std::int64_t Istitle = 0;
    std::int64_t Id = 0;
    std::int64_t Type = 0;
    std::vector<std::string> Content;
    std::int64_t ContentId = 0;
};
JSON_FIELDS(RuleRow, Istitle, Id, Type, Content, ContentId)

using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kRuleBoxW = 728, kRuleBoxH = 446;
constexpr double kViewW = 635, kViewH = 350, kViewBelowCentre = 20;
constexpr double kTextWidth = 628, kFirstRowY = 10;
constexpr double kHeadingGap = 20, kBodyGap = 10, kRowGap = 10;
// The sign that more text lies below, at the foot of the page: the page has no scroll bar, and a line cut at the
// box's edge would otherwise read as the text's end. It stands in the margin beside the text column, level with the
// last line shown, so that it covers no word.
constexpr double kMoreHalfWidth = 10, kMoreHeight = 10, kMoreAboveFoot = 6, kAtFootSlack = 2;
constexpr double kMoreX = -kViewW / 2 + kTextWidth + 6 + kMoreHalfWidth;

std::vector<RuleRow> pageRows(std::int64_t page) {
    const auto& all = ui().client().mod<session::DataMod>().getTcData<RuleRow>("TcRule");
    std::vector<RuleRow> rows;
    for (const auto& row : all)
        if (row.Type == page) rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(), [](const RuleRow& a, const RuleRow& b) { return a.Id < b.Id; });
    return rows;
}

/// The rows of one page, or of several pages each followed by a blank heading.
std::vector<RuleRow> ruleRows(const RuleTypeTipOptions& o) {
    if (const auto* page = std::get_if<std::int64_t>(&o.id)) return pageRows(*page);
    std::vector<RuleRow> rows;
    for (const auto page : std::get<std::vector<std::int64_t>>(o.id)) {
        auto some = pageRows(page);
        rows.insert(rows.end(), some.begin(), some.end());
        rows.push_back({.Istitle = 1, .Content = {""}});
    }
    return rows;
}

double addText(Group& into, const std::string& text, double y, double size, int colour) {
    auto t =
        toolkit::common::newText({.parent = platform::Parent(into), .text = text, .size = size, .width = kTextWidth});
    toolkit::common::setNewFontColorId(*t, colour);
    frame::reverseUI::setTextAnchorX(*t, 0);  // inside the page once a right-to-left screen is mirrored
    t->anchorY = 0;
    t->x = 0, t->y = y;
    return y + t->height();
}

void fillRules(platform::ScrollView& view, const std::vector<RuleRow>& rows) {
    auto content = view.content();
    double y = kFirstRowY;
    for (const auto& row : rows) {
        if (row.Content.empty()) continue;
        const double bottom = addText(*content, row.Content[0], y, 24, 1004);
        if (row.Istitle == 1) {
            y = bottom + kHeadingGap;
            continue;
        }
        const std::string body = row.Content.size() > 1 ? row.Content[1] : std::string();
        y = addText(*content, body, bottom + kBodyGap, 20, 1003) + kRowGap;
    }
}

/// Shows the sign while some of the page lies below the view's foot.
void showMoreBelow(const platform::ScrollView& view, platform::Object& sign) {
    sign.isVisible = view.getContentPosition().y > view.limits().yMin + kAtFootSlack;
}

}  // namespace

Ref<Group> showRuleTypeTip(RuleTypeTipOptions o) {
    auto& u = ui();
    auto group = platform::create<Group>(u.stage());
    auto content = platform::create<Group>(u.stage());
    auto popup = createPopupBoxBgAdd({.parent = group,
                                      .bottom_bg = {.width = kRuleBoxW, .height = kRuleBoxH},
                                      .other_bg = content,
                                      .title = u.langFile("UI_GameUi_showRuleTypeTip_Txt_Rule"),
                                      .closeListener = [group, listener = o.ruleCloseListener] {
                                          if (listener) listener();
                                          group.remove();
                                      }});
    auto sign = std::make_shared<Ref<platform::Polygon>>();  // made after the view, so that it stands over the page
    auto view = platform::create<platform::ScrollView>(
        platform::Parent(content), platform::ScrollViewOptions{.left = -kViewW / 2,
                                                               .top = kViewBelowCentre - kViewH / 2,
                                                               .width = kViewW,
                                                               .height = kViewH,
                                                               .friction = 0.88,
                                                               .bottomPadding = 30,
                                                               .horizontalScrollDisabled = true,
                                                               .hideBackground = true,
                                                               .hideScrollBar = true,
                                                               .listener = [sign](const platform::ScrollEvent& e) {
                                                                   if (auto* more = sign->get(); more && e.target)
                                                                       showMoreBelow(*e.target, *more);
                                                               }});
    fillRules(*view, ruleRows(o));
    auto more = platform::create<platform::Polygon>(
        platform::Parent(content),
        std::vector<Vec2>{{-kMoreHalfWidth, 0}, {kMoreHalfWidth, 0}, {0, kMoreHeight}});  // pointing down
    toolkit::common::setNewFontColorId(*more, toolkit::Colour(1004));
    more->anchorX = 0.5;
    more->anchorY = 1;
    more->x = kMoreX;
    more->y = kViewBelowCentre + kViewH / 2 - kMoreAboveFoot;
    more->name = "moreBelow";
    showMoreBelow(*view, *more);
    *sign = more;
    return group;
}

}  // namespace ost::gameUI::gameUi
