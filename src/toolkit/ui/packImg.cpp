/*
 * Loads packed picture sheets on first use and cuts single frames from them. create() asks the
 * PackCache module for the pack, looks the frame name up as an index counted from 1, and makes the
 * image from the sheet; index 0 stands for a name not found. isMirrored() then decides the sign of
 * the picture's horizontal scale.
 */
#include "toolkit/ui/packImg.hpp"

#include <algorithm>

#include "base/json.hpp"
#include "frame/client.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::packImg {

namespace {

// Mirrors the keys of the pack's JSON, so renaming a member here changes which key is read.
struct PackFile {
    std::vector<platform::SheetFrame> frames;
    double sheetContentWidth = 0, sheetContentHeight = 0;
    std::vector<std::string> names;
};
JSON_FIELDS(PackFile, frames, sheetContentWidth, sheetContentHeight, names)

std::string folder(std::string_view pack) { return "assets/pack/effect/" + std::string(pack); }

}  // namespace

// A pack whose JSON can't be read is cached too, with no frames, and is not tried again. The
// returned reference stays valid while other packs load, because std::map doesn't move its
// elements.
const Pack& PackCache::pack(std::string_view name) {
    if (auto it = packs_.find(name); it != packs_.end()) return it->second;
    Pack p;
    p.imgStr = folder(name) + ".png";
    const auto text = client().data().read(folder(name) + ".json");
    const auto file = text ? fromJsonText<PackFile>(*text) : PackFile{};
    p.sheetData = {file.frames, file.sheetContentWidth, file.sheetContentHeight};
    // Index i + 1 keeps 0 free for "not found". emplace keeps the first of two equal names: "a",
    // "b", "a" gives a = 1 and b = 2.
    for (std::size_t i = 0; i < file.names.size(); ++i) p.frameIndex.emplace(file.names[i], int(i) + 1);
    return packs_.emplace(std::string(name), std::move(p)).first->second;
}

bool isMirrored(std::string_view pack, std::string_view frame) {
    static constexpr std::string_view kMain[] = {"sevenLand", "vip", "shop"};
    static constexpr std::string_view kTask[] = {"task_1", "task_10"};
    static constexpr std::string_view kSetting[] = {"btn_7", "btn_4"};
    const auto in = [frame](const auto& list) {
        return std::find(std::begin(list), std::end(list), frame) != std::end(list);
    };
    if (pack == "main") return in(kMain);
    if (pack == "main_task_icon") return in(kTask);
    if (pack == "setting") return in(kSetting);
    if (pack == "union") {
        // The alliance flags, named by flag id: 1 to 32 and 1001 to 1008.
        int id = 0;
        for (char c : frame) {
            if (c < '0' || c > '9') return false;
            id = id * 10 + (c - '0');
            // Stops long digit strings before `id` can overflow.
            if (id > 100000) return false;
        }
        // Leading zeros are refused, so "12" and "1008" match but "012" and "33" don't.
        return !frame.empty() && frame.front() != '0' && ((id >= 1 && id <= 32) || (id >= 1001 && id <= 1008));
    }
    return false;
}

std::optional<PackPicture> create(std::optional<platform::Parent> parent, std::string_view packName,
                                  std::string_view frame, bool quiet) {
    Ui& u = ui();
    const Pack& pack = u.client().mod<PackCache>().pack(packName);
    auto sheet = platform::ImageSheet::load(u.stage(), pack.imgStr, pack.sheetData);
    const auto it = pack.frameIndex.find(frame);
    const int index = it == pack.frameIndex.end() ? 0 : it->second;
    // A quiet miss returns before any picture is made, so the parent gains no empty child.
    if (index == 0 && quiet) return std::nullopt;
    if (index == 0) {
        const std::string p(packName), f(frame);
        u.client().log().print({"WARNING: not find pack img", p.c_str(), f.c_str()});
    }
    PackPicture out;
    out.sheet = sheet;
    out.index = index;
    const platform::Parent where = parent ? *parent : platform::Parent(u.stage());
    out.picture =
        index ? platform::create<platform::Image>(where, sheet, index) : platform::create<platform::Image>(where);
    // The mirror lives in xScale, so a caller that assigns its own xScale afterwards loses it;
    // multiply instead for frames that isMirrored() names.
    out.picture->xScale = u.isReverse() && isMirrored(packName, frame) ? -1 : 1;
    return out;
}

}  // namespace ost::toolkit::packImg
