#pragma once
// The driver: plays the game from a script, as a player would, on a headless platform. Every step is one frame of the
// virtual clock, so nothing sleeps and a run is the same every time. Input goes in as real touches, keys and text
// through the platform's input, and what the driver checks is what is on show.
//
// A command that fails throws CommandFailed. So does any command during which the platform's error sink heard of an
// exception that escaped a callback (the driver holds the sink's hook for its own life), a resource picture was
// asked for that is not there (the driver watches the stage's texture source for its own life), the game reported
// a text key without text, or the client quit (its frames stop then, so nothing after would be seen to happen).

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.hpp"
#include "tools/drive/catalogue.hpp"
#include "tools/drive/picture_watch.hpp"
#include "tools/drive/screen_reader.hpp"
#include "tools/drive/script.hpp"

namespace ost::platform {
class Platform;
}

namespace ost::drive {

class CommandFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The touch id that the driver's finger uses (the mouse's).
inline constexpr std::int64_t kFingerId = 0;
/// What a command fails with when the client quit during it.
inline constexpr std::string_view kClientQuit = "the client quit";

class Driver {
public:
    /// `platform` must be headless; it and `catalogue` must outlive the driver. Printing commands write to `out`.
    Driver(platform::Platform& platform, Catalogue& catalogue, std::ostream& out);
    /// A driver on no platform yet: `attach` one before any command.
    Driver(Catalogue& catalogue, std::ostream& out);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    /// Detaches from the platform.
    ~Driver();

    /// Drives `platform` (headless) from now on, detaching first from the one before: its error sink's hook and its
    /// stage's texture source are watched for the driver's faults until `detach`.
    void attach(platform::Platform& platform);
    /// Gives the platform's error sink and stage their previous hook and texture source back; the platform may then
    /// end. Harmless when attached to none.
    void detach();

    /// From a cold start to the main map with a role past the tutorial, or with `tutorial` a new role that starts
    /// with it; set by a build that has the game. Unset, `login` fails with "login: no game in this build".
    std::function<void(bool tutorial)> loginHook;
    /// Makes the signed-in role the catalogue's sample role and signs it in again (`login samples`); set by a game
    /// that runs its own stand-in. Unset, `login samples` fails.
    std::function<void()> samplesHook;
    /// Turns the misbehaviour of the game's own stand-in on from a seed, or off with nullopt; set by a game that runs
    /// its own stand-in. Unset, `chaos` fails.
    std::function<void(std::optional<std::uint64_t>)> chaosHook;
    /// Sets the soldiers of the role that is logged in on the game's own stand-in; the client hears of them with the
    /// next answer that carries them. Unset, `soldiers` fails.
    std::function<void(std::int64_t)> soldiersHook;
    /// Sets a field of the signed-in role's state on the game's own stand-in; set by a game that runs its own
    /// stand-in. Unset, `seed` fails.
    std::function<void(const Seed&)> seedHook;
    std::function<void(const Control&)> controlHook;
    /// Asks the game's jump router for the screen of a jump id; false when the router knows no such id. Set by a
    /// build that has the game; unset, `jump` fails.
    std::function<bool(int id)> jumpHook;
    /// Quits the client and starts it again cold on the same stored files, against the same stand-in; with `server`
    /// the game's own stand-in stops and starts again too, on its stored state. Set by a game that can start its
    /// client again; unset, `restart` fails.
    std::function<void(bool server)> restartHook;
    /// Whether every screen answers the back key, so that the monkey fails when ten presses in a row change nothing;
    /// set by the real game, whose map answers it with the exit prompt.
    bool backMustLeave = false;
    /// Where the confirm button of the game's quit question stands while the question is on show. The monkey never
    /// presses it (a tap or drag that would, presses the back key instead, which answers the question with no), so
    /// that random play does not end the game. Set by the real game.
    std::function<std::optional<Rect>()> quitConfirmArea;
    /// The name of a screen on show that keeps the player by its design until one of its buttons is pressed (a
    /// forced update, an agreement to accept), empty when none is: the back key doing nothing there is no fault, and
    /// the monkey plays on, saying so once. Set by the real game.
    std::function<std::string()> screenHeldByDesign;
    /// The name of a screen on show whose buttons end the client by its design (an update to fetch from the store,
    /// too little storage), empty when none is: a quit from it ends the monkey's moves as a player's would end the
    /// game, saying so, instead of failing. Set by the real game.
    std::function<std::string()> screenQuittingByDesign;
    /// Where the monkey writes each of its moves, before it plays it, as the script lines that replay it exactly
    /// (input, then the frames it leaves to the game); none when null.
    std::ostream* monkeyTrace = nullptr;
    /// Resource pictures that the game asks for and that are absent in normal play; any other missing one fails.
    std::set<std::string, std::less<>> mayBeAbsent{"debug/debug.png", "cheat/cheat.png"};

    // ---- The commands
    /// A second login logs the role out first, as the game's own account switch does.
    void login(bool tutorial = false);
    /// Taps the frontmost text on show that reads `text`, at the centre of its visible part.
    void tap(std::string_view text);
    void tap(Vec2 at);
    /// Presses at `from`, moves in a straight line to `to` over `ms` (a move each frame) and lifts there.
    void drag(Vec2 from, Vec2 to, double ms);
    /// Types into the text field that holds the keyboard focus; fails when none does.
    void type(std::string_view text);
    /// Presses and releases the back key.
    void back();
    void wait(double ms);
    /// Sends the frontmost web view to `url` (a path alone: on the server of its page), as a link on its page would;
    /// fails when there is none.
    void visit(const std::string& url);
    /// Runs frames until `text` is on show, at most `limitMs` of virtual time; it may be on show already. With `area`,
    /// only a text whose centre lies in it counts (the same words may stand on two layers of a screen at once, such
    /// as a dialog and the bar beneath it).
    void until(std::string_view text, double limitMs = kDefaultUntilMs, std::optional<Rect> area = {});
    /// Fails when `text` is on show.
    void absent(std::string_view text, std::optional<Rect> area = {}) const;
    std::vector<std::string> list() const;
    /// Hands a jump id to the game's router, as a task's Go does: the screen opens once its data has come, or a
    /// locked system says so.
    void jump(int id);
    void open(std::string_view name);
    /// Writes what the last frame drew as a PNG file; fails without a screen.
    void shot(const std::string& file) const;
    std::vector<VisibleText> texts() const;
    StageStats stats() const;
    /// The catalogue's entries that have been the scene or the overlay (a dialog is a modal overlay) after some step
    /// since the driver was made, across restarts, and how many entries the catalogue has.
    struct Coverage {
        std::vector<std::string> opened;  ///< sorted
        std::size_t entries = 0;
    };
    Coverage coverage() const;
    /// `count` random taps, drags and back presses, from a seeded generator: the same seed plays the same game. A
    /// quit from a screen that quits by design ends the moves early, with a line on `out` that names the move.
    void monkey(std::uint64_t seed, int count);
    /// Lets the game's stand-in drop, delay and spoil some answers, from `seed`; nullopt ends it.
    void chaos(std::optional<std::uint64_t> seed);
    void soldiers(std::int64_t count);
    /// Changes the stand-in's record of the signed-in role; the client sees it when it next asks the server.
    void seed(const Seed& seed);
    /// After `login`: the signed-in role becomes the catalogue's sample role and signs in again (`login samples`).
    void samples();
    /// The client quits and starts again (and the stand-in too, with `server`); the next command sees its splash.
    void restart(bool server);

    /// Runs one parsed command; `list`, `texts` and `stats` print to `out`.
    void run(const Command& command);
    /// Reads a whole script, then runs it line by line. On the first line that cannot be read or that fails, writes
    /// "SOURCE:LINE: the line", the reason and the texts on show to `err` and returns 1; else returns 0.
    int runScript(std::istream& script, std::string_view source, std::ostream& err);

    /// Notes a fault that the game's own watchers saw (a text key without text); the next check fails with it.
    void report(std::string message) { reported_.push_back(std::move(message)); }
    /// Runs `frames` frames; throws CommandFailed when an error escaped a callback or a picture was missing meanwhile.
    void step(int frames = 1);
    platform::Platform& platform() { return *platform_; }

private:
    void checkErrors();
    /// Runs a gesture of the finger; when it fails half-way, the finger's touch is cancelled.
    void withFinger(const std::function<void()>& gesture);
    void press(Vec2 at);
    void release(Vec2 at);
    /// Notes the scene and the overlay on show, for `coverage`.
    void noteScreens();

    platform::Platform* platform_ = nullptr;
    Catalogue& catalogue_;
    std::ostream& out_;
    std::function<void(std::string)> previousHook_;
    std::unique_ptr<PictureWatch> pictures_;
    std::vector<std::string> reported_;        ///< failures seen since the last check, as their messages
    std::set<std::string, std::less<>> seen_;  ///< every scene and overlay name on show after a step
};

/// The texts on show, one on a line: "X Y "text"" with the centre of each in whole content units, top to bottom.
std::string formatTexts(const std::vector<VisibleText>& texts);
std::string formatStats(const StageStats& stats);
/// A line "opened NAME" for each entry opened, then "catalogue N of M".
std::string formatCoverage(const Driver::Coverage& coverage);

}  // namespace ost::drive
