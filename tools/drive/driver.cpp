/*
 * Carries out commands as input and frames on a platform with a virtual clock, and turns faults
 * into CommandFailed. Most commands go through step(), which runs a frame, notes the screens on
 * show and throws if faults were collected in reported_. attach() puts the driver between the
 * platform and its error hook and texture source, and detach() must undo that before the platform
 * ends. Some commands call hooks set from outside and fail while the hook is empty. runScript()
 * parses the whole script before run() plays its first command.
 */
#include "tools/drive/driver.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "platform/app/platform.hpp"
#include "platform/controls/web_view.hpp"
#include "platform/text/text_input.hpp"

namespace ost::drive {

namespace {

using platform::TouchPhase;

/// Frames that cover `ms`; a time that no run could reach is cut to what an int counts.
int framesFor(double ms) {
    // Written as a negation so that NaN also gives 0 and never reaches the cast below.
    if (!(ms > 0)) return 0;
    // The small subtraction keeps a rounding error in the division from adding a frame: a quotient
    // of 3.0000000001 gives 3, not 4. The cap is applied while the value is still a double,
    // because casting one beyond int's range is undefined.
    return int(std::min(std::ceil(ms / platform::kFrameMs - 1e-9), double(std::numeric_limits<int>::max())));
}

std::string notShown(std::string_view text) { return "no text " + quoteText(text) + " is on show"; }

// Joins lambdas into one callable with an overload for each. std::visit in run() needs a match for
// every alternative of Command, so a new command without a lambda does not compile.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

}  // namespace

// Delegating completes the object before attach() runs, so if attach() throws, the destructor
// still runs and finds nothing attached or undoes what was.
Driver::Driver(platform::Platform& platform, Catalogue& catalogue, std::ostream& out) : Driver(catalogue, out) {
    attach(platform);
}

Driver::Driver(Catalogue& catalogue, std::ostream& out) : catalogue_(catalogue), out_(out) {}

// Writes to the attached platform, which must therefore still exist here or have been detached
// earlier.
Driver::~Driver() { detach(); }

void Driver::attach(platform::Platform& platform) {
    // Checked before detach(), so a refused platform leaves the present attachment as it was.
    if (!platform.virtualClock()) throw std::invalid_argument("the driver needs a headless platform");
    detach();
    platform_ = &platform;
    previousHook_ = platform.errors().hook;
    // The hook only stores the message; checkErrors() throws it later, outside the platform's own
    // handling. The earlier hook is kept but not called while the driver is attached.
    platform.errors().hook = [this](std::string message) { reported_.push_back("unhandled error: " + message); };
    // Without a texture source there is nothing to wrap, and pictures_ stays null.
    if (auto* textures = platform.stage().textures()) {
        pictures_ = std::make_unique<PictureWatch>(*textures);
        platform.stage().setTextures(pictures_.get());
    }
}

void Driver::detach() {
    if (!platform_) return;
    platform_->errors().hook = std::move(previousHook_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    previousHook_ = nullptr;
    // The inner source goes back only if the watch is still installed; one that somebody else has
    // set since stays. This must precede the reset below, or the stage would keep a pointer to a
    // destroyed watch.
    if (pictures_ && platform_->stage().textures() == pictures_.get())
        platform_->stage().setTextures(&pictures_->inner());
    pictures_.reset();
    platform_ = nullptr;
}

void Driver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        platform_->step();
        // Noted before the checks, so a screen counts for coverage even when its first frame
        // fails.
        noteScreens();
        // Comes before the test for quitting: a frame that both reports a fault and quits fails
        // with the fault.
        checkErrors();
        if (platform_->quitting()) throw CommandFailed(std::string(kClientQuit));
    }
}

void Driver::checkErrors() {
    // Missing pictures are collected only here, so they follow the messages that the hook or
    // report() stored earlier.
    if (pictures_)
        for (const auto& path : pictures_->takeMissing())
            if (!mayBeAbsent.contains(path)) reported_.push_back("the picture " + quoteText(path) + " is missing");
    if (reported_.empty()) return;
    // The first fault gives the message and the rest are counted: three faults read as the first
    // one "(and 2 more)".
    std::string message = reported_.front();
    if (reported_.size() > 1) message += " (and " + std::to_string(reported_.size() - 1) + " more)";
    // Emptied before the throw, so that these faults fail one command and not the next one as
    // well.
    reported_.clear();
    throw CommandFailed(message);
}

// ---- Input

void Driver::login(bool tutorial) {
    if (!loginHook) throw CommandFailed("login: no game in this build");
    loginHook(tutorial);
    checkErrors();
}

void Driver::chaos(std::optional<std::uint64_t> seed) {
    if (!chaosHook) throw CommandFailed("chaos: this game has no stand-in of its own");
    chaosHook(seed);
}

void Driver::soldiers(std::int64_t count) {
    if (!soldiersHook) throw CommandFailed("soldiers: this game has no stand-in of its own");
    soldiersHook(count);
}

void Driver::seed(const Seed& seed) {
    if (!seedHook) throw CommandFailed("seed: this game has no stand-in of its own");
    seedHook(seed);
}

void Driver::samples() {
    if (!samplesHook) throw CommandFailed("login samples: this game has no stand-in of its own");
    samplesHook();
    checkErrors();
}

void Driver::restart(bool server) {
    if (!restartHook) throw CommandFailed("restart: this game cannot start its client again");
    restartHook(server);
    // reported_ survives a change of platform, so an error heard while the old client was shutting
    // down still fails this command.
    checkErrors();
}

void Driver::press(Vec2 at) {
    platform_->input().feedTouch(TouchPhase::Began, kFingerId, at);
    step();
}

void Driver::release(Vec2 at) {
    platform_->input().feedTouch(TouchPhase::Ended, kFingerId, at);
    step();
}

// The step() inside press() can throw with the finger already down, so callers wrap the whole
// gesture and not just its moves.
void Driver::withFinger(const std::function<void()>& gesture) {
    try {
        gesture();
    } catch (...) {
        // A gesture cut short must not leave the finger down for the next one.
        if (platform_->input().activeTouches() > 0) platform_->input().cancelTouches();
        throw;
    }
}

void Driver::tap(Vec2 at) {
    withFinger([&] {
        press(at);
        release(at);
    });
}

void Driver::tap(std::string_view text) {
    // Looks once, without running a frame: the text must be on show already. A script that has to
    // wait for it uses until() first.
    const auto found = findText(texts(), std::string(text));
    if (!found) throw CommandFailed(notShown(text));
    tap(found->bounds.center());
}

void Driver::drag(Vec2 from, Vec2 to, double ms) {
    withFinger([&] {
        press(from);
        // There is at least one move, so a drag of 0 ms still gets a Moved touch at `to`. With 4
        // moves from x = 0 to 100 the finger goes to 25, 50, 75 and 100, a frame each; press and
        // release take one more frame apiece.
        const int moves = std::max(1, framesFor(ms));
        for (int i = 1; i <= moves; ++i) {
            const double f = double(i) / moves;
            platform_->input().feedTouch(TouchPhase::Moved, kFingerId,
                                         {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
            step();
        }
        release(to);
    });
}

void Driver::type(std::string_view text) {
    if (!platform::textInput(platform_->stage()).focus()) throw CommandFailed("no text field has the keyboard focus");
    platform_->input().feedText(std::string(text));
    step();
}

void Driver::back() {
    // Both phases are fed before the one frame, unlike a tap, which gives press and release a
    // frame each.
    platform_->input().feedKey({.keyName = "back", .phase = platform::KeyPhase::Down});
    platform_->input().feedKey({.keyName = "back", .phase = platform::KeyPhase::Up});
    step();
}

namespace {

/// The web view drawn last, loading or not.
platform::WebView* frontWebView(const platform::Group& group) {
    // Later children are drawn over earlier ones, so the walk runs backwards and searches a group
    // fully before turning to the siblings beneath it.
    const auto& children = group.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->exists()) continue;
        if (auto* view = dynamic_cast<platform::WebView*>(it->get())) return view;
        if (const auto* inner = dynamic_cast<const platform::Group*>(it->get()))
            if (auto* view = frontWebView(*inner)) return view;
    }
    return nullptr;
}

/// `url`, or with a path alone, that path on the server of `current`.
std::string resolved(const std::string& url, const std::string& current) {
    if (!url.starts_with('/')) return url;
    const auto scheme = current.find("://");
    const auto path = scheme == std::string::npos ? std::string::npos : current.find('/', scheme + 3);
    return current.substr(0, path) + url;
}

}  // namespace

void Driver::visit(const std::string& url) {
    platform::WebView* view = frontWebView(platform_->stage().root());
    if (!view) throw CommandFailed("no web view is on show");
    view->request(resolved(url, view->url()));
    step();
}

// ---- Time and what is on show

void Driver::wait(double ms) { step(framesFor(ms)); }

namespace {

/// The texts whose centre lies in `area`; all of them when there is none.
std::vector<VisibleText> within(std::vector<VisibleText> all, const std::optional<Rect>& area) {
    if (area) std::erase_if(all, [&](const VisibleText& t) { return !area->contains(t.bounds.center()); });
    return all;
}

/// " between X1,Y1 and X2,Y2" for a failure's message; empty without an area.
std::string whereText(const std::optional<Rect>& area) {
    if (!area) return {};
    // Coordinates are cut to whole units for the message alone; within() compares the exact ones.
    return " between " + std::to_string(int(area->xMin)) + "," + std::to_string(int(area->yMin)) + " and " +
           std::to_string(int(area->xMax)) + "," + std::to_string(int(area->yMax));
}

}  // namespace

void Driver::until(std::string_view text, double limitMs, std::optional<Rect> area) {
    const std::string wanted(text);
    const int limit = framesFor(limitMs);
    // Looks before each frame and once more after the last: a limit of 2 frames looks three times
    // and runs two. A limit of 0 looks once and runs none.
    for (int frame = 0;; ++frame) {
        if (findText(within(texts(), area), wanted)) return;
        if (frame >= limit)
            throw CommandFailed(notShown(text) + whereText(area) + " after " +
                                std::to_string(int(std::lround(limitMs))) + " ms");
        step();
    }
}

void Driver::absent(std::string_view text, std::optional<Rect> area) const {
    if (findText(within(texts(), area), std::string(text)))
        throw CommandFailed(quoteText(text) + " is on show" + whereText(area));
}

// Gives an empty list while no platform is attached, which lets runScript() report a restart that
// failed between two platforms.
std::vector<VisibleText> Driver::texts() const {
    return platform_ ? visibleTexts(*platform_) : std::vector<VisibleText>{};
}

StageStats Driver::stats() const { return platform_ ? stageStats(*platform_) : StageStats{}; }

void Driver::noteScreens() {
    // Sees what stands at the end of a frame; a screen that comes and goes within one frame is not
    // noted.
    const auto& scenes = platform_->scenes();
    for (const std::string* name : {&scenes.currentName(), &scenes.overlayName()})
        if (!name->empty() && !seen_.contains(*name)) seen_.insert(*name);
}

Driver::Coverage Driver::coverage() const {
    Coverage c;
    // Walks the catalogue rather than seen_, so screens outside it do not count and the result
    // keeps the order of names(). Having seen a and x with a catalogue of a and b gives 1 of 2.
    const auto names = catalogue_.names();
    c.entries = names.size();
    for (const auto& name : names)
        if (seen_.contains(name)) c.opened.push_back(name);
    return c;
}

// ---- The catalogue and pictures

std::vector<std::string> Driver::list() const { return catalogue_.names(); }

void Driver::open(std::string_view name) {
    std::string error;
    const bool opened = catalogue_.open(name, error);
    // Comes before the test of `opened`, so that a reported fault, which tells more, wins over the
    // catalogue's own message.
    checkErrors();
    if (!opened) throw CommandFailed(error);
    step();  // drawn once, so that a shot shows it
}

void Driver::jump(int id) {
    if (!jumpHook) throw CommandFailed("jump: no game in this build");
    const bool known = jumpHook(id);
    // As in open(), a reported fault wins over an unknown id.
    checkErrors();
    if (!known) throw CommandFailed("jump: the game has no jump " + std::to_string(id));
    step();
}

void Driver::shot(const std::string& file) const {
    const auto* screen = platform_->screen();
    if (!screen) throw CommandFailed("there is no screen to take a picture of");
    // Frames that do not draw leave the screen as it was: the picture is the stage as the last frame left it.
    if (!platform_->drawing() && !platform_->drawNow()) throw CommandFailed("the stage could not be drawn");
    // A bare file name has an empty parent path, and then there is no folder to make.
    const auto folder = std::filesystem::path(file).parent_path();
    std::error_code ignored;  // a folder that cannot be made shows as a file that cannot be written
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    if (!screen->savePng(file)) throw CommandFailed("could not write " + quoteText(file));
}

// ---- Scripts

void Driver::run(const Command& command) {
    std::visit(Overloaded{
                   [&](const Login& c) {
                       login(c.tutorial);
                       // Works on the role that login() has just signed in, so it must come
                       // second.
                       if (c.samples) samples();
                   },
                   [&](const TapText& c) { tap(c.text); },
                   [&](const TapAt& c) { tap(c.at); },
                   [&](const Drag& c) { drag(c.from, c.to, c.ms); },
                   [&](const Type& c) { type(c.text); },
                   [&](const Back&) { back(); },
                   [&](const Wait& c) { wait(c.ms); },
                   [&](const Until& c) { until(c.text, c.limitMs, c.area); },
                   [&](const Absent& c) { absent(c.text, c.area); },
                   [&](const List&) {
                       for (const auto& name : list()) out_ << name << '\n';
                   },
                   [&](const Open& c) { open(c.name); },
                   [&](const Jump& c) { jump(c.id); },
                   [&](const Shot& c) { shot(c.file); },
                   [&](const Texts&) { out_ << formatTexts(texts()); },
                   [&](const Stats&) { out_ << formatStats(stats()) << formatCoverage(coverage()); },
                   [&](const Monkey& c) { monkey(c.seed, c.count); },
                   [&](const ChaosMode& c) { chaos(c.seed); },
                   [&](const SetSoldiers& c) { soldiers(c.count); },
                   [&](const Seed& c) { seed(c); },
                   [&](const Visit& c) { visit(c.url); },
                   [&](const Control& c) {
                       if (!controlHook) throw CommandFailed("control: this game has no stand-in of its own");
                       controlHook(c);
                   },
                   [&](const Restart& c) { restart(c.server); },
               },
               command);
    // Flushed after each command, so that what earlier commands printed is already out when a
    // later one fails.
    out_.flush();
}

int Driver::runScript(std::istream& script, std::string_view source, std::ostream& err) {
    std::vector<std::string> lines;
    // Blank lines are kept too, since an index into `lines` is what gives the line number in a
    // report.
    for (std::string line; std::getline(script, line);) lines.push_back(std::move(line));
    const auto fail = [&](std::size_t index, const std::string& why) {
        err << source << ':' << index + 1 << ": " << lines[index] << '\n' << why << '\n';
        const std::string shown = formatTexts(texts());
        err << "texts on show:\n" << (shown.empty() ? "(none)\n" : shown);
        return 1;
    };
    std::vector<std::optional<Command>> commands;
    for (std::size_t i = 0; i < lines.size(); ++i) try {
            commands.push_back(parseLine(lines[i]));
        } catch (const ScriptError& e) {
            return fail(i, e.what());
        }
    // Catches every std::exception, not just CommandFailed, so that what a hook or a library
    // throws is also reported with its line.
    for (std::size_t i = 0; i < commands.size(); ++i) try {
            if (commands[i]) run(*commands[i]);
        } catch (const std::exception& e) {
            return fail(i, e.what());
        }
    return 0;
}

std::string formatTexts(const std::vector<VisibleText>& texts) {
    // Sorts pointers into `texts`, which spares copying the strings; they hold because `texts` is
    // not changed here.
    std::vector<const VisibleText*> order;
    for (const auto& t : texts) order.push_back(&t);
    std::stable_sort(order.begin(), order.end(), [](const VisibleText* a, const VisibleText* b) {
        const Vec2 pa = a->bounds.center(), pb = b->bounds.center();
        // Texts whose centres round to the same row are ordered left to right: y of 100.2 and
        // 100.4 share row 100, while 100.6 falls in row 101. Rounding keeps this a consistent
        // order for the sort, which a tolerance between two values would not.
        return std::lround(pa.y) != std::lround(pb.y) ? pa.y < pb.y : pa.x < pb.x;
    });
    std::ostringstream out;
    for (const auto* t : order) {
        const Vec2 c = t->bounds.center();
        out << std::lround(c.x) << ' ' << std::lround(c.y) << ' ' << quoteText(t->text) << '\n';
    }
    return out.str();
}

std::string formatStats(const StageStats& s) {
    std::ostringstream out;
    // An empty name prints as "-", so that the line still has a value.
    out << "scene " << (s.scene.empty() ? "-" : s.scene) << '\n'
        << "overlay " << (s.overlay.empty() ? "-" : s.overlay) << '\n'
        << "objects " << s.objects << '\n'
        << "timers " << s.timers << '\n'
        << "transitions " << s.transitions << '\n'
        << "listeners " << s.listeners << '\n';
    return out.str();
}

std::string formatCoverage(const Driver::Coverage& c) {
    std::ostringstream out;
    for (const auto& name : c.opened) out << "opened " << name << '\n';
    // Printed even when nothing was opened; an empty catalogue gives "catalogue 0 of 0".
    out << "catalogue " << c.opened.size() << " of " << c.entries << '\n';
    return out.str();
}

}  // namespace ost::drive
