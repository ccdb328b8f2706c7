#pragma once
// Random nicknames for new players, and given names for children, from per-language name tables.
//
// A table is a JSON file `<code>.json` in the names folder, in one of two shapes:
//     {"PrefixName": [...], "SuffixName": [...]}   first and second parts (ar, en, zh-cn, zh-tw)
//     {"male": [...], "female": [...]}            given names (ru, tr)
// Languages without a table of their own (and in, de, es, fr, it, ko, pt, th, ja) use the English table.

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace ost::frame {

struct NameTable {
    std::vector<std::string> PrefixName, SuffixName, male, female;
    bool empty() const { return PrefixName.empty() && male.empty() && female.empty(); }
};

class RandomNames {
public:
    /// Draws past this many give the shortest name drawn, so that a table without short enough names cannot hang.
    static constexpr int kMostDraws = 200;

    struct Limits {
        std::size_t MaxNicknameLength = 14;
        std::size_t MaxChildrenNicknameLength = 10;
    };

    /// Reads the table of `langCode` from `folder`; `random` must outlive this object.
    RandomNames(const std::filesystem::path& folder, std::string_view langCode, Limits limits, std::mt19937_64& random);
    RandomNames(NameTable table, std::string_view langCode, Limits limits, std::mt19937_64& random);

    /// A player's name (first part, a blank, second part) or, with `isChild`, a child's given name; `gender` 1 is
    /// male and 0 female, read only for children in the gendered languages. Lengths are `wlen` widths.
    std::string getName(bool isChild = false, int gender = -1);

    /// The code whose table a language uses.
    static std::string tableCode(std::string_view langCode);
    const NameTable& table() const { return table_; }

private:
    std::string drawOnce(bool isChild, int gender);
    std::string pick(const std::vector<std::string>& list);

    NameTable table_;
    std::string langCode_;
    Limits limits_;
    std::mt19937_64& random_;
};

/// The table in `<folder>/<code>.json`; an absent or unreadable file gives an empty table.
NameTable readNameTable(const std::filesystem::path& file);

}  // namespace ost::frame
