// The display side of the wrappers: texts, pictures with their look-up order, gift pictures, sheets, masks, outlines
// and textures.

#include <array>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "platform/display/outline.hpp"

namespace ost::frame {

using platform::BaseDir;
using platform::Image;
using platform::Ref;

const std::vector<std::string_view>& ReLib::mirroredIcons() {
    // Entries are matched as whole paths against the path the caller asked for, so a new icon must
    // be listed exactly as feature code spells it. The views point at string literals and so stay
    // valid for the whole run.
    static const std::vector<std::string_view> icons{
        "assets/unpack/icon/login/apple.png",
        "assets/unpack/icon/login/facebook.png",
        "assets/unpack/icon/login/google.png",
        "assets/unpack/icon/login/logined.png",
        "assets/unpack/icon/login/unlogin.png",
        "assets/unpack/icon/props/icon/105.png",
        "assets/unpack/icon/props/icon/106.png",
        "assets/unpack/icon/props/icon/221.png",
        "assets/unpack/icon/props/icon/50005.png",
        "assets/unpack/icon/props/icon/50006.png",
        "assets/unpack/icon/props/icon/icon7.png",
        "assets/unpack/icon/props/icon/icon1.png",
        "assets/unpack/button/combination/details.png",
        "assets/unpack/button/combination/check.png",
        "assets/unpack/button/combination/rule.png",
        "assets/unpack/other/check1.png",
        "assets/unpack/other/checked.png",
        "assets/unpack/other/rank1.png",
        "assets/unpack/other/rank2.png",
        "assets/unpack/other/rank3.png",
    };
    return icons;
}

platform::Ref<platform::Text> ReLib::newText(TextParams p) {
    const bool reverse = isReverse();
    auto align = p.align.value_or(platform::TextAlign::Left);
    // Mirroring overrides a side the caller chose as well as the default: Left and an absent value
    // both become Right, and Center alone is kept.
    if (reverse && align != platform::TextAlign::Center) align = platform::TextAlign::Right;
    auto text = platform::create<platform::Text>(std::move(p.parent), platform::TextOptions{.text = std::move(p.text),
                                                                                            .font = std::move(p.font),
                                                                                            .size = p.fontSize,
                                                                                            .width = p.width,
                                                                                            .height = p.height,
                                                                                            .align = align});
    text->x = p.x, text->y = p.y;
    reverseUI::setAnchor(*text, 0.5, 0.5, reverse);
    return text;
}

platform::Ref<platform::Button> ReLib::newButton(platform::Parent parent, platform::ButtonOptions options) {
    options.font.family.clear();  // the system font
    return platform::create<platform::Button>(std::move(parent), std::move(options));
}

// Gives the stored file's name, or nothing when `path` has no patch. The name is relative to the
// documents folder, so callers must switch the base directory together with the name.
std::optional<std::string> ReLib::patched(std::string_view path) const {
    if (auto hash = client_.loaderMod().imageLoader(path)) return std::string(PatchLoader::kDirName) + *hash;
    return std::nullopt;
}

// `path` must be the one asked for, not the file loaded: a patched picture has another name, which
// would not match the list. Both outcomes write xScale, so a scale set earlier is replaced by 1 or
// -1.
void ReLib::mirrorIcon(Image& image, std::string_view path) const {
    const auto& icons = mirroredIcons();
    const bool flip = isReverse() && std::ranges::find(icons, path) != icons.end();
    image.xScale = flip ? -1 : 1;
}

Ref<Image> ReLib::newImage(platform::Parent parent, std::string_view path, BaseDir base) {
    auto& stage = services_.stage;
    Ref<Image> image;
    if (auto stored = patched(path)) {
        image = platform::create<Image>(std::move(parent), *stored, BaseDir::Documents);
    } else if (auto it = textureData_.find(path); it != textureData_.end()) {
        image = platform::create<Image>(std::move(parent), it->second->filename(), it->second->baseDir());
    } else if (platform::pictureExists(stage, path, base)) {
        image = platform::create<Image>(std::move(parent), path, base);
    } else if (platform::pictureExists(stage, path, BaseDir::Documents)) {
        image = platform::create<Image>(std::move(parent), path, BaseDir::Documents);
    } else if (path.find(kGiftMark) != std::string_view::npos) {
        // Reached only when neither folder holds the path itself, so a gift picture that ships
        // with the game starts no download.
        image = giftPicture(std::move(parent), path);
    } else {
        image = platform::create<Image>(std::move(parent), path, base);  // absent: an empty picture
    }
    mirrorIcon(*image, path);
    return image;
}

Ref<Image> ReLib::newImageRect(platform::Parent parent, std::string_view path, Size size, BaseDir base) {
    auto stored = patched(path);
    // Preloaded textures and gift downloads are not consulted here; without a patch the path and
    // folder go to the platform as given.
    auto image = stored ? platform::create<Image>(std::move(parent), *stored, BaseDir::Documents, size)
                        : platform::create<Image>(std::move(parent), path, base, size);
    mirrorIcon(*image, path);
    return image;
}

std::vector<Vec2> ReLib::newOutline(double coarseness, std::string_view path, BaseDir base) {
    // A patched picture may have another shape, so the outline is traced from the same stored file
    // that `newImage` would show.
    if (auto stored = patched(path))
        return platform::traceOutline(services_.stage, coarseness, *stored, BaseDir::Documents);
    return platform::traceOutline(services_.stage, coarseness, path, base);
}

std::optional<platform::Mask> ReLib::newMask(std::string_view path) {
    auto* textures = services_.stage.textures();
    // Without a texture store, or when the load fails, the caller gets nullopt rather than a mask
    // with no texture.
    if (!textures) return std::nullopt;
    auto stored = patched(path);
    auto texture = stored ? textures->load(*stored, BaseDir::Documents) : textures->load(path, BaseDir::Resource);
    if (!texture) return std::nullopt;
    return platform::Mask{.texture = texture, .size = {double(texture->pixelWidth()), double(texture->pixelHeight())}};
}

std::shared_ptr<platform::ImageSheet> ReLib::newImageSheet(std::string_view path, platform::SheetData data,
                                                           BaseDir base) {
    const double now = client_.scheduler().now();
    // Expired sheets go before the lookup, so a hit is always younger than the limit: a sheet made
    // at 100 is reused at 109 and loaded anew at 110. A hit does not renew `madeAt`. Callers share
    // ownership, so a sheet erased here lives on while they hold it.
    std::erase_if(sheets_, [now](const auto& kv) { return now - kv.second.madeAt >= kSheetCacheMs; });
    if (auto it = sheets_.find(path); it != sheets_.end()) return it->second.sheet;
    std::string file(path);
    if (auto stored = patched(path)) {
        file = *stored, base = BaseDir::Documents;
    } else if (auto it = textureData_.find(path); it != textureData_.end()) {
        file = it->second->filename(), base = it->second->baseDir();
    }
    auto sheet = platform::ImageSheet::load(services_.stage, file, base, std::move(data));
    sheets_[std::string(path)] = {sheet, now};
    return sheet;
}

std::shared_ptr<platform::TextureResource> ReLib::newTexture(std::string_view filename, BaseDir base) {
    if (auto stored = patched(filename))
        return std::make_shared<platform::TextureResource>(services_.stage.textures(), *stored, BaseDir::Documents);
    return std::make_shared<platform::TextureResource>(services_.stage.textures(), std::string(filename), base);
}

// ---- Gift pictures

namespace {
// Cuts from the first mark to the end: "a/gift_7.png" gives "gift_7.png". The path must contain
// the mark, otherwise substr throws; `newImage` checks this before it calls `giftPicture`.
std::string giftName(std::string_view path) {
    const auto at = path.find(ReLib::kGiftMark);
    return std::string(path.substr(at));
}
// The one place that builds "pic/gift_7.png". The check on disk, the end of the download address
// and the target file all use it, so they stay in step.
std::string giftFile(std::string_view gift) { return std::string(ReLib::kGiftFolder) + "/" + std::string(gift); }
}  // namespace

Ref<Image> ReLib::giftPicture(platform::Parent parent, std::string_view path) {
    const auto gift = giftName(path);
    // `newImage` has already looked for the full path in the documents folder; this looks where
    // downloads are put. A refused name is never looked up on disk and falls through to the
    // placeholder.
    if (isSafeRelativeName(giftFile(gift)) &&
        platform::pictureExists(services_.stage, giftFile(gift), BaseDir::Documents))
        return platform::create<Image>(std::move(parent), giftFile(gift), BaseDir::Documents);
    // The default gift picture, number 1, with the same extension, stands in until the download arrives.
    const auto head = path.substr(0, path.find(kGiftMark) + kGiftMark.size());
    // For "a/gift_12.png" the head is "a/gift_" and the last four characters are ".png", so the
    // placeholder is "a/gift_1.png".
    const auto extension = path.size() >= 4 ? path.substr(path.size() - 4) : std::string_view{};
    auto placeholder = platform::create<Image>(std::move(parent), std::string(head) + "1" + std::string(extension));
    giftDownload(gift, placeholder);
    return placeholder;
}

void ReLib::giftDownload(const std::string& gift, const Ref<Image>& placeholder) {
    const auto& folders = client_.folders();
    // The folder has to exist before the download writes into it. On failure nothing is entered in
    // `gifts_`, so the placeholder stays and the next picture of this gift tries again.
    if (!folders.mkdir(kGiftFolder, BaseDir::Documents)) {
        client_.log().print({"could not open the documents folder"});
        return;
    }
    // Pictures of the same gift share one entry: three requests during one download give three
    // placeholders but a single transfer and loading mark. Only the first request goes past the
    // check on `fresh`.
    auto [it, fresh] = gifts_.try_emplace(gift);
    it->second.placeholders.push_back(placeholder);
    if (!fresh) return;
    if (loadingMark_) it->second.loading = loadingMark_();
    download(client_.settings().hosts.content + giftFile(gift), giftFile(gift),
             Callback<>(
                 [this, gift] {
                     client_.log().print({"download failed!1"});
                     // Erasing the entry lets a later request start a new download; left in place,
                     // it would make every later picture wait for a transfer that has ended.
                     if (auto w = gifts_.find(gift); w != gifts_.end()) {
                         w->second.loading.remove();
                         gifts_.erase(w);
                     }
                 },
                 life_.owner()),
             Callback<>([this, gift] { giftArrived(gift); }, life_.owner()));
}

void ReLib::giftArrived(const std::string& gift) {
    auto w = gifts_.find(gift);
    if (w == gifts_.end()) return;
    // The wait is moved out and its entry erased before any picture is swapped, so the early
    // return below leaves no stale entry behind.
    auto wait = std::move(w->second);
    gifts_.erase(w);
    wait.loading.remove();
    const auto file = giftFile(gift);
    if (!platform::pictureExists(services_.stage, file, BaseDir::Documents)) {
        client_.log().print({"download failed!2"});
        return;
    }
    client_.log().print({"download success!"});
    for (auto& placeholder : wait.placeholders) {
        auto* old = placeholder.get();
        // The screen may have closed or dropped the picture during the download; such a
        // placeholder is skipped, the others are still replaced.
        if (!old || !old->parent()) continue;
        auto* parent = old->parent();
        const int index = old->index();
        auto image = platform::create<Image>(*parent, file, BaseDir::Documents);
        // A file that exists but yields no picture leaves the placeholder on screen.
        if (!image->hasPicture()) {
            image.remove();
            continue;
        }
        // Taking the placeholder's index keeps the drawing order among its siblings. Position,
        // anchors, scales, alpha and visibility are then read from `old`, since the caller may
        // have changed them while waiting, so `old` is removed last.
        parent->insert(index, image.lock());
        image->x = old->x, image->y = old->y;
        image->anchorX = old->anchorX, image->anchorY = old->anchorY;
        image->xScale = old->xScale, image->yScale = old->yScale;
        image->alpha = old->alpha, image->isVisible = old->isVisible;
        old->removeSelf();
    }
}

}  // namespace ost::frame
