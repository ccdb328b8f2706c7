// No hook that silently does nothing: a filler that ignores its call (an empty body, a constant answer, a bare call
// of its continuation) stands only in launcher/awaitedFeatures.cpp, and only for a hook of the list of hooks that
// wait for a later feature; every hook of that list is filled there and names its feature.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "launcher/awaitedFeatures.hpp"

namespace ost::launcher {
namespace {

// Reads the launcher's sources as plain text and uses regular expressions to find hooks filled
// with a lambda that does nothing. The scanner yields a name and a line for each such filler, and
// the first test pins down what it must catch and what it must let pass. The second test runs it
// over the real directory and compares the result with awaitedHooks() in both directions: a filler
// must be listed and in the right file, and a listed hook must have a filler there.
struct Filler {
    std::string hook;  ///< the member's name
    int line = 0;
};

/// The do-nothing fillers of hooks in a source text: `name = [](params) { }`, `{ return <constant>; }` or
/// `{ param(); }`, with nothing captured.
std::vector<Filler> doNothingFillers(const std::string& text) {
    // Group 1 is the assigned name with its dots, group 2 the parameters, group 3 the body. The
    // parameters may hold one level of inner parentheses, which std::function<void()> needs. Only
    // an empty capture list matches, so a lambda with [this] is passed over.
    static const std::regex fill(
        R"(([A-Za-z_][\w.]*)\s*=\s*\[\]\s*(?:\(((?:[^()]|\([^()]*\))*)\))?\s*(?:->\s*[\w:<>]+\s*)?\{([^{}]*)\})");
    // The whole return statement is optional, so an empty body matches as well. A value such as
    // std::int64_t(0) matches as a type name followed by an integer in parentheses.
    static const std::regex constant(
        R"(\s*(?:return\s+(?:true|false|nullptr|-?\d+|\{\}|[\w:]+(?:<[^<>]*(?:<[^<>]*>)?[^<>]*>)?(?:\(\s*-?\d*\s*\)|\{\}))\s*;)?\s*)");
    static const std::regex call(R"(\s*([A-Za-z_]\w*)\(\);\s*)");
    std::vector<Filler> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), fill); it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        const std::string params = m[2].str(), body = m[3].str();
        std::smatch called;
        // The called name must also be the last parameter's name. With "std::function<void()>
        // next" and the body "next();" it is, so the filler counts; with "other();" it is not. The
        // body is matched first because called[1] is filled only by that match.
        const bool continuationOnly = std::regex_match(body, called, call) &&
                                      std::regex_search(params, std::regex("\\b" + called[1].str() + "\\s*$"));
        if (!std::regex_match(body, constant) && !continuationOnly) continue;
        std::string name = m[1].str();
        // Keeps the part after the last dot, so "h.a" becomes "a", the form in which the listed
        // hooks are compared.
        if (const auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(dot + 1);
        const int line = 1 + int(std::count(text.begin(), text.begin() + m.position(0), '\n'));
        out.push_back({name, line});
    }
    return out;
}

std::string readFile(const std::filesystem::path& path) {
    // A file that cannot be opened reads as empty text and so yields no fillers.
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(AwaitedHooks, TheScannerKnowsADoNothingFiller) {
    struct Case {
        std::string text;
        std::vector<std::string> found;
    };
    const std::vector<Case> cases{
        {"h.a = [] {};", {"a"}},
        {"h.b = [](const std::string&) {};", {"b"}},
        {"h.c = [](int) { return false; };", {"c"}},
        {"h.d = [](char, std::int64_t) { return std::optional<std::int64_t>(); };", {"d"}},
        {"h.e = [](std::function<void()> next) { next(); };", {"e"}},
        {"h.f = [](const std::string&, std::function<void()> ended) { ended(); };", {"f"}},
        {"h.g = [](int) { return std::int64_t(0); };", {"g"}},
        {"h.x = [this] { return sdk_->isiPhoneX(); };", {}},
        {"h.y = [](int k) { return k + 1; };", {}},
        {"h.z = [] { return frame::deviceOS(); };", {}},
        {"h.w = [](std::function<void()> next) { later(next); };", {}},
        {"h.v = [](std::function<void()> next) { other(); };", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (const auto& f : doNothingFillers(c.text)) names.push_back(f.hook);
        // Compares the whole list, so an extra find fails a case just as a missed one does.
        EXPECT_EQ(names, c.found) << c.text;
    }
}

TEST(AwaitedHooks, OnlyTheListedHooksWaitAndOnlyInTheirFile) {
    const auto dir = std::filesystem::path(OST_SOURCE_DIR) / "src" / "launcher";
    std::vector<std::string> listed, filledThere;
    for (const auto& a : awaitedHooks()) {
        listed.emplace_back(a.hook);
        EXPECT_FALSE(a.feature.empty()) << a.hook << " names no feature";
    }
    int files = 0;
    // Looks only at files directly in the directory, not in its subdirectories.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".cpp") continue;
        ++files;
        const bool awaitedFile = entry.path().filename() == "awaitedFeatures.cpp";
        for (const auto& f : doNothingFillers(readFile(entry.path()))) {
            // The comparison uses the bare member name, so hooks of the same name in different
            // structs count as one.
            const bool isListed = std::find(listed.begin(), listed.end(), f.hook) != listed.end();
            if (awaitedFile && isListed)
                filledThere.push_back(f.hook);
            else
                ADD_FAILURE() << entry.path().filename().string() << ":" << f.line << ": the hook " << f.hook
                              << " does nothing"
                              << (isListed ? ", outside awaitedFeatures.cpp" : " and waits for no listed feature");
        }
    }
    // Without this count, a directory with no sources would raise no complaint in the loop above.
    EXPECT_GT(files, 10) << "the launcher's sources were not found";
    // The reverse direction: a hook that has received a real filler must also leave the list, or
    // it is reported here.
    for (const auto& hook : listed)
        EXPECT_NE(std::find(filledThere.begin(), filledThere.end(), hook), filledThere.end())
            << hook << " is listed but not filled in awaitedFeatures.cpp";
}

}  // namespace
}  // namespace ost::launcher
