#pragma once
// The toolkit's view of the running client: the stage it draws on, the back-key stack, the texts, the language and
// the calls it makes into the layers above (sounds, held items), which the launcher fills.
//
// The launcher installs one `Ui` per client (`client.provide<Ui>(ui)`), after the frame's wrappers, whose timers the
// messages use; widgets reach it through `ui()`. An empty hook is safe: a Button without a sound hook is silent, one
// without an item count shows 0 held.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.hpp"
#include "frame/client.hpp"
#include "frame/dictionaries.hpp"
#include "frame/utils/backUtils.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::toolkit {

/// The calls into the layers above the toolkit.
struct UiHooks {
    /// Plays the sound `name` of the kind `kind` ("common" for clicks).
    std::function<void(std::string_view kind, std::string_view name)> playSound;
    /// How many of an item the player holds (a Button's have/need label).
    std::function<std::int64_t(std::int64_t itemId)> itemCount;
    /// A Button's light animation of the sprite registry, `width` wide, playing in `parent`.
    std::function<platform::Ref<platform::Object>(platform::Group& parent, std::string_view type, double width)>
        lightEffect;
};

/// The names of the hooks left empty (the launcher's test expects none).
std::vector<std::string_view> missingHooks(const UiHooks& hooks);

struct UiServices {
    platform::Stage& stage;
    frame::BackUtils& back;
    /// The texts of the current language; null: the client's own.
    const frame::Dictionaries* texts = nullptr;
    /// Where messages (toasts, banners) go: the root group above every scene (`globalGroup().group()`). Empty: the
    /// stage's root.
    platform::Ref<platform::Group> root;
};

class Ui {
public:
    Ui(frame::Client& client, UiServices services);
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;

    frame::Client& client() const { return client_; }
    platform::Stage& stage() const { return services_.stage; }
    frame::BackUtils& back() const { return services_.back; }
    platform::Scheduler& scheduler() const { return client_.scheduler(); }
    UiHooks& hooks() { return hooks_; }
    /// The group that holds messages.
    platform::Ref<platform::Group> root() const;
    void setRoot(platform::Ref<platform::Group> root) { services_.root = std::move(root); }
    void setTexts(const frame::Dictionaries* texts) { services_.texts = texts; }

    /// The interface language: the loaded texts' language, else the client's.
    std::string langCode() const;
    /// Whether screens are mirrored (Arabic).
    bool isReverse() const;
    /// Whether lines break between any two characters ("zh-cn", "zh-tw", "th", "ja").
    bool perCharacter() const;
    std::string langFile(std::string_view key) const;

    double SCREEN_W() const { return client_.layout().SCREEN_W; }
    double SCREEN_H() const { return client_.layout().SCREEN_H; }
    double HALF_W() const { return client_.layout().HALF_W; }
    double HALF_H() const { return client_.layout().HALF_H; }

    /// The one open message (toast, confirm box or banner), or empty.
    platform::Ref<platform::Group> gelement;

    /// Plays a sound through the hook.
    void play(std::string_view kind, std::string_view name) const;

private:
    frame::Client& client_;
    UiServices services_;
    UiHooks hooks_;
};

/// The toolkit of the current client. Asking before the launcher installed one is a programming fault and throws.
Ui& ui();

/// The width and height of `text` in the system font at `size`, on one line or wrapped at `wrapWidth`. The measuring
/// object is made for the call and never shown.
Size measureText(std::string_view text, double size, double wrapWidth = 0);
/// The same, for a text measured in its own font.
Size measureText(std::string_view text, double size, const platform::Font& font, double wrapWidth = 0);

}  // namespace ost::toolkit
