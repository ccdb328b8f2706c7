// The guide's wiring: the runner that screens reach through the guide seam, the residence's levy card and the
// minister panels that its records show, and the map's entry steps: the opening story, the novice chains, the
// ministers' unlock show and the minors' play-time panel.

#include "frame/globalGroup.hpp"
#include "frame/utils/backUtils.hpp"
#include "gameUI/guide/guideRunner.hpp"
#include "gameUI/story/story.hpp"
#include "launcher/wiring.hpp"
#include "scene/homeScene/resourceControl.hpp"
#include "scene/login/antiAddiction.hpp"
#include "scene/ministerScene/ministerDialog.hpp"
#include "scene/ministerScene/ministerUnlockAnimation.hpp"
#include "session/login/antiAddictionLogic.hpp"

namespace ost::launcher {

namespace {

// Turns a plain reference into a shared handle, for dialogs that take their parent as one. The
// group must already be held by a shared pointer, or shared_from_this throws. The static cast
// needs no check, because the argument is a Group already.
platform::Ref<platform::Group> selfOf(platform::Group& group) {
    return std::static_pointer_cast<platform::Group>(group.shared_from_this());
}

}  // namespace

// Fills three sets of hooks and provides each to the client once it is complete. The lambdas ask
// the client for a module at the moment of the call and keep no reference to it, so they do not
// hold on to a module from before a reload.
void Wiring::lendGuide() {
    guide_.createGuide = [this](gameUI::guide::GuideRequest request) {
        client_.mod<gameUI::guide::Guide>().createGuide(std::move(request));
    };
    guide_.shown = [this] { return client_.mod<gameUI::guide::Guide>().shown(); };
    client_.provide(guide_);

    guidePictures_.createAssetsGroup = [](int kind) -> platform::Ref<platform::Object> {
        return scene::homeScene::resourceControl::createAssetsGroup(kind);
    };
    guidePictures_.createAttrDetailDialog = [](platform::Group& parent, std::int64_t ministerId, int typ, double posY) {
        namespace dialog = scene::ministerScene::ministerDialog;
        dialog::createAttrDetailDialog({.parent = selfOf(parent), .id = ministerId, .typ = typ, .posY = posY});
    };
    guidePictures_.createSkillDetailDialog = [](platform::Group& parent, std::int64_t ministerId, double posY) {
        namespace dialog = scene::ministerScene::ministerDialog;
        dialog::createSkillDetailDialog({.parent = selfOf(parent), .id = ministerId, .posY = posY});
    };
    client_.provide(guidePictures_);

    // The end listener is given the owner that lasts forever, not one bound to a screen, so
    // whatever `ended` captures must stay valid until the story is over.
    entryPopups_.story = [](const std::string& dialogConfig, std::int64_t configNum, std::function<void()> ended) {
        gameUI::story::story().new_({.dialogConfig = dialogConfig,
                                     .configNum = configNum,
                                     .listener = Callback<>(std::move(ended), Owner::forever())});
    };
    entryPopups_.isNoviceChain = [this](const std::string& name) {
        return client_.mod<gameUI::guide::GuideTable>().isNoviceChain(name);
    };
    // The group that the caller passes is not used; only the ministers and the end callback reach
    // the show.
    entryPopups_.unLockMinisterAnimation = [this](platform::Group&, const std::vector<std::int64_t>& ministers,
                                                  std::function<void()> ended) {
        client_.mod<scene::ministerScene::MinisterUnlockShow>().unLockMinisterAnimation(ministers, std::move(ended));
    };
    entryPopups_.isYoung = [this] { return client_.mod<session::AntiAddictionLogic>().getIsYoung(); };
    // The caller gets a handle to the panel alone. The information pop-up opens after it and is
    // not part of what is returned.
    entryPopups_.antiAddiction = [](platform::Group& root) -> platform::Ref<platform::Object> {
        auto panel = scene::antiAddiction::new_(selfOf(root));
        scene::antiAddiction::createInfoPop();
        return panel;
    };
    client_.provide(entryPopups_);
}

// Either sign is enough: the guiding flag, or a guide group that still exists after the flag has
// been cleared.
bool Wiring::guideHoldsBackKey() {
    const auto& root = client_.globalGroup();
    return root.isGuiding || root.guideGroup.exists();
}

// The order of the test matters: while the guide holds the key, onBack is not called at all, so a
// back press leaves the back-key stack as it was and the answer is false.
bool Wiring::backKeyEvent() { return !guideHoldsBackKey() && client_.lasting<frame::BackUtils>().onBack(); }

}  // namespace ost::launcher
