#pragma once
// The shared game UI's client with a logged-in role, for the shortage dialogs, the bubble and the effects: finds
// buttons and texts in a tree and counts what a listener heard.

#include <string>
#include <string_view>

#include "base/json.hpp"
#include "frame/client.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUiFixture.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::test {

using toolkit::ui;

struct ShopFixture : GameUiFixture {
    using GameUiFixture::GameUiFixture;

    /// Logs in a role holding `gold` ingots and `silver` silver.
    void loginWith(std::int64_t gold, std::int64_t silver = 12800) {
        const std::string record = R"({"RoleData": {"Lv": 3, "Gold": )" + std::to_string(gold) + R"(, "Silver": )" +
                                   std::to_string(silver) +
                                   R"(, "Food": 999, "Soldier": 4500}, "RoleBase": {"Nickname": "Lord Wen"},
                                      "SysTime": 1800000000})";
        client->mod<session::DataMod>().init(parseJson(record)->as_object());
        client->events().dispatchEvent("__login");
        frames(1);
        baseTimers = platform.scheduler().liveTimers();  // the session's own, started by the login
    }
    std::size_t baseTimers = 0;

    /// Nothing of a closed view or a finished effect left behind: no timer beyond the session's, transition,
    /// back-key entry or lock, and no shown touch blocker (the root group keeps its blocker, hidden, once made).
    void expectNothingLeft(const std::string& what) {
        frames(2);
        EXPECT_EQ(platform.scheduler().liveTimers(), baseTimers) << what;
        EXPECT_EQ(platform.scheduler().liveTransitions(), 0u) << what;
        EXPECT_TRUE(back.judgeIsEmpty()) << what;
        EXPECT_FALSE(back.isForbidden()) << what;
        auto& root = *client->globalGroup().group();
        const auto* mask = client->globalGroup().gMask().get();
        EXPECT_FALSE(mask && mask->isVisible) << what << ": the touch blocker is still shown";
        EXPECT_EQ(root.numChildren() - (mask ? 1 : 0), rootChildren) << what;
    }

    /// The first button below `root` whose label is `text`, or null.
    static toolkit::myWidget::Button* button(const platform::Object& root, std::string_view text) {
        std::vector<const platform::Object*> walk{&root};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i])) {
                if (const auto* b = dynamic_cast<const toolkit::myWidget::Button*>(g))
                    for (const auto& t : textsIn(*b))
                        if (t == text) return const_cast<toolkit::myWidget::Button*>(b);
                for (const auto& c : g->children()) walk.push_back(c.get());
            }
        }
        return nullptr;
    }
    /// Every button below `root`, in tree order.
    static std::vector<toolkit::myWidget::Button*> buttons(const platform::Object& root) {
        std::vector<toolkit::myWidget::Button*> out;
        std::vector<const platform::Object*> walk{&root};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i])) {
                if (const auto* b = dynamic_cast<const toolkit::myWidget::Button*>(g))
                    out.push_back(const_cast<toolkit::myWidget::Button*>(b));
                for (const auto& c : g->children()) walk.push_back(c.get());
            }
        }
        return out;
    }
    std::string text(std::string_view key) { return toolkit::ui().langFile(key); }
    bool shows(const platform::Object& root, std::string_view t) {
        const auto all = textsIn(root);
        return std::find(all.begin(), all.end(), t) != all.end();
    }
    bool stageShows(std::string_view t) { return shows(platform.stage().root(), t); }
};

}  // namespace ost::gameUI::test
