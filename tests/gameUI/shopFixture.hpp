#pragma once
// The shared game UI's client with a logged-in role, for the shortage dialogs, the bubble and the effects: finds
// buttons and texts in a tree and counts what a listener heard.

#include <string>
#include <string_view>

#include "base/json.hpp"
#include "frame/client.hpp"
#include "gameUiFixture.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::gameUI::test {

struct ShopFixture : GameUiFixture {
    /// Logs in a role holding `gold` ingots and `silver` silver.
    void loginWith(std::int64_t gold, std::int64_t silver = 12800) {
        const std::string record = R"({"RoleData": {"Lv": 3, "Gold": )" + std::to_string(gold) + R"(, "Silver": )" +
                                   std::to_string(silver) +
                                   R"(, "Food": 999, "Soldier": 4500}, "RoleBase": {"Nickname": "Lord Wen"},
                                      "SysTime": 1800000000})";
        client->mod<session::DataMod>().init(parseJson(record)->as_object());
        client->events().dispatchEvent("__login");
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
