/*
 * Checks the frame's logger, its JSON table helpers, its step queue and its point arithmetic, with
 * no client or screen behind them. Log output runs through a sink callback into a vector of lines,
 * so a test compares printed lines whole. The queue tests keep the completion callbacks that the
 * steps receive and call them by hand, which fixes the order in which steps end. JSON inputs are
 * written as raw strings and parsed on the spot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/geometry.hpp"
#include "frame/tools/point.hpp"
#include "frame/utils/logUtils.hpp"
#include "frame/utils/tableUtils.hpp"

namespace ost::frame {
namespace {

using Lines = std::vector<std::string>;

// Dereferences the parse result unchecked, so the text must be valid JSON.
json::value parsed(std::string_view text) { return *parseJson(text); }

// The sink captures this fixture and writes into `lines`, which is declared before `log` and
// therefore outlives it.
struct LogTest : testing::Test {
    Lines lines;
    Logger log{true, [this](std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(LogTest, SilentWhenSwitchedOff) {
    log.setEnabled(false);
    log.print({"a", 1});
    log.warning({parsed(R"({"a": 1})")});
    log.error({"x"});
    log.printT({"[1, 2]"});
    log.printStack();
    log.line("plain");
    EXPECT_TRUE(lines.empty());
}

TEST_F(LogTest, FramesNameTheCaller) {
    log.print({"download success!", 12, 0.5});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "download success!\t12\t0.5");
    EXPECT_EQ(lines[0], lines[2]);
    EXPECT_TRUE(lines[0].starts_with("-------- ")) << lines[0];
    EXPECT_NE(lines[0].find("utilsTest.cpp  line:"), std::string::npos) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(" --------"));
    lines.clear();
    log.warning({"short", parsed(R"({"a": [1]})")});
    // The frame carries the caller's line number, so it is taken from the output itself; the test
    // pins only that the closing frame equals the opening one and what stands between them.
    EXPECT_EQ(lines, (Lines{lines[0], "warning: ", "short", "{\n  \"a\": [\n    1\n  ]\n}", lines[0]}));
}

TEST_F(LogTest, TableDump) {
    // Covers the shapes a dump tells apart: a list of plain values stays on one line, an empty
    // object prints as {}, the key "7" prints as [7], and a list holding an object is broken over
    // lines. Text that is no JSON is printed as it stands.
    log.printT({parsed(R"({"a": [1, 2, 3], "b": {}, "c": {"7": "x", "d": [{"e": true}]}})"), "not json"});
    const std::string frame = lines.front();
    const Lines expected{frame,       "{",        "\ta = { 1, 2, 3 },",
                         "\tb = {},", "\tc = {",  "\t\t[7] = \"x\",",
                         "\t\td = {", "\t\t\t{",  "\t\t\t\te = true,",
                         "\t\t\t},",  "\t\t},",   "\t},",
                         "}",         "not json", frame};
    EXPECT_EQ(lines, expected);
}

TEST(TableUtils, MergeKeepsTheDestinationsValues) {
    json::value into = parsed(R"({"a": 5, "p": 1})");
    // The 1 under "p" survives although the source holds an object there; only the absent "b" is
    // copied.
    tableUtils::mergeTable(parsed(R"({"a": 1, "b": {"c": 2}, "p": {"q": 3}})"), into);
    EXPECT_EQ(into, parsed(R"({"a": 5, "p": 1, "b": {"c": 2}})"));
    json::value falseInto = parsed(R"({"a": false, "b": {"c": 9}})");
    // A false in the destination counts as absent, so "a" becomes 1. Objects on both sides merge
    // key by key: "c" keeps 9 and "d" is added.
    tableUtils::mergeTable(parsed(R"({"a": 1, "b": {"c": 2, "d": 4}})"), falseInto);
    EXPECT_EQ(falseInto, parsed(R"({"a": 1, "b": {"c": 9, "d": 4}})"));
}

TEST(TableUtils, ConcatenationAndLookups) {
    EXPECT_EQ(tableUtils::fCatTab({parsed("[1, 2]"), parsed("[3]")}), parsed("[1, 2, 3]"));
    // One object among the parts turns the result into an object: list items take running keys
    // from "1" across both lists, and of the two values for "x" the later, 20, stays.
    EXPECT_EQ(tableUtils::fCatTab({parsed("[1, 2]"), parsed(R"({"x": 10})"), parsed(R"({"x": 20})"), parsed("[3]")}),
              parsed(R"({"1": 1, "2": 2, "3": 3, "x": 20})"));
    const std::vector<int> list{4, 7, 7};
    EXPECT_EQ(tableUtils::checkIsInTable(list, 7), 2);
    EXPECT_EQ(tableUtils::checkIsInTable(list, 5), -1);
    const std::map<std::string, int> table{{"a", 1}, {"c", 3}};
    // The missing "b" is skipped and leaves no gap.
    EXPECT_EQ(tableUtils::getValueWithKey(table, {"a", "b", "c"}), (std::vector<int>{1, 3}));
    EXPECT_EQ(tableUtils::getTableLenth(parsed(R"({"a": 1, "b": 2})")), 2u);
    EXPECT_EQ(tableUtils::getTableLenth(parsed("null")), 0u);
    EXPECT_EQ(tableUtils::reduce(list, [](int acc, int e, std::int64_t) { return acc + e; }), 18);
    EXPECT_EQ(tableUtils::reduce(std::vector<int>{}, [](int acc, int e, std::int64_t) { return acc + e; }),
              std::nullopt);
}

TEST(Queue, StepsRunOneAfterAnother) {
    Queue queue;
    std::vector<std::function<void()>> pending;
    Lines ran;
    for (const char* name : {"a", "b", "c"})
        queue.add([&, name](std::function<void()> done) {
            ran.emplace_back(name);
            pending.push_back(std::move(done));
        });
    queue.pop();
    EXPECT_EQ(ran, (Lines{"a"}));
    EXPECT_EQ(queue.size(), 3u);  // the running step stays first
    pending.at(0)();
    EXPECT_EQ(ran, (Lines{"a", "b"}));
    pending.at(0)();  // the first step's done once more: "b" leaves unfinished and "c" starts
    EXPECT_EQ(ran, (Lines{"a", "b", "c"}));
    // The last callback held is that of "c", the one step left.
    pending.back()();
    EXPECT_EQ(queue.size(), 0u);
    queue.pop();  // empty: nothing
    EXPECT_EQ(ran.size(), 3u);
}

TEST(Queue, DoneAfterTheQueueIsGone) {
    std::function<void()> late;
    {
        Queue queue;
        queue.add([&](std::function<void()> done) { late = std::move(done); });
        queue.pop();
    }
    late();  // must not touch the freed steps
    SUCCEED();
}

TEST(Point, ArithmeticAndAngles) {
    EXPECT_EQ(Point(3).x, 3);
    EXPECT_EQ(Point(3).y, 3);
    const Point fromObject(Vec2{10, 20});
    EXPECT_EQ(fromObject.x, 10);
    EXPECT_EQ(fromObject.y, 20);
    Point p(3, 4);
    EXPECT_EQ(p.length(), 5);
    p.normalize();
    EXPECT_DOUBLE_EQ(p.x, 0.6);
    EXPECT_DOUBLE_EQ(p.y, 0.8);
    // A zero vector has no direction; it stays zero instead of being divided by its length.
    EXPECT_EQ(Point().normalized().length(), 0);
    Point q(1, 1);
    q.multiply(2).multiply(2, 3);
    EXPECT_EQ(q.x, 4);
    EXPECT_EQ(q.y, 6);
    const Point a(5, 7), b(1, 2);
    const Point d1 = Point::newFromSubtraction(a, b), d2 = Point::newFromSubtraction(5, 7, 1, 2);
    EXPECT_EQ(d1.x, d2.x);
    EXPECT_EQ(d1.y, d2.y);
    // First angle minus second, brought into the half circle: 350 - 10 = 340, less 360 gives -20.
    // Exactly 180 keeps its positive sign.
    EXPECT_EQ(Point::shortestAngleBetween(350, 10), -20);
    EXPECT_EQ(Point::shortestAngleBetween(10, 350), 20);
    EXPECT_EQ(Point::shortestAngleBetween(180, 0), 180);
    EXPECT_DOUBLE_EQ(Point(0, 1).angle(), 90);
    EXPECT_DOUBLE_EQ(Point(-1, 0).angle(), 180);
    Point r(2.5, -2.5);
    // Halves round upwards, not away from zero: 2.5 gives 3 and -2.5 gives -2.
    r.rounded();
    EXPECT_EQ(r.x, 3);
    EXPECT_EQ(r.y, -2);
    Lines lines;
    Logger log(true, [&](std::string_view line) { lines.emplace_back(line); });
    Point(1.5, 2).print(log);
    EXPECT_EQ(lines.at(1), "x: 1.5 y: 2");
}

}  // namespace
}  // namespace ost::frame
