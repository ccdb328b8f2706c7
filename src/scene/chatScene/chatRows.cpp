#include "scene/chatScene/chatRows.hpp"

#include <algorithm>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/figures/figures.hpp"
#include "modules/social/diplomacyMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chatScene {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr double kEmojiScale = 0.5, kEmojiGap = 5;
constexpr double kHeadScale = 0.9;
constexpr double kBadgeBelow = 52, kBadgeSize = 18, kBadgeGap = 2;

/// The length of the UTF-8 character that starts with `c`.
std::size_t charLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

bool wholeNumber(std::string_view s) {
    return !s.empty() && s.size() <= 6 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

double textWidth(Group& scratch, const std::string& text, double size) {
    auto t = toolkit::common::newText({.parent = Parent(scratch), .text = text, .size = size});
    const double w = t ? t->width() : 0;
    if (t) t->removeSelf();
    return w;
}

/// The longest head of `word` (whole characters) that is at most `room` wide; at least one character.
std::size_t fitting(Group& scratch, const std::string& word, double room, double size) {
    std::size_t best = charLength((unsigned char)word[0]);
    for (std::size_t at = best; at < word.size();) {
        const std::size_t next = at + charLength((unsigned char)word[at]);
        if (textWidth(scratch, word.substr(0, next), size) > room) break;
        best = at = next;
    }
    return best;
}

/// The code point that starts at `at`, and moves `at` past it.
char32_t nextCodePoint(const std::string& s, std::size_t& at) {
    const auto lead = (unsigned char)s[at];
    const std::size_t len = std::min(charLength(lead), s.size() - at);
    char32_t cp = len == 1 ? lead : len == 2 ? lead & 0x1F : len == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t i = 1; i < len; ++i) cp = (cp << 6) | ((unsigned char)s[at + i] & 0x3F);
    at += len;
    return cp;
}

bool rightToLeftLetter(char32_t cp) {
    return (cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF);
}

/// A letter that sets a paragraph left to right: Latin, Greek, Cyrillic, the CJK scripts and the like. Digits,
/// spaces, punctuation, symbols and emoji set nothing.
bool leftToRightLetter(char32_t cp) {
    if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
    if (cp < 0xC0 || rightToLeftLetter(cp)) return false;
    if (cp >= 0x2000 && cp <= 0x2BFF) return false;  // punctuation, arrows, shapes
    if (cp >= 0x3000 && cp <= 0x303F) return false;  // CJK punctuation
    if (cp >= 0x1F000) return false;                 // emoji and pictographs
    return true;
}

}  // namespace

bool readsRightToLeft(const std::vector<TextPiece>& pieces) {
    for (const auto& piece : pieces)
        for (std::size_t at = 0; at < piece.text.size();) {
            const auto cp = nextCodePoint(piece.text, at);
            if (rightToLeftLetter(cp)) return true;
            if (leftToRightLetter(cp)) return false;
        }
    return true;
}

std::vector<TextPiece> splitEmoji(const std::string& text) {
    std::vector<TextPiece> out;
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '[') {
            const auto close = text.find(']', i + 1);
            if (close != std::string::npos) {
                const std::string_view inside(text.data() + i + 1, close - i - 1);
                if (wholeNumber(inside)) {
                    const int n = std::stoi(std::string(inside));
                    if (n >= 1 && n <= kEmojiCount) {
                        if (!plain.empty()) out.push_back({std::move(plain)}), plain.clear();
                        out.push_back({.emoji = n});
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        const std::size_t len = std::min(charLength((unsigned char)text[i]), text.size() - i);
        plain.append(text, i, len);
        i += len;
    }
    if (!plain.empty()) out.push_back({std::move(plain)});
    return out;
}

Size layoutChatText(Group& parent, const std::vector<TextPiece>& pieces, double width, double size, double lineGap,
                    bool oneLine) {
    double x = 0, y = 0, widest = 0;
    // Texts and emoji are flipped back as they are made under a mirrored host: their anchor flips with them.
    const bool rtl = frame::reverseUI::getIsReverse(ui().client().langCode());
    // Words of a line that follow each other are one text, which starts at `runX`.
    std::string run;
    double runX = 0;
    int runColour = 0;
    // Where each text and emoji stands along its line, so that a paragraph that reads left to right can be turned
    // about its width once laid out (below).
    struct Placed {
        platform::Object* obj;
        double x, w;
    };
    std::vector<Placed> placed;
    const auto flush = [&] {
        if (run.empty()) return;
        auto t = toolkit::common::newText({.parent = Parent(parent), .text = run, .size = size});
        run.clear();
        if (!t) return;
        toolkit::common::setNewFontColorId(*t, toolkit::Colour(runColour != 0 ? runColour : oneLine ? 1001 : 210));
        t->anchorX = rtl ? 1 : 0, t->anchorY = 0.5;
        t->x = runX, t->y = y + lineGap / 2;
        placed.push_back({t.get(), runX, x - runX});
    };
    const auto newLine = [&] {
        flush();
        widest = std::max(widest, x);
        x = 0;
        y += lineGap;
    };
    for (const auto& piece : pieces) {
        if (piece.emoji != 0) {
            flush();
            auto pic = toolkit::packImg::create(Parent(parent), "emoji", std::to_string(piece.emoji));
            if (!pic || !pic->picture) continue;
            auto& img = *pic->picture;
            img.xScale = img.yScale = kEmojiScale;
            if (rtl) img.xScale = -kEmojiScale;
            const double w = img.width() * kEmojiScale;
            if (!oneLine && x > 0 && x + w > width) newLine();
            img.anchorX = 0, img.anchorY = 0.5;
            if (rtl) img.anchorX = 1;
            img.x = x, img.y = y + lineGap / 2;
            placed.push_back({&img, x, w});
            x += w + kEmojiGap;
            continue;
        }
        // A run keeps one colour: a piece of another colour starts a text of its own.
        if (piece.colour != runColour) flush();
        runColour = piece.colour;
        // Words: up to and including a space; a word wider than a line is cut into pieces that fit.
        std::vector<std::string> words;
        for (std::size_t at = 0; at < piece.text.size();) {
            auto space = piece.text.find(' ', at);
            const std::size_t end = space == std::string::npos ? piece.text.size() : space + 1;
            words.push_back(piece.text.substr(at, end - at));
            at = end;
        }
        for (std::size_t w = 0; w < words.size(); ++w) {
            std::string word = words[w];
            double ww = textWidth(parent, word, size);
            if (!oneLine && x > 0 && x + ww > width) newLine();
            if (!oneLine && ww > width) {
                const auto cut = fitting(parent, word, width - x, size);
                words.insert(words.begin() + std::ptrdiff_t(w) + 1, word.substr(cut));
                word.resize(cut);
                ww = textWidth(parent, word, size);
            }
            if (run.empty()) runX = x;
            run += word;
            x += ww;
            if (!oneLine && x >= width) newLine();
        }
    }
    flush();
    widest = std::max(widest, x);
    // Under a mirrored host the pieces read from the right, as an Arabic paragraph does. A paragraph that begins in
    // a left-to-right script (a Latin line with an emoji) must keep its words in their order: each line is laid from
    // the other edge, so that after the host's turn it starts at the bubble's left.
    if (rtl && !readsRightToLeft(pieces))
        for (const auto& p : placed) p.obj->x = widest - p.x - p.w;
    return {widest, x > 0 ? y + lineGap : y};
}

std::int64_t pictureNumber(const std::string& value, char prefix) {
    std::string_view digits(value);
    if (prefix != '\0') {
        if (digits.empty() || digits.front() != prefix) return 0;
        digits.remove_prefix(1);
    }
    if (!wholeNumber(digits)) return 0;
    return std::stoll(std::string(digits));
}

Ref<Group> playerHead(const json::value& chatAvatar, std::int64_t lv, const json::value& avatarList) {
    std::string avatar;
    jsondetail::readString(chatAvatar, avatar);
    // Another player's head and frame reach picture paths: only whole numbers (after "C" or "B") are taken.
    const bool valid = pictureNumber(avatar) != 0 || pictureNumber(avatar, 'C') != 0 || pictureNumber(avatar, 'B') != 0;
    gameUI::gameUi::UserHeadOptions o{.avatar = json::value(valid ? avatar : "1"), .lv = lv};
    if (const auto* frames = avatarList.if_array(); frames && !frames->empty() && frames->front().is_object()) {
        std::string item;
        if (const auto* v = frames->front().get_object().if_contains("ItemId")) jsondetail::readString(*v, item);
        if (const auto n = pictureNumber(item); n != 0) o.avatarList = modules::DressEntry{.ItemId = n};
    }
    return gameUI::gameUi::createUserHead(o);
}

Ref<Group> createAvatar(Group& parent, const modules::social::ChatMsg& msg, std::function<void()> onTap) {
    auto head = platform::create<Group>(Parent(parent));
    auto face = playerHead(msg.ChatAvatar, msg.Lv, msg.AvatarList);
    Ref<toolkit::myWidget::Button> button;
    if (face) {
        face->xScale = face->yScale = kHeadScale;
        button = toolkit::myWidget::newButton({.parent = head, .default_ = face, .onRelease = [onTap] {
                                                   if (onTap) onTap();
                                               }});
    }
    auto badge = toolkit::common::newText(
        {.parent = Parent(head), .text = ui().langFile("ChatScene_ChatDialog_Text_PlayerInfo"), .size = kBadgeSize});
    if (badge) {
        // Under the head: clear of its frame's ring, whatever the frame's size.
        const double ringBottom = button ? button->localBounds().yMax : 0;
        badge->y = std::max(kBadgeBelow, ringBottom + badge->height() / 2 + kBadgeGap);
        toolkit::common::setNewFontColorId(*badge, 1006);
    }
    return head;
}

RowLook rowLook(const modules::social::ChatMsg& msg, std::string_view channel, bool card) {
    const auto kind = msg.kind();
    const auto* m = msg.extField("Msg");
    const bool famousFeast = kind == 15 && m && m->is_object() && fields::num(m->get_object(), "IsWiseKing") == 1;
    const bool wide = famousFeast || (kind == 17 && channel != "a");
    const auto among = [kind](std::initializer_list<std::int64_t> kinds) {
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    };
    const bool cardKind = among({5, 6, 8, 9, 10, 12, 13, 14, 15, 17, 18, 19, 20, 21});
    return {.head = !wide && !among({8, 9, 10, 13, 18, 20, 21}),
            .title = !wide && !among({8, 9, 10, 13, 18}),
            .ownServer = !among({8, 9, 10, 18}),
            .bubble = !(cardKind && card),
            .wide = wide};
}

std::string previewOf(const modules::social::ChatMsg& msg) {
    if (msg.kind() == 1) return msg.Text.value_or("");
    return frame::mod<modules::social::DiplomacyMod>().previewText(msg);
}

}  // namespace ost::scene::chatScene
