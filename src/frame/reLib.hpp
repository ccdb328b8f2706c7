#pragma once
// The wrappers of the platform's services: the only way from feature code to delayed calls, transitions, scenes and
// overlays, texts, pictures, sheets, masks, outlines, textures, application-wide listeners, HTTP requests and
// downloads. They add what the game needs on top of the platform:
//
// - registries of live timers, application-wide listeners and requests, so that a logout or restart ends them all at
//   once (`clean`, `cleanRunTimes`, `cancelRequest`); each registry forgets an entry once it has ended;
// - a delayed call made with `survivesClean` is never entered in the timer registry, so no release ends it;
// - a transition cancel that never cancels everything by accident;
// - "__scene" on the event bus before and after every scene change, and the refusal of the scene already current;
// - right-to-left texts and the mirrored icons when the language is mirrored;
// - pictures looked up in the patch store, then among the preloaded textures, then as shipped, with gift pictures
//   downloaded on demand behind a placeholder.
//
// Feature code calls the free functions below, which reach the wrappers of the current client. Nothing here runs a
// callback inside the call that registered it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/callback.hpp"
#include "frame/event/eventManager.hpp"
#include "platform/controls/button.hpp"
#include "platform/display/image.hpp"
#include "platform/display/image_sheet.hpp"
#include "platform/display/object.hpp"
#include "platform/display/texture_resource.hpp"
#include "platform/net/http.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/text/text.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::frame {

class Client;

/// The platform's application-wide events ("applicationSuspend", "resize" ...) as the wrappers register on them.
struct RuntimeEvents {
    /// Registers a listener for every application-wide event; it receives the event's type.
    std::function<Token(std::function<void(const std::string& type)>)> add;
    std::function<void(Token)> remove;
};

/// What the wrappers wrap. The scene manager, the HTTP client and the runtime events may be absent (tests); then
/// scene changes are refused, requests fail on the next frame and listeners are only recorded.
struct ReLibServices {
    platform::Stage& stage;
    platform::SceneManager* scenes = nullptr;
    platform::HttpClient* http = nullptr;
    RuntimeEvents runtime;
};

/// The payload of "__scene".
struct SceneEvent : Event {
    std::string phase;                   ///< "began" before the change, "ended" after it
    std::string preScene;                ///< "ended" only: the scene current before the change
    std::string curScene;                ///< "ended" only: the scene changed to
    std::optional<std::string> overLay;  ///< "ended" only: the overlay shown at that moment
};

struct DelayedCallOptions {
    int iterations = 1;  ///< 0: until cancelled
    Owner owner;         ///< required: the call ends, without firing again, once its owner is gone
    /// Never entered in the timer registry, so `clean` does not end it (the SDK's own views use this).
    bool survivesClean = false;
};

/// What a transition cancel names: a display object, one transition, or a tag.
using TransitionTarget = std::variant<platform::Ref<platform::Object>, platform::TransitionHandle, std::string>;

/// The options form of text creation.
struct TextParams {
    platform::Parent parent;
    std::string text;
    double x = 0, y = 0;
    double width = 0, height = 0;
    platform::Font font;
    double fontSize = 28;
    /// Absent: left, or right when the language is mirrored; centre stays centre.
    std::optional<platform::TextAlign> align;
};

/// A preloaded texture: the file and folder it was made from.
using TextureData = std::map<std::string, std::shared_ptr<platform::TextureResource>, std::less<>>;

class ReLib {
public:
    /// The paths of the pictures that carry writing or logos: flipped back when the language is mirrored.
    static const std::vector<std::string_view>& mirroredIcons();
    static constexpr double kSheetCacheMs = 10;
    static constexpr std::string_view kGiftMark = "gift_";
    static constexpr std::string_view kGiftFolder = "pic";
    static constexpr std::string_view kLoginScene = "scene.login.loginScene";
    static constexpr std::string_view kUpdaterScene = "updater.scene";
    static constexpr std::string_view kFrameEvent = "enterFrame";

    ReLib(Client& client, ReLibServices services);
    ReLib(const ReLib&) = delete;
    ReLib& operator=(const ReLib&) = delete;
    ~ReLib();

    // ---- Timers
    /// Calls `listener` (which may be empty) after `delayMs`, `iterations` times.
    platform::TimerHandle delayedCall(double delayMs, std::function<void()> listener, DelayedCallOptions options);
    /// Pausing a paused timer or resuming a running one does nothing; an absent handle is ignored.
    void pause(platform::TimerHandle h);
    void resume(platform::TimerHandle h);
    bool isPause(platform::TimerHandle h) const;
    void cancel(platform::TimerHandle h);
    /// Cancels every timer of the registry.
    void clean();
    /// Timers in the registry that may still fire.
    std::size_t liveTimers() const;

    // ---- Transitions
    platform::TransitionHandle to(const platform::Ref<platform::Object>& target, platform::Tween tween);
    platform::TransitionHandle from(const platform::Ref<platform::Object>& target, platform::Tween tween);
    /// Cancels the transitions of a target; with no target, every transition only when `all` is true. Gives how
    /// many ended.
    int cancelTransitions(std::optional<TransitionTarget> target, bool all = false);

    // ---- Scenes
    /// Changes the scene, dispatching "__scene" before and after; refuses the scene already current (logged, no
    /// event). False when refused or the platform refused.
    bool gotoScene(std::string_view name, platform::SceneOptions options = {});
    /// Hides the current scene's view, then shows the overlay.
    bool showOverlay(std::string_view name, platform::SceneOptions options = {});
    /// Shows the current scene's view again, then hides the overlay.
    void hideOverlay();
    /// The view of the scene's current visit; empty when it has none.
    platform::Ref<platform::Group> sceneView(std::string_view name) const;
    /// The scene manager, for reading which scene or overlay shows; nullptr in tests without one.
    platform::SceneManager* scenes() const { return services_.scenes; }
    /// Runs when the client leaves the updater scene (the root group builds the login background).
    void setOnLeaveUpdater(std::function<void()> fn) { onLeaveUpdater_ = std::move(fn); }
    /// Makes the loading mark shown while a gift picture downloads (in the root group, at the screen's centre).
    void setLoadingMark(std::function<platform::Ref<platform::Object>()> make) { loadingMark_ = std::move(make); }

    // ---- Display objects
    platform::Ref<platform::Text> newText(TextParams params);
    /// A picture: patch store, preloaded texture, shipped, documents folder, then gift picture.
    platform::Ref<platform::Image> newImage(platform::Parent parent, std::string_view path,
                                            platform::BaseDir base = platform::BaseDir::Resource);
    /// A picture of a given size: patch store, else as asked.
    platform::Ref<platform::Image> newImageRect(platform::Parent parent, std::string_view path, Size size,
                                                platform::BaseDir base = platform::BaseDir::Resource);
    std::vector<Vec2> newOutline(double coarseness, std::string_view path,
                                 platform::BaseDir base = platform::BaseDir::Resource);
    /// The button widget. Its label always uses the system font, whatever the options name.
    static platform::Ref<platform::Button> newButton(platform::Parent parent, platform::ButtonOptions options);
    std::optional<platform::Mask> newMask(std::string_view path);
    /// The same sheet for the same path within `kSheetCacheMs`.
    std::shared_ptr<platform::ImageSheet> newImageSheet(std::string_view path, platform::SheetData data,
                                                        platform::BaseDir base = platform::BaseDir::Resource);
    std::shared_ptr<platform::TextureResource> newTexture(std::string_view filename,
                                                          platform::BaseDir base = platform::BaseDir::Resource);
    /// The textures preloaded by path (the login scene fills it).
    TextureData& textureData() { return textureData_; }

    // ---- Application-wide listeners
    /// Records `listener` under `name` (unless it is the per-frame event) and registers it with the platform.
    Token addRuntimeListener(std::string name, std::function<void()> listener, Owner owner);
    /// Removes every recorded application-wide listener.
    void cleanRunTimes();
    std::size_t runtimeListeners() const { return runtimeListeners_.size(); }

    // ---- Requests
    Token request(platform::HttpRequest request, Callback<const platform::HttpResponse&> done,
                  Callback<const platform::HttpProgress&> progress = {});
    /// Downloads `url` with GET into the documents folder under `fileName`. A name that is absolute or climbs with
    /// ".." is refused. A status other than 2xx fails and leaves no file.
    Token download(std::string url, std::string fileName, Callback<> onFail, Callback<> onDone);
    /// Cancels every request in flight; none calls back.
    void cancelRequest();
    /// Cancels one request; it never calls back. Unknown and finished tokens are ignored.
    void cancelRequest(Token token);
    std::size_t pendingRequests() const { return requests_.size(); }

    /// Whether the current language mirrors the screens.
    bool isReverse() const;

private:
    struct SheetEntry {
        std::shared_ptr<platform::ImageSheet> sheet;
        double madeAt = 0;
    };
    struct GiftWait {
        platform::Ref<platform::Object> loading;
        std::vector<platform::Ref<platform::Image>> placeholders;
    };
    void forgetEndedTimers();
    void failSoon(Callback<> onFail);
    std::optional<std::string> patched(std::string_view path) const;
    platform::Ref<platform::Image> giftPicture(platform::Parent parent, std::string_view path);
    void giftDownload(const std::string& gift, const platform::Ref<platform::Image>& placeholder);
    void giftArrived(const std::string& gift);
    void mirrorIcon(platform::Image& image, std::string_view path) const;
    void dispatchScene(SceneEvent event);

    Client& client_;
    ReLibServices services_;
    std::vector<platform::TimerHandle> timers_;
    std::map<std::uint64_t, bool> paused_;
    struct RuntimeEntry {
        std::string name;
        Token platformToken;
    };
    std::map<std::uint64_t, RuntimeEntry> runtimeListeners_;
    std::uint64_t nextRuntime_ = 1;
    std::vector<Token> requests_;
    std::map<std::string, SheetEntry, std::less<>> sheets_;
    std::map<std::string, GiftWait, std::less<>> gifts_;
    TextureData textureData_;
    std::function<void()> onLeaveUpdater_;
    std::function<platform::Ref<platform::Object>()> loadingMark_;
    Lifetime life_;
};

/// Whether a file name given by a server or a design table may be joined to a folder: relative, no ".." segment.
bool isSafeRelativeName(std::string_view name);

// The wrappers of the current client, as feature code calls them.
ReLib& reLib();
inline platform::TimerHandle delayedCall(double delayMs, std::function<void()> listener, DelayedCallOptions options) {
    return reLib().delayedCall(delayMs, std::move(listener), std::move(options));
}
inline bool gotoScene(std::string_view name, platform::SceneOptions options = {}) {
    return reLib().gotoScene(name, std::move(options));
}
inline platform::Ref<platform::Text> newText(TextParams params) { return reLib().newText(std::move(params)); }
inline platform::Ref<platform::Image> newImage(platform::Parent parent, std::string_view path,
                                               platform::BaseDir base = platform::BaseDir::Resource) {
    return reLib().newImage(std::move(parent), path, base);
}

}  // namespace ost::frame
