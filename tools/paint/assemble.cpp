/*
 * Brings the output folder in line with a plan that maps each output path to its maker and a key.
 * Painted items and merged content claim their paths first, then assets replace whatever stands at
 * theirs. The keys recorded by the last run decide which items are painted again and which old
 * files are removed. The new record is written last, after the files it describes.
 */
#include "paint/assemble.hpp"

#include <map>
#include <set>

#include "paint/art.hpp"
#include "paint/looks.hpp"
#include "paint/merge.hpp"

namespace ost::paint {

namespace fs = std::filesystem;

namespace {

// What makes one file: an art item painted on demand, or bytes already in hand (merged content, an asset).
struct Maker {
    std::string source;
    std::string key;  // changes whenever the file's bytes could
    // Points into the item list held by assemble, which must outlive the plan and must not be
    // resized. Null means that `bytes` holds the content.
    const ArtItem* item = nullptr;
    std::string bytes;
};

using Plan = std::map<std::string, Maker>;

// Refuses a second maker for a path, so art and merged content cannot silently replace each other.
// planAssets goes round it on purpose, by assigning into the plan.
void claim(Plan& plan, const std::string& path, Maker maker) {
    if (path == kManifestName) throw ContentError(maker.source + ": " + path + " is the tool's own record");
    if (const auto it = plan.find(path); it != plan.end())
        throw ContentError(path + " is made twice: by " + it->second.source + " and by " + maker.source);
    plan.emplace(path, std::move(maker));
}

// Covers the painter's text, the path and the entire entry, so changing one option makes each file
// of a pattern stale.
std::string artKey(const ArtItem& item, const std::string& painter) {
    return digestOf(painter + "\n" + item.path + "\n" + dumpJson(toJson(item.entry)));
}

void planContent(Plan& plan, const std::vector<ArtItem>& items, std::vector<Output> merged,
                 const std::string& painter) {
    for (const auto& item : items) {
        const std::string key = artKey(item, painter);
        // One item may make several files; they share its key and point to the same item.
        for (const auto& path : outputsOf(item)) claim(plan, path, Maker{"art/" + item.source, key, &item, {}});
    }
    for (auto& o : merged) {
        std::string key = digestOf(o.bytes);
        claim(plan, o.path, Maker{o.source, std::move(key), nullptr, std::move(o.bytes)});
    }
}

// A real file wins over whatever the data would make at its path.
int planAssets(Plan& plan, const fs::path& assets) {
    if (!fs::is_directory(assets)) return 0;
    int count = 0;
    for (const auto& f : fs::recursive_directory_iterator(assets)) {
        if (!f.is_regular_file()) continue;
        const std::string path = f.path().lexically_relative(assets).generic_string();
        if (path == kManifestName) continue;
        auto bytes = readFile(f.path());
        if (!bytes) throw ContentError("assets/" + path + ": cannot be read");
        // The digest is taken before the bytes are moved, as braces evaluate left to right. Once
        // the asset is gone, its recorded key no longer matches the art's key and the item is
        // painted again.
        plan[path] = Maker{"assets", "asset " + digestOf(*bytes), nullptr, std::move(*bytes)};
        ++count;
    }
    return count;
}

// Without a manifest the map is empty: each item counts as stale, and no old file is removed.
std::map<std::string, std::string> readManifest(const fs::path& file) {
    std::map<std::string, std::string> out;
    if (const auto text = readFile(file)) readJson(parseJson(*text).value_or(json::value{}), out);
    return out;
}

std::string manifestText(const Plan& plan) {
    json::object record;
    for (const auto& [path, maker] : plan) record[path] = maker.key;
    return dumpJson(record) + "\n";
}

// Paints the items whose files are missing or were made from other inputs, and writes what they produce.
void paintStale(const Plan& plan, const std::map<std::string, std::string>& old, const fs::path& out,
                AssembleReport& report) {
    std::set<const ArtItem*> stale;
    // The set holds items, not paths, so an item with several stale files is painted once.
    for (const auto& [path, maker] : plan) {
        if (!maker.item) continue;
        const auto was = old.find(path);
        if (was == old.end() || was->second != maker.key || !fs::exists(out / path)) stale.insert(maker.item);
    }
    for (const ArtItem* item : stale) {
        ++report.painted;
        for (const auto& o : renderItem(*item)) {
            const auto it = plan.find(o.path);
            // An item's output may have been taken over by an asset; this check keeps the painted
            // version from overwriting it.
            if (it != plan.end() && it->second.item == item && writeIfChanged(out / o.path, o.bytes)) ++report.written;
        }
    }
}

// Compares the paths as text: "out/a" is below "out", but "out" itself is not, which stops the
// folder clean-up at the output root.
bool isBelow(const fs::path& dir, const fs::path& root) {
    const fs::path rel = dir.lexically_relative(root);
    return !rel.empty() && rel != "." && *rel.begin() != "..";
}

void removeForgotten(const Plan& plan, const std::map<std::string, std::string>& old, const fs::path& out,
                     AssembleReport& report) {
    for (const auto& [path, key] : old) {
        // These paths come from a file on disk, so they are checked again before anything is
        // deleted.
        if (plan.contains(path) || !isSafeRelative(path)) continue;
        std::error_code ec;
        if (!fs::remove(out / path, ec)) continue;
        ++report.removed;
        // Folders that held only forgotten files go too.
        for (fs::path dir = (out / path).parent_path(); isBelow(dir, out) && fs::is_empty(dir, ec);
             dir = dir.parent_path())
            fs::remove(dir, ec);
    }
}

}  // namespace

AssembleReport assemble(const AssembleOptions& options) {
    const auto items = readArt(options.data / "art");
    AssembleReport report;
    Plan plan;
    planContent(plan, items, mergeContent(options.data), options.painter);
    report.assets = planAssets(plan, options.assets);

    const fs::path manifest = options.out / kManifestName;
    // Must be read before the new record replaces it, as both the painting and the removal compare
    // against the last run.
    const auto old = readManifest(manifest);
    paintStale(plan, old, options.out, report);
    for (const auto& [path, maker] : plan)
        if (!maker.item && writeIfChanged(options.out / path, maker.bytes)) ++report.written;
    removeForgotten(plan, old, options.out, report);
    // If an earlier step throws, the old record stays, so items whose keys changed are still stale
    // on the next run.
    writeIfChanged(manifest, manifestText(plan));
    return report;
}

}  // namespace ost::paint
