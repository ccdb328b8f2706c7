/*
 * Builds the guide chains from the design table's rows and serves them by group and name. A read
 * goes through groups(), which calls build() when nothing is built or the language has changed;
 * build() fixes one scope of layout values and runs each usable row through one RowReader.
 * Expressions are thus evaluated once per build, and a later change of layout does not move the
 * records. References and pointers handed out lead into the built table itself, so a rebuild or
 * clean() ends them; fetch the chain again after either.
 */
#include "gameUI/guide/guideTable.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "frame/dictionaries.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/guide/guideExpr.hpp"
#include "modules/crossWar/crossWarMod.hpp"
#include "session/login/dataMod.hpp"

namespace ost::gameUI::guide {
namespace {

// Compared for exact equality in scopeOf: TALL is 1 at a layout height of 1624 and 0 at any other,
// taller ones included.
constexpr double kNotchedHeight = 1624;

// The layout of the moment, as the table's expressions name it.
ExprScope scopeOf(frame::Client& client) {
    const auto& l = client.layout();
    ExprScope scope;
    scope.reverse = frame::reverseUI::getIsReverse();
    // T and B are short forms of TOP_MOVE_Y and BOTTOM_MOVE_Y, and CONTENT_H has the value of
    // SCREEN_H, so a change to one of a pair must reach the other.
    scope.names = {{"SCREEN_W", l.SCREEN_W},
                   {"SCREEN_H", l.SCREEN_H},
                   {"HALF_W", l.HALF_W},
                   {"HALF_H", l.HALF_H},
                   {"TOP_MOVE_Y", l.TOP_MOVE_Y},
                   {"T", l.TOP_MOVE_Y},
                   {"BOTTOM_MOVE_Y", l.BOTTOM_MOVE_Y},
                   {"B", l.BOTTOM_MOVE_Y},
                   {"CONTENT_H", l.SCREEN_H},
                   {"TALL", l.SCREEN_H == kNotchedHeight ? 1.0 : 0.0},
                   // Where the cross-server war's battlefield stood when the table was built.
                   {"SX", client.mod<modules::crossWar::CrossWarMod>().getScrollPosition("x")},
                   {"SY", client.mod<modules::crossWar::CrossWarMod>().getScrollPosition("y")}};
    return scope;
}

// Reads one table row into its record; values that do not evaluate are reported and left out.
class RowReader {
public:
    // Keeps references, so the client and the scope must outlive the reader; build() holds the
    // scope in a local for that.
    RowReader(frame::Client& client, const ExprScope& scope) : client_(client), scope_(scope) {}

    GuideStep step(const json::object& row) {
        // Set before the fields are read, since number() names the row by it in its warnings; a
        // missing key shows as null.
        where_ = json::serialize(json::object{{"chain", row.contains("chain") ? row.at("chain") : json::value()},
                                              {"index", row.contains("index") ? row.at("index") : json::value()}});
        GuideStep s;
        if (const auto* v = row.if_contains("rect")) s.rect = numbers(*v);
        s.circle = flag(row, "circle");
        if (const auto* v = row.if_contains("circleScale")) {
            const auto scale = numbers(*v);
            if (scale.size() >= 2) s.circleScale = {scale[0], scale[1]};
        }
        s.needCircleScale = flag(row, "needCircleScale");
        // An entry that is not an object still adds a default strip, so strips keep the positions
        // of their entries.
        if (const auto* v = row.if_contains("multiRect"); v && v->is_array())
            for (const auto& entry : v->as_array()) s.multiRect.push_back(strip(entry));
        if (const auto* v = row.if_contains("maksAlpha")) s.maksAlpha = number(*v).value_or(s.maksAlpha);
        if (const auto* v = row.if_contains("txt"); v && v->is_object()) s.txt = text(v->as_object());
        if (const auto* v = row.if_contains("img"); v && v->is_object()) {
            GuideImg img;
            img.id = static_cast<std::int64_t>(number(v->as_object().contains("id") ? v->at("id") : 0).value_or(0));
            if (const auto* a = v->as_object().if_contains("anchor"); a && a->is_string())
                img.anchor = std::string(a->as_string());
            s.img = img;
        }
        if (const auto* v = row.if_contains("fingerXY")) {
            const auto xy = numbers(*v);
            if (xy.size() >= 2) s.fingerXY = Vec2{xy[0], xy[1]};
        }
        if (const auto* v = row.if_contains("story"); v && v->is_object()) s.story = fromJson<GuideStory>(*v);
        s.save = flag(row, "save");
        s.canSkip = flag(row, "canSkip");
        s.onlyTouch = flag(row, "onlyTouch");
        s.isContinue = flag(row, "isContinue");
        s.over = flag(row, "over");
        return s;
    }

private:
    // A flag is set by its presence: null and false leave it off, while 0 or an empty string turn
    // it on.
    static bool flag(const json::object& row, std::string_view key) {
        const auto* v = row.if_contains(key);
        return v && !v->is_null() && !(v->is_bool() && !v->as_bool());
    }

    // Evaluates a string as an expression and takes a number as it is; other kinds fail like a bad
    // expression, with a warning and an empty result that lets the caller keep its default.
    std::optional<double> number(const json::value& v) {
        std::optional<double> value;
        if (v.is_string()) {
            value = evaluate(v.as_string(), scope_);
        } else if (double d = 0; jsondetail::readNumber(v, d)) {
            value = d;
        }
        if (!value) client_.log().warning({"guide table: a value does not evaluate", json::value(where_), v});
        return value;
    }

    // Leaves out entries that fail, so the result can be shorter than the list; circleScale,
    // fingerXY and strip() check its size before indexing.
    std::vector<double> numbers(const json::value& v) {
        std::vector<double> out;
        if (!v.is_array()) return out;
        for (const auto& e : v.as_array())
            if (const auto n = number(e)) out.push_back(*n);
        return out;
    }

    GuideStrip strip(const json::value& entry) {
        GuideStrip s;
        if (!entry.is_object()) return s;
        const auto& o = entry.as_object();
        // Each group of four is taken whole or not at all: with three usable numbers the strip
        // keeps its defaults.
        if (const auto r = numbers(o.contains("rect") ? o.at("rect") : json::value()); r.size() >= 4)
            s.x = r[0], s.y = r[1], s.w = r[2], s.h = r[3];
        if (const auto c = numbers(o.contains("maskCfg") ? o.at("maskCfg") : json::value()); c.size() >= 4)
            s.dx = c[0], s.dy = c[1], s.sx = c[2], s.sy = c[3];
        return s;
    }

    GuideText text(const json::object& o) {
        GuideText t;
        // A list of keys is one bubble: their texts joined in order.
        if (const auto* v = o.if_contains("text")) {
            if (v->is_string()) {
                t.text = std::string(client_.dictionaries().langFile(v->as_string()));
            } else if (v->is_array()) {
                for (const auto& key : v->as_array())
                    if (key.is_string()) t.text += client_.dictionaries().langFile(key.as_string());
            }
        }
        // The key's presence alone counts here, whatever its value, unlike flag().
        t.colors = o.contains("colors");
        if (const auto* v = o.if_contains("x")) t.x = number(*v);
        if (const auto* v = o.if_contains("y")) t.y = number(*v);
        if (const auto* v = o.if_contains("size")) t.size = number(*v).value_or(t.size);
        if (const auto* v = o.if_contains("color")) t.color = static_cast<int>(number(*v).value_or(t.color));
        return t;
    }

    frame::Client& client_;
    const ExprScope& scope_;
    std::string where_;
};

GuideGroups build(frame::Client& client) {
    const auto scope = scopeOf(client);
    RowReader reader(client, scope);
    GuideGroups groups;
    for (const auto& value : client.mod<session::DataMod>().getTcData(GuideTable::kTable).rows) {
        if (!value.is_object()) continue;
        const auto& row = value.as_object();
        const auto* group = row.if_contains("group");
        const auto* name = row.if_contains("chain");
        std::int64_t index = 0;
        // Indexes count from 1, so 0 and negatives are refused before index - 1 is used as a
        // position.
        if (!group || !group->is_string() || !name || !name->is_string() || !row.contains("index") ||
            !jsondetail::readInteger(row.at("index"), index) || index < 1) {
            client.log().warning({"guide table: a row without group, chain or index", value});
            continue;
        }
        // Any group name other than noviceGuide lands in otherGuide.
        auto& chains = group->as_string() == "noviceGuide" ? groups.noviceGuide : groups.otherGuide;
        auto& chain = chains[std::string(name->as_string())];
        // Rows may come in any order: index 3 first makes three records, fills element 2 and
        // leaves elements 0 and 1 at their defaults until their rows come. A second row with the
        // same index replaces the first.
        if (chain.size() < static_cast<std::size_t>(index)) chain.resize(static_cast<std::size_t>(index));
        chain[static_cast<std::size_t>(index - 1)] = reader.step(row);
    }
    return groups;
}

}  // namespace

GuideGroups& GuideTable::groups() {
    const auto& language = client().dictionaries().langCode();
    if (!built_ || builtLanguage_ != language) {
        built_ = build(client());
        // Stored after the build, so a build that throws is tried again on the next read.
        builtLanguage_ = language;
    }
    return *built_;
}

GuideChain* GuideTable::chain(std::string_view guideType, std::string_view stepName) {
    auto& g = groups();
    if (guideType != "noviceGuide" && guideType != "otherGuide") return nullptr;
    auto& chains = guideType == "noviceGuide" ? g.noviceGuide : g.otherGuide;
    const auto it = chains.find(stepName);
    return it == chains.end() ? nullptr : &it->second;
}

bool GuideTable::isNoviceChain(std::string_view name) { return groups().noviceGuide.contains(name); }

}  // namespace ost::gameUI::guide
