#pragma once
// The root group: the display group above every scene that holds what must stay on top (the guide, the story, global
// effects), the full-screen touch blocker, the power-up roll and the login background, the flags of the running
// process, and the loaders of the dictionaries. Made once per client; a release removes its children and keeps it.
//
// Pieces drawn by other parts of the game (skeletal figures, the bottom shade, the number roll, the cheat panel) come
// through the client's `hooks().root`; an empty hook leaves that element out and nothing else changes.

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "base/callback.hpp"
#include "frame/hooks.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"

namespace ost::frame {

class Client;

class GlobalGroup {
public:
    static constexpr std::string_view kLoginBackground = "assets/login/other/bg.jpg";
    static constexpr std::string_view kSupportButton = "assets/login/other/btn.png";
    static constexpr std::string_view kSupportLabel = "SettingScene_SettingScene_Label_Support";
    static constexpr std::string_view kCheatProbe = "cheat/cheat.png";
    static constexpr std::string_view kDebugProbe = "debug/debug.png";
    static constexpr std::string_view kPowerTag = "globalPower";

    /// Puts the group on top of the stage; it stays above everything made before it (the scenes).
    GlobalGroup(Client& client, platform::Stage& stage);
    GlobalGroup(const GlobalGroup&) = delete;
    GlobalGroup& operator=(const GlobalGroup&) = delete;
    /// Takes the group and the side fillers off the stage.
    ~GlobalGroup();

    platform::Ref<platform::Group> group() const { return group_; }

    // Flags of the running process, kept across releases.
    bool isAutoChangeAduitServer = false;
    bool isInIosAuditServer = false;
    bool isInAndroidAuditServer = false;
    std::optional<std::int64_t> lastRegionId;
    bool isShowedSuggestUpdate = false;
    std::map<std::string, bool, std::less<>> shaderRecoder;
    /// Skeletal animations on, from the player's setting; set again by every start.
    bool ISOPENSKELETON = true;
    /// The full-screen boards open: infinite from the account's start until the main map is made (which sets it to
    /// 0), so that boards opened before the map never count down to 0.
    double boardCount = std::numeric_limits<double>::infinity();
    /// The minors' play-time panel while it shows; a release takes it with the rest of the group.
    platform::Ref<platform::Group> antiAddictPop;
    /// The guide layer, removed by every release.
    platform::Ref<platform::Group> guideGroup;
    /// True while a guide step or a story dialogue runs.
    bool isGuiding = false;
    /// The story layer on screen, removed by every release.
    platform::Ref<platform::Group> storyGroup;
    /// Set by the screens that start a prompt dialogue: what a declining answer calls, and what the Ramadan
    /// invitation's acceptance continues with.
    Callback<> storyListener;
    Callback<> nextGuideListener;

    /// Shows the full-screen touch blocker in front, making it when needed.
    void show_mask();
    void hide_mask();
    platform::Ref<platform::Object> gMask() const { return gMask_; }

    /// Plays the power-up roll when the player's power has grown past the remembered base.
    void show_power();
    platform::Ref<platform::Group> gPower() const { return gPower_; }

    /// Builds the login background when needed and, with a parent, moves it there (mirrored for right-to-left
    /// languages unless the parent is the root group).
    void createBgGroup(std::optional<platform::Ref<platform::Group>> parent = std::nullopt);
    void playSkeleton();
    void removeBgGroup();
    platform::Ref<platform::Group> gSkeleton() const { return gSkeleton_; }
    /// The customer-support button and its caption (made hidden).
    platform::Ref<platform::Image> supportButton() const { return supportButton_; }
    platform::Ref<platform::Text> supportLabel() const { return supportLabel_; }

    /// Loads the interface texts of `langCode`; `loadStoryDictionary` makes sure the story texts of the same
    /// language are loaded.
    void loadLangDictionary(std::string_view langCode);
    void loadStoryDictionary();

    /// The developer probes: switched on by pictures among the resources.
    bool loadingCheatMod() const;
    bool loadingDebugMod() const;
    void showCheat();
    void hideCheat();
    platform::Ref<platform::Object> btnCheat() const { return btnCheat_; }

    /// Covers the bands left and right of letterboxed content (for the life of the client).
    void buildSideFillers(double pixelWidth, double pixelHeight);

    /// Removes every child and the guide layer; the group and the flags stay.
    void clean();

private:
    void buildBackground();
    void addSupportButton(platform::Group& bg);

    Client& client_;
    platform::Stage& stage_;
    GlobalGroupHooks& hooks_;
    platform::Ref<platform::Group> group_;
    platform::Ref<platform::Object> gMask_;
    platform::Ref<platform::Group> gPower_;
    platform::Ref<platform::Group> gSkeleton_;
    platform::Ref<platform::Image> supportButton_;
    platform::Ref<platform::Text> supportLabel_;
    std::vector<std::function<void()>> players_;
    platform::Ref<platform::Object> btnCheat_;
    std::vector<platform::Ref<platform::Image>> fillers_;
    std::string storyLang_;
};

GlobalGroup& globalGroup();

}  // namespace ost::frame
