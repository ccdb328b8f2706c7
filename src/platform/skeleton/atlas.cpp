/*
 * Reads atlas text one line at a time into pages and regions, and looks regions up by name. Each
 * region belongs to the page line most recently read, so the order of lines matters. A line that
 * breaks a rule throws with its number, and the partly built atlas is dropped. The small readers
 * at the top each consume words from the front of a shared view, leaving the remainder for the
 * next.
 */
#include "platform/skeleton/atlas.hpp"

#include <charconv>
#include <filesystem>

namespace ost::platform {

namespace {

std::string_view trim(std::string_view s) {
    // Stripping "\r" lets files with Windows line ends parse the same way.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Splits off the next whitespace-separated word of `rest`.
std::string_view nextWord(std::string_view& rest) {
    rest = trim(rest);
    const auto end = rest.find_first_of(" \t");
    const auto word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    return word;
}

bool readInt(std::string_view& rest, int& out) {
    const auto word = nextWord(rest);
    // The whole word must be a number: "12px" fails because reading stops at "p", and a value too
    // large for int fails through `ec`.
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return !word.empty() && ec == std::errc{} && ptr == word.data() + word.size();
}

[[noreturn]] void fail(int line, const std::string& what) {
    throw SkeletonError("atlas line " + std::to_string(line) + ": " + what);
}

}  // namespace

bool isSafePageName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos || name.front() == '/' || name.front() == '\\')
        return false;
    // Compares whole path parts, so "a..b.png" passes while "a/../b.png" is refused.
    for (const auto& part : std::filesystem::path(std::string(name)))
        if (part == "..") return false;
    // Where a backslash is not a path separator, the loop above sees "a\..\b" as one part, so it
    // is caught here.
    return name.find("..\\") == std::string_view::npos && name.find("\\..") == std::string_view::npos;
}

std::shared_ptr<TextureAtlas> TextureAtlas::parse(std::string_view text, const PageLoader& loadPage) {
    auto atlas = std::make_shared<TextureAtlas>();
    AtlasPage* page = nullptr;
    int lineNo = 0;
    while (!text.empty()) {
        const auto eol = text.find('\n');
        std::string_view rest = trim(text.substr(0, eol));
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the file.
        ++lineNo;
        if (rest.empty() || rest.front() == '#') continue;
        const auto keyword = nextWord(rest);
        if (keyword == "page") {
            auto p = std::make_unique<AtlasPage>();
            if (!readInt(rest, p->width) || !readInt(rest, p->height) || p->width <= 0 || p->height <= 0)
                fail(lineNo, "a page needs a width and a height above 0");
            // The name is the rest of the line and may contain spaces: "page 64 32 my page.png"
            // names "my page.png".
            p->name = std::string(trim(rest));
            if (!isSafePageName(p->name)) fail(lineNo, "page name refused: \"" + p->name + "\"");
            // The name check must stay ahead of this call, since the loader is handed the name as
            // written.
            p->texture = loadPage ? loadPage(p->name) : nullptr;
            page = p.get();
            atlas->pages_.push_back(std::move(p));
        } else if (keyword == "region") {
            if (!page) fail(lineNo, "a region before any page");
            auto r = std::make_unique<AtlasRegion>();
            if (!readInt(rest, r->x) || !readInt(rest, r->y) || !readInt(rest, r->width) || !readInt(rest, r->height))
                fail(lineNo, "a region needs x, y, width and height");
            r->name = std::string(trim(rest));
            if (r->name.empty()) fail(lineNo, "a region without a name");
            if (r->x < 0 || r->y < 0 || r->width < 0 || r->height < 0 || r->x + r->width > page->width ||
                r->y + r->height > page->height)
                fail(lineNo, "region \"" + r->name + "\" lies outside its page");
            r->page = page;
            // Divides by the size stated in the atlas, not the loaded texture's size. On a page 64
            // wide, x 16 with width 32 gives u 0.25 and u2 0.75.
            r->u = float(r->x) / float(page->width), r->v = float(r->y) / float(page->height);
            r->u2 = float(r->x + r->width) / float(page->width), r->v2 = float(r->y + r->height) / float(page->height);
            // Names must be unique across all pages. The raw pointer stays valid because moving
            // the `unique_ptr` below does not move the region.
            if (!atlas->byName_.emplace(r->name, r.get()).second) fail(lineNo, "region \"" + r->name + "\" twice");
            atlas->regions_.push_back(std::move(r));
        } else {
            fail(lineNo, "unknown line \"" + std::string(keyword) + "\"");
        }
    }
    return atlas;
}

const AtlasRegion* TextureAtlas::findRegion(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace ost::platform
