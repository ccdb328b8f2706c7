/*
 * Turns registry entries into playable sprites by joining three sources: the entry table, the
 * sheet modules read from resource files, and the options of the caller. createSprite looks the
 * entry up, then either hands over to createSpriteResetSize for a stretched group or loads the
 * image sheet and gives the sprite its own sequences from sequencesFor. Sheet modules and resolved
 * sequences are cached by name in two maps that are filled on demand and not emptied here. Frame
 * positions and child indexes count from 1 throughout.
 */
#include "toolkit/ui/mySprite.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "platform/controls/nine_slice.hpp"

namespace ost::toolkit {

namespace {

constexpr double kDefaultFrameMs = 100;  // per frame, for an entry without sequences or time

// The first run of digits as a number, leading zeros dropped: "run_012_3" gives 12. A name without
// digits gives nothing.
std::optional<int> firstNumber(const std::string& name) {
    std::size_t i = 0;
    while (i < name.size() && !std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
    if (i == name.size()) return std::nullopt;
    int n = 0;
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) n = n * 10 + (name[i] - '0');
    return n;
}

// Lengthens the frame list by one entry and leaves `time` as it is.
void appendLastFrameOnce(platform::SpriteSequence& s) {
    if (!s.frames.empty()) s.frames.push_back(s.frames.back());
}

}  // namespace

std::optional<int> SheetModule::getFrameIndex(const std::string& name) const {
    auto it = frameIndex.find(name);
    if (it == frameIndex.end()) return std::nullopt;
    return it->second;
}

std::map<int, int> SheetModule::getFrames(const std::string& prefix) const {
    std::map<int, int> out;
    // Digits inside the prefix count too, so "boss2_07" is keyed 2, not 7. When two names share a
    // number, the later one in name order replaces the earlier.
    for (const auto& [name, pos] : frameIndex)
        if (name.find(prefix) != std::string::npos)
            if (auto n = firstNumber(name)) out[*n] = pos;
    return out;
}

std::vector<int> SheetModule::getFrameIndexs(const std::vector<std::string>& names) const {
    std::vector<int> out;
    for (const auto& n : names)
        if (auto p = getFrameIndex(n)) out.push_back(*p);
    return out;
}

// Sets the position from scratch, so repeated calls do not add the offset up; writing x and y
// directly leaves it out.
void FrameSprite::setPosition(double px, double py) {
    x = px + tOffset.x;
    y = py + tOffset.y;
}

void FrameSprite::replay() {
    pause();
    setFrame(1);
    play();
}

MySprite::MySprite(platform::Stage& stage, platform::Scheduler& scheduler, const platform::Folders& folders)
    : MySprite(stage, scheduler, folders, makeSpriteDefs()) {}

MySprite::MySprite(platform::Stage& stage, platform::Scheduler& scheduler, const platform::Folders& folders,
                   std::map<std::string, SpriteDef> defs)
    : stage_(stage), scheduler_(scheduler), folders_(folders), spriteDefs_(std::move(defs)) {}

std::string MySprite::getSpriteSheetPath(const std::string& name) {
    return name.empty() ? "sheetModules/" : "sheetModules/" + name + ".json";
}

const SpriteDef* MySprite::find(const std::string& name) const {
    auto it = spriteDefs_.find(name);
    return it == spriteDefs_.end() ? nullptr : &it->second;
}

// The reference stays good while further sheets load, since a std::map does not move its elements.
// A failed read caches nothing, so the next call tries the file again.
const SheetModule& MySprite::sheetModule(const std::string& name) {
    if (auto it = sheets_.find(name); it != sheets_.end()) return it->second;
    const std::string path = getSpriteSheetPath(name);
    const auto text = folders_.read(path, platform::BaseDir::Resource);
    if (!text) throw std::runtime_error("sheet module missing: " + path);
    const auto doc = parseJson(*text);
    SheetModule module;
    if (!doc || !readJson(*doc, module)) throw std::runtime_error("sheet module damaged: " + path);
    return sheets_.emplace(name, std::move(module)).first->second;
}

// Frame names become sheet positions once per entry, on its first use.
const MySprite::Resolved& MySprite::resolve(const std::string& name, const SpriteDef& def) {
    if (auto it = resolved_.find(name); it != resolved_.end()) return it->second;
    Resolved r;
    for (const auto& s : def.sequenceData) {
        platform::SpriteSequence seq{.name = s.name, .time = s.time, .loopCount = s.loopCount};
        // Names the sheet lacks drop out, so the sequence can end up shorter than the entry lists
        // it. Positions given as numbers are taken over unchecked and need no sheet module.
        if (const auto* names = std::get_if<std::vector<std::string>>(&s.frames))
            seq.frames = sheetModule(def.sheet).getFrameIndexs(*names);
        else
            seq.frames = std::get<std::vector<int>>(s.frames);
        r.sequences.push_back(std::move(seq));
    }
    return resolved_.emplace(name, std::move(r)).first->second;
}

std::shared_ptr<const platform::ImageSheet> MySprite::imageSheet(const SpriteDef& def) {
    // An entry with its own grid gets its sheet cut from rows and columns; the others take the
    // frame rectangles of their sheet module.
    if (def.imageSheet) {
        const auto& g = *def.imageSheet;
        return platform::ImageSheet::load(stage_, def.imgPath,
                                          platform::gridSheet({g.width, g.height}, g.rows, g.cols, g.numFrames));
    }
    return platform::ImageSheet::load(stage_, def.imgPath, sheetModule(def.sheet).getSheet());
}

std::vector<platform::SpriteSequence> MySprite::sequencesFor(const std::string& name, const SpriteDef& def,
                                                             const FrameSpriteOptions& o) {
    // An entry without sequences plays the whole sheet. The caller's time wins over the entry's,
    // and without either, 12 frames get 12 * 100 = 1200 ms.
    if (def.sequenceData.empty()) {
        const int n = int(sheetModule(def.sheet).sheet.frames.size());
        platform::SpriteSequence all{.name = "all", .start = 1, .count = 0};
        for (int i = 1; i <= n; ++i) all.frames.push_back(i);
        all.time = o.time.value_or(def.time.value_or(n * kDefaultFrameMs));
        all.loopCount = o.loopCount.value_or(1);
        // The last frame is repeated here whatever autoRemove says, unlike for listed sequences
        // below.
        if (all.loopCount == 1) appendLastFrameOnce(all);
        return {all};
    }
    auto seqs = resolve(name, def).sequences;  // a copy: the registry stays as it is
    platform::SpriteSequence* target = nullptr;
    // Unnamed entries ignore strIndex and take the overrides on their first sequence. For named
    // ones the match by strIndex takes them; without a match the sequences go back unchanged.
    if (!def.namedSequences)
        target = &seqs.front();
    else
        for (auto& s : seqs)
            if (s.name == o.strIndex) target = &s;
    if (!target) return seqs;
    if (o.time) target->time = *o.time;
    if (o.loopCount) target->loopCount = *o.loopCount;
    if (target->loopCount == 1 && o.autoRemove) appendLastFrameOnce(*target);
    return seqs;
}

platform::Ref<platform::Object> MySprite::createSprite(FrameSpriteOptions o) {
    const SpriteDef* def = find(o.sprName);
    if (!def) return {};
    // Decided before the sheet is looked at, so imgSheet and saveListener have no effect together
    // with a size.
    if (o.width || o.height) return createSpriteResetSize(o);
    auto sheet = o.imgSheet ? o.imgSheet : imageSheet(*def);
    if (o.saveListener) {
        o.saveListener(sheet);
        return {};
    }
    auto sprite = platform::create<FrameSprite>(stage_, sheet, sequencesFor(o.sprName, *def, o));
    // Has to pick the same sequence that sequencesFor applied time and loopCount to, or the
    // overrides would land on one that is not shown.
    sprite->setSequence(def->namedSequences         ? o.strIndex
                        : def->sequenceData.empty() ? "all"
                                                    : def->sequenceData[0].name);
    sprite->tOffset = def->tOffset;
    platform::Ref<FrameSprite> ref = sprite;
    sprite->addListener(
        [ref, autoRemove = o.autoRemove](const platform::SpriteEvent& e) {
            if (e.phase == "ended") {
                if (ref->onComplete) ref->onComplete(e);
                if (autoRemove) ref.remove();
            } else if (e.phase == "next" && ref->onNext) {
                ref->onNext(e);
            }
        },
        sprite->owner());
    return sprite;
}

void StretchedSprite::play() {
    if (numChildren() == 0 || !scheduler_) return;
    showOnly(1);
    // Without this a second play() would leave two timers running, both advancing the pictures.
    scheduler_->cancel(timer_);
    // With 3 pictures, 1 % 3 + 1 moves on to 2, and 3 % 3 + 1 wraps back to 1.
    timer_ =
        scheduler_->timer(frameMs_, [this] { showOnly(shown_ % numChildren() + 1); }, {.count = 0, .owner = owner()});
}

void StretchedSprite::showOnly(int index) {
    shown_ = index;
    for (int i = 1; i <= numChildren(); ++i) child(i)->isVisible = i == index;
}

namespace {

// The nine parts of one sheet rectangle with the given corners, in reading order.
std::vector<platform::SheetFrame> nineParts(const platform::SheetFrame& f, double cw, double ch) {
    // The edges of the three columns: x 10, width 100 and corner 20 give 10, 30, 90 and 110, so
    // widths 20, 60 and 20. A corner above half the width would make the middle part negative.
    const double xs[] = {f.x, f.x + cw, f.x + f.width - cw, f.x + f.width};
    const double ys[] = {f.y, f.y + ch, f.y + f.height - ch, f.y + f.height};
    std::vector<platform::SheetFrame> parts;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            parts.push_back({.x = xs[c], .y = ys[r], .width = xs[c + 1] - xs[c], .height = ys[r + 1] - ys[r]});
    return parts;
}

}  // namespace

platform::Ref<platform::Object> MySprite::createSpriteResetSize(const FrameSpriteOptions& o) {
    const SpriteDef* def = find(o.sprName);
    // Stretching needs a sheet module, exactly one sequence and a corner width; other entries give
    // an empty handle.
    if (!def || def->sheet.empty() || def->sequenceData.size() != 1 || !def->cornerWidth) return {};
    const auto& positions = resolve(o.sprName, *def).sequences.front().frames;
    const auto& module = sheetModule(def->sheet);
    if (positions.empty()) return {};
    const auto& frames = module.sheet.frames;
    auto frameAt = [&](int pos) -> const platform::SheetFrame& {
        // Positions outside the sheet fall back to its nearest end: 0 gives the first frame, 15 of
        // 12 the last.
        return frames.at(std::size_t(std::clamp(pos, 1, int(frames.size())) - 1));
    };
    // The pass time is shared out in whole milliseconds, rounded down: 12 frames over 1000 ms get
    // 83 each. Time and loopCount from the options are not used in this form.
    const double period = std::floor(def->sequenceData[0].time / double(positions.size()));
    auto group = platform::create<StretchedSprite>(stage_, scheduler_, period);
    const auto& first = frameAt(positions.front());
    const double W = o.width.value_or(first.sourceSize().width);
    const double H = o.height.value_or(first.sourceSize().height);
    // One picture per sequence entry, repeats included, made in playing order because play() steps
    // through the children by index.
    for (int pos : positions) {
        const auto& f = frameAt(pos);
        // Without a corner height the two corner rows meet in the middle, and the middle row has
        // no height.
        const double ch = def->cornerHeight.value_or(f.height / 2);
        const Size untrimmed = f.sourceSize();
        platform::SheetData cut{nineParts(f, *def->cornerWidth, ch), module.sheet.sheetContentWidth,
                                module.sheet.sheetContentHeight};
        // The trimmed margin comes off unscaled: a frame 80 wide, cut from 100 and stretched to W
        // = 300, gets a picture 280 wide.
        auto image = platform::create<platform::NineSlice>(
            group, platform::ImageSheet::load(stage_, def->imgPath, std::move(cut)),
            Size{W - (untrimmed.width - f.width), H - (untrimmed.height - f.height)});
        double dx = 0, dy = 0;
        if (f.trimmed()) {
            // How far the trimmed part's centre lies left of the untrimmed centre: (100 - 80) / 2
            // - 5 = 5 for a part that starts at 5. The minus sign below turns that into a shift to
            // the left.
            dx = (*f.sourceWidth - f.width) / 2 - *f.sourceX;
            dy = (*f.sourceHeight - f.height) / 2 - *f.sourceY;
        }
        image->x = -dx * W / f.width;
        image->y = -dy * H / f.height;
        image->isVisible = false;
    }
    return group;
}

}  // namespace ost::toolkit
