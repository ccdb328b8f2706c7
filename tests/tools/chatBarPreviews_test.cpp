// The main map's chat bar previews every card kind that a scripted player posts on the world channel, as the card's
// one-line preview reads: its text in its colours, and the sender's name before it unless the card names the player
// itself. The cards come through the real push port, in English, Chinese and Arabic.

#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "drivenGameFixture.hpp"
#include "scene/chatScene/chatBar.hpp"
#include "scene/chatScene/chatDialog.hpp"
#include "standin/standin.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/langFill.hpp"

namespace ost::drive::test {
namespace {

using platform::Group;

/// A run of the bar's preview: its text and colour.
struct PreviewRun {
    std::string text;
    Color colour;
};

class ChatBarPreviews : public DrivenGameTest, public testing::WithParamInterface<const char*> {
protected:
    ChatBarPreviews() { lang = GetParam(); }

    bool mirrored() const { return std::string(GetParam()) == "ar"; }

    scene::chatScene::ChatBar& bar() {
        auto* b = client().mod<scene::chatScene::ChatHost>().bar.get();
        if (!b) throw std::runtime_error("no chat bar");
        return *b;
    }

    /// Lady Wen posts `ext` (with `text`) on the world channel; waits until the bar has previewed it.
    void post(const std::string& ext, const std::string& text = "") {
        const auto before = bar().msgId;
        driver.run(Control{R"({"op": "chatSay", "pushed": true, "text": ")" + text + R"(", "ext": )" + ext + "}"});
        passUntil([&] { return bar().msgId != before; }, 10);
        ASSERT_NE(bar().msgId, before) << "the bar previewed nothing of " << ext;
        driver.step();
    }

    /// The name before the preview (the preview's own text), if drawn, and the preview's runs in their order.
    std::optional<PreviewRun> name;
    std::vector<PreviewRun> runs;
    Rect nameBounds, bodyBounds;
    void readPreview() {
        name.reset(), runs.clear();
        auto* line = bar().preview.get();
        ASSERT_TRUE(line) << "no preview";
        for (const auto& child : line->children()) {
            if (const auto* t = dynamic_cast<const platform::Text*>(child.get())) {
                name = PreviewRun{t->text(), t->fill().color};
                nameBounds = t->contentBounds();
            } else if (const auto* g = dynamic_cast<const Group*>(child.get())) {
                bool body = false;
                for (const auto& c : g->children())
                    if (const auto* piece = dynamic_cast<const platform::Text*>(c.get()))
                        runs.push_back({piece->text(), piece->fill().color}), body = true;
                if (body) bodyBounds = g->contentBounds();
            }
        }
    }

    /// The edge of the line where reading starts: the left in English, the right in Arabic.
    double startOf(const Rect& r) const { return mirrored() ? r.xMax : r.xMin; }

    std::string separated(const std::string& nickname, bool separator) const {
        if (mirrored()) return "\u200F" + nickname + (separator ? " :" : "");
        return nickname + (separator ? ": " : "");
    }
};

TEST_P(ChatBarPreviews, EveryCardKindPreviewsItsTextInItsColoursWithOrWithoutTheSendersName) {
    using toolkit::langFill;
    using toolkit::langText;
    const auto colour = [](int id) { return toolkit::toColor(toolkit::Colour(id)); };
    try {
        driver.login();
        // The push link's verification takes real time, which the game's frames may outrun.
        const auto rid = client().runtime().rid.value_or(0);
        passUntil([&] { return game->server()->pushVerified(rid); }, 30);
        ASSERT_TRUE(game->server()->pushVerified(rid)) << "no push link";
        driver.run(Control{R"({"op": "chatQuiet", "quiet": true})"});
        const std::string lang = GetParam();
        const std::string nickname = lang == "zh-cn" ? "温婉儿" : lang == "ar" ? "السيدة ون" : "Lady Wen";

        // A line of text: the name, the separator, the text in the bar's own colour. Where its name starts is where
        // a card that hides the name starts its text.
        post(R"({"Type": 1})", "Hail the court");
        readPreview();
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text, separated(nickname, true));
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].text, "Hail the court");
        EXPECT_EQ(runs[0].colour, colour(1001));
        const double nameStart = startOf(nameBounds);

        // Design-table texts, in the game's language.
        const auto tcText = [&](std::string_view key) {
            const auto* v = client().dictionaries().tcText(key);
            const auto* text = v ? std::get_if<std::string>(v) : nullptr;
            EXPECT_TRUE(text) << "no table text " << key;
            return text ? *text : std::string();
        };
        const std::string stronghold =
            langFill("Public_Name_Sub_Num", {{"name", tcText("InfiniteWarScene_StrongholdName2_3")}, {"num", 25}});
        struct Case {
            const char* ext;
            std::vector<std::pair<std::string, int>> runs;  ///< text and colour id; "" for the degree's run
            enum { Named, Unseparated, Hidden } name;
            bool fits = true;  ///< within the screen; a longer line runs off the bar's end, as any long line does
        };
        const std::vector<Case> cases{
            {R"({"Type": 5, "ChildId": 7, "Nickname": "Ming", "Sex": 1, "Degree": 2, "Married": 0})",
             {{"", 7}, {langText("ChatScene_ChatDialog_ShareText_Marriage"), 1}},
             Case::Named},
            {R"({"Type": 6, "BoxType": 1})",
             {{langText("ChatScene_ChatDialog_ShareText_TreasureBox"), 1006}},
             Case::Named},
            {R"({"Type": 8, "NickName": "Captain Zhao"})",
             {{langFill("ChatScene_ChatDialog_Text_Msg7Tip3", {{"name", "Captain Zhao"}}), 1}},
             Case::Hidden},
            {R"({"Type": 9, "NickName": "Captain Zhao", "Alliance": "Jade Hall"})",
             {{langFill("ChatScene_ChatDialog_Text_CrusadeNotice",
                        {{"alliance", "Jade Hall"}, {"player", "Captain Zhao"}}),
               1}},
             Case::Hidden,
             false},  // the crusade's own text, that its card shows too
            {R"({"Type": 10, "ActivityType": 5, "ActivityId": 1, "Score": 1200, "Place": 3})",
             {{langFill("ChatScene_ChatDialog_Text_Msg_CrossRank",
                        {{"typName", tcText("LimitedActivity_013_Tips")}, {"score", 1200}, {"num", 3}}),
               1}},
             Case::Unseparated},
            {R"({"Type": 10, "ActivityType": 6, "ActivityId": 1, "Score": 80, "Place": 12})",
             {{langFill("ChatScene_ChatDialog_Text_Msg_CrossRank",
                        {{"typName", tcText("LimitedActivity_015_Tips")}, {"score", 80}, {"num", 12}}),
               1}},
             Case::Unseparated},
            {R"({"Type": 14, "Msg": {"StrongholdId": 25}})",
             {{langFill("ChatScene_ChatDialog_Text_Msg14", {{"name", stronghold}}), 1006}},
             Case::Named},
        };
        std::map<std::int64_t, std::string> rowTexts;  ///< message id: the text its row in the dialog shows
        std::vector<std::int64_t> cards;               ///< every card's message id
        for (const auto& c : cases) {
            SCOPED_TRACE(c.ext);
            post(c.ext);
            readPreview();
            cards.push_back(bar().msgId);
            if (c.name == Case::Unseparated) {
                // A row of its own needs no space after a name: the card's row shows the text without it.
                auto text = c.runs.front().first;
                text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
                rowTexts[bar().msgId] = text;
            }
            switch (c.name) {
                case Case::Named:
                case Case::Unseparated:
                    ASSERT_TRUE(name) << "the sender's name is shown";
                    EXPECT_EQ(name->text, separated(nickname, c.name == Case::Named));
                    EXPECT_EQ(name->colour, colour(1));
                    break;
                case Case::Hidden:
                    EXPECT_FALSE(name) << "the card names the player itself: " << name->text;
                    EXPECT_NEAR(startOf(bodyBounds), nameStart, 2) << "the text starts after the icon";
                    break;
            }
            ASSERT_EQ(runs.size(), c.runs.size());
            for (std::size_t i = 0; i < runs.size(); ++i) {
                const auto& [text, id] = c.runs[i];
                if (text.empty()) {
                    // The child's degree, bracketed.
                    EXPECT_THAT(runs[i].text, testing::MatchesRegex(R"(\[.+\])"));
                } else {
                    EXPECT_FALSE(text.empty());
                    EXPECT_EQ(runs[i].text, text);
                }
                EXPECT_EQ(runs[i].colour, colour(id)) << runs[i].text;
            }
            // The preview starts on the screen, and a short one ends there.
            const double width = client().layout().SCREEN_W;
            EXPECT_TRUE(startOf(bodyBounds) >= -1 && startOf(bodyBounds) <= width + 1);
            if (c.fits) {
                EXPECT_TRUE(bodyBounds.xMin >= -1 && bodyBounds.xMax <= width + 1)
                    << bodyBounds.xMin << " to " << bodyBounds.xMax;
            }
        }
        // The dialog, opened from the bar by a touch, lists the ranking cards in their rows.
        driver.tap(bar().contentBounds().center());
        driver.wait(1500);
        settle();
        auto* dialog = client().mod<scene::chatScene::ChatHost>().dialog.get();
        ASSERT_TRUE(dialog) << "the bar opens the chat";
        for (const auto& [id, text] : rowTexts) {
            auto row = dialog->rowOf(id);
            ASSERT_TRUE(row) << "no row of message " << id;
            std::vector<std::string> shown;
            std::function<void(const Group&)> collect = [&](const Group& g) {
                for (const auto& child : g.children()) {
                    if (const auto* t = dynamic_cast<const platform::Text*>(child.get())) shown.push_back(t->text());
                    if (const auto* sub = dynamic_cast<const Group*>(child.get())) collect(*sub);
                }
            };
            collect(*row);
            std::string joined;
            for (const auto& t : shown) joined += t;
            EXPECT_NE(joined.find(text), std::string::npos) << joined;
            EXPECT_FALSE(!joined.empty() && joined.front() == ' ') << joined;
        }
        // Every card's row keeps its texts across the screen's width, mirrored or not: a card that lays its own texts
        // turns their anchor with them under a mirrored host.
        const double width = client().layout().SCREEN_W;
        for (const auto id : cards) {
            SCOPED_TRACE("message " + std::to_string(id));
            auto row = dialog->rowOf(id);
            ASSERT_TRUE(row) << "no row of message " << id;
            std::function<void(const Group&)> check = [&](const Group& g) {
                for (const auto& child : g.children()) {
                    if (const auto* t = dynamic_cast<const platform::Text*>(child.get()); t && !t->text().empty()) {
                        const Rect r = t->contentBounds();
                        EXPECT_TRUE(r.xMin >= -1 && r.xMax <= width + 1)
                            << "\"" << t->text() << "\" runs from " << r.xMin << " to " << r.xMax;
                    }
                    if (const auto* sub = dynamic_cast<const Group*>(child.get())) check(*sub);
                }
            };
            check(*row);
        }
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ChatBarPreviews, testing::Values("en", "zh-cn", "ar"),
                         [](const testing::TestParamInfo<const char*>& p) {
                             std::string name = p.param;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

}  // namespace
}  // namespace ost::drive::test
