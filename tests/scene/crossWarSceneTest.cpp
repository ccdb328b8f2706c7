// The cross-server war's board without a server, on the module's sample field: where its guides point.

#include <gtest/gtest.h>

#include "frame/client.hpp"
#include "gameUI/gameUiFixture.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/guide/guideTable.hpp"
#include "modules/crossWar/crossWarMod.hpp"
#include "modules/offlineLogin.hpp"
#include "platform/text/text.hpp"
#include "scene/crossWarScene/crossWarGuide.hpp"
#include "scene/crossWarScene/crossWarScene.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::crossWarScene::test {
namespace {

using platform::Ref;

constexpr std::int64_t kNow = 1'800'000'000;

struct CrossWarBoardTest : gameUI::test::GameUiFixture {
    session::LoginHooks hooks;
    void login(const std::string& lang) {
        restart(lang);
        modules::test::fillOfflineLogin(hooks, "device-war");
        client->provide(hooks);
        auto record = parseJson(R"({"SysTime": )" + std::to_string(kNow) + R"(, "RoleData": {"Lv": 10}})");
        client->dictionaries().load(resources(), lang);
        client->mod<session::DataMod>().init(std::move(record->as_object()));
        client->events().dispatchEvent("__login");
    }
    /// The texts below `root` that read `label`, on screen.
    static std::vector<Rect> textsReading(const platform::Object& root, const std::string& label) {
        std::vector<Rect> out;
        std::vector<const platform::Object*> walk{&root};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* t = dynamic_cast<const platform::Text*>(walk[i]); t && t->text() == label)
                out.push_back(t->contentBounds());
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
        }
        return out;
    }
    /// A record's hole on screen: the layer mirrors the left-to-right frame in a right-to-left client.
    Rect holeOf(const std::string& chain, std::size_t index, bool mirrored) {
        const auto* c = client->mod<gameUI::guide::GuideTable>().chain(gameUI::guide::kOtherGuide, chain);
        EXPECT_TRUE(c && c->size() >= index);
        if (!c || c->size() < index || !(*c)[index - 1].rect) return {};
        const auto& r = *(*c)[index - 1].rect;
        const double w = r.size() > 2 ? r[2] : 110, h = r.size() > 3 ? r[3] : 110;
        const double x = mirrored ? toolkit::ui().SCREEN_W() - r[0] : r[0];
        return Rect{x - w / 2, r[1] - h / 2, x + w / 2, r[1] + h / 2};
    }
};

TEST_F(CrossWarBoardTest, TheBattlefieldGuidesFirstHoleStandsOnTheTroopsButtonInBothDirections) {
    for (const char* lang : {"en", "ar"}) {
        SCOPED_TRACE(lang);
        login(lang);
        auto board = newCrossWarBoard(kFieldButton);
        screen->insert(board.lock());
        frames(3);
        // The sample field: the shield and strength rows, then the troops.
        const auto& rows = board->rows();
        ASSERT_GE(rows.size(), 3u);
        const int troopRow = 3;
        const auto& label = rows[troopRow - 1].buttonText;
        ASSERT_FALSE(label.empty());
        // Where the board centres the guide's holes for that row, as it stores it before the guide's first part.
        auto& war = client->mod<modules::crossWar::CrossWarMod>();
        const auto [sx, sy] = fieldGuideAnchor(*board, troopRow);
        war.setScrollPosition(sx, sy);
        client->mod<gameUI::guide::GuideTable>().clean();
        const Rect hole = holeOf("crossWarFight", 3, std::string(lang) == "ar");
        const double rowTop = board->contentTop() + (troopRow - 1) * gameUI::gameUi::ListBoard::kRowHeight;
        int inside = 0;
        for (const auto& b : textsReading(*board, label)) {
            const Vec2 centre = b.center();
            if (centre.y < rowTop || centre.y > rowTop + gameUI::gameUi::ListBoard::kRowHeight) continue;
            EXPECT_TRUE(hole.contains(centre)) << centre.x << "," << centre.y;
            ++inside;
        }
        EXPECT_EQ(inside, 1) << "the troop row's button label";
        board->removeSelf();
        frames(1);
    }
}

}  // namespace
}  // namespace ost::scene::crossWarScene::test
