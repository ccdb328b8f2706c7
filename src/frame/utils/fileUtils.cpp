/*
 * Reads, writes, lists and deletes files below the platform's base folders, and pairs a file with
 * a hash file that shows whether its contents are intact. saveFile writes the contents and their
 * hash under temporary names and then renames both, and readNewFile checks the pair and can finish
 * a save that was cut short. The hash is a SHA-1 over the contents between two fixed texts, which
 * keyParts derives once per key set. The order of the save steps and the recovery in readNewFile
 * depend on each other and must change together.
 */
#include "frame/utils/fileUtils.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "frame/tools/security.hpp"
#include "platform/crypto/crypto.hpp"

namespace ost::frame {

namespace {

// The eleven constants of each key set, scrambled (see security.hpp); in order: the start of the first message, its
// digits, the key of the first keyed hash, the start of the second message, its digits, the second key, two
// separators, a bracketed word, a third separator and the word whose SHA-384 enters the digest.
using KeySet = std::array<std::string_view, 11>;
constexpr KeySet kKeySet1{
    "386338524116041629423004120541664",
    "386627841022341441224410133463411944102834354120941022347741189410103428412244101934634120441028344941184410133477"
    "4119441034343541219410223456412094101034214122941016347041199410313442",
    "363137653922415704197139344157741971377241584419213772415704190139224152141641376941549419463940",
    "3287332136054102138833608",
    "313435383305389539123284393039323299390939423281387439223305389539523290392339373296388139123284393739273302390239"
    "4732933916391732783888395732873930393232993909",
    "230342233213667373731294126238573180",
    "3764334241136",
    "3786382641068",
    "39723315411524107841812413024105041862413204102241857413173749",
    "335232123730",
    "33332603651373938933636",
};
constexpr KeySet kKeySet2{
    "334138243686415174173536744158041705",
    "315639663315413514137733274131641362330341358413823318413374139733094130241372332741309414023312413444138733214132"
    "34136233064136541367332441330413923315413514137733004131641407330341358",
    "388033044117141109417594118341116417594102141039416794121341074414194120439834172941216364041434410184108841734411"
    "89",
    "37293348410503698416373900",
    "332937213476410644133034794112041305349441085413203488410574129535004107141330348241106413103491410924131534914108"
    "54132534824111341300350041064412903479411204130534974108541325348841099",
    "3484324336493502411473823369139873850",
    "28033213206",
    "3949345841123",
    "35673637374741316417743864413654172939214137241779391541071",
    "320938653392",
    "395135174125441280419584125441315",
};

std::string hashName(std::string_view fileName) { return std::string(fileName) + std::string(FileUtils::kHashSuffix); }
std::string savingName(std::string_view fileName) {
    return std::string(fileName) + std::string(FileUtils::kSavingSuffix);
}

/// Renames within one folder; false when either path is refused or the rename fails.
bool renameIn(const platform::Folders& folders, std::string_view from, std::string_view to, platform::BaseDir base) {
    const auto source = folders.resolve(from, base);
    const auto target = folders.resolve(to, base);
    // Files in the resource folder are never renamed, so readNewFile cannot finish a save there.
    if (!source || !target || base == platform::BaseDir::Resource) return false;
    std::error_code ec;
    // Replaces an existing target, which is what lets a save take the place of the old file. The
    // error code overload turns a failure into a false result instead of an exception.
    std::filesystem::rename(*source, *target, ec);
    return !ec;
}

std::string stripSlash(std::string_view path) {
    // Takes off one slash, so "patcher/" and "patcher" name the same folder and joined child paths
    // get no double slash.
    if (path.ends_with('/')) path.remove_suffix(1);
    return std::string(path);
}

}  // namespace

FileUtils::FileUtils(const platform::Folders& folders) : folders_(folders) {}

const FileUtils::KeyParts& FileUtils::keyParts(int keySet) const {
    // Any number other than 2 means set 1, so 0 or 7 shares the cached entry of set 1.
    if (keySet != 2) keySet = 1;
    if (auto it = parts_.find(keySet); it != parts_.end()) return it->second;
    const KeySet& scrambled = keySet == 2 ? kKeySet2 : kKeySet1;
    std::array<std::string, 11> c;
    for (std::size_t i = 0; i < c.size(); ++i) c[i] = security::Decrypt(scrambled[i]);
    // The positions follow the order given above the key sets. A changed position, separator or
    // digest changes every hash produced, and the hash files already on the device would stop
    // matching.
    const auto h1 = crypto::hmacHex(crypto::Digest::Sha256, c[2], c[0] + c[1]);
    const auto h2 = crypto::hmacHex(crypto::Digest::Sha512, c[5], c[3] + c[4]);
    const auto h3 = crypto::digestHex(crypto::Digest::Sha384, c[10]);
    // Kept after the first call, since the constants and the three digests are the same for each
    // file.
    return parts_[keySet] = KeyParts{c[6] + h1 + c[7], c[8] + h2 + c[9] + h3};
}

// The content is hashed as raw bytes, so a changed line ending already gives another hash.
std::string FileUtils::produceHash(std::string_view content, int keySet) const {
    const auto& parts = keyParts(keySet);
    std::string message;
    message.reserve(parts.prefix.size() + content.size() + parts.suffix.size());
    message.append(parts.prefix).append(content).append(parts.suffix);
    return crypto::digestHex(crypto::Digest::Sha1, message);
}

std::optional<std::string> FileUtils::readFile(std::string_view fileName, BaseDir base) const {
    return folders_.read(fileName, base);
}

bool FileUtils::verifyFile(std::string_view fileName, std::string_view contents, BaseDir base, int keySet) const {
    const auto stored = folders_.read(hashName(fileName), base);
    // A missing hash file counts as a failed check. The key set must be the one the hash was
    // written with.
    return stored && *stored == produceHash(contents, keySet);
}

bool FileUtils::createHashFile(std::string_view fileName, std::string_view data, BaseDir base, int keySet) const {
    return folders_.write(hashName(fileName), produceHash(data, keySet), base);
}

// `value` is set only for contents that pass the check and parse as JSON. Otherwise `raw` carries
// the text found under the file's own name, or nothing when there was none.
FileUtils::NewFile FileUtils::readNewFile(std::string_view fileName, BaseDir base) const {
    NewFile result;
    auto text = folders_.read(fileName, base);
    if (!text || !verifyFile(fileName, *text, base)) {
        // A save interrupted between its two renames leaves the new content under its temporary name.
        auto saving = folders_.read(savingName(fileName), base);
        // At that point the hash file is already the new one, so the old contents fail against it
        // and the temporary ones pass. The rename then completes the save, and it is tried only
        // after the check has passed.
        if (saving && verifyFile(fileName, *saving, base) && renameIn(folders_, savingName(fileName), fileName, base))
            text = std::move(saving);
        else {
            result.raw = std::move(text);
            return result;
        }
    }
    result.value = parseJson(*text);
    // The contents match their hash here but are not JSON, so the caller gets the text itself.
    if (!result.value) result.raw = std::move(text);
    return result;
}

// The steps must run in this order, each only if the one before succeeded. Until the third, the
// old contents and old hash still match; after it, readNewFile can finish the job from the
// temporary file. Renaming the contents first would leave new contents beside an old hash, a state
// readNewFile does not recover. Each step copies the name and data it needs but uses this object,
// which must outlive them.
std::vector<std::function<bool()>> FileUtils::saveSteps(std::string fileName, std::string data, BaseDir base) const {
    return {
        [this, fileName, data, base] { return folders_.write(savingName(fileName), data, base); },
        [this, fileName, data, base] {
            // Key set 1 is fixed here, so a file saved this way has to be verified with set 1.
            return folders_.write(savingName(hashName(fileName)), produceHash(data, 1), base);
        },
        [this, fileName, base] { return renameIn(folders_, savingName(hashName(fileName)), hashName(fileName), base); },
        [this, fileName, base] { return renameIn(folders_, savingName(fileName), fileName, base); },
    };
}

bool FileUtils::saveFile(std::string_view fileName, std::string_view data, BaseDir base) const {
    for (const auto& step : saveSteps(std::string(fileName), std::string(data), base))
        if (!step()) return false;
    return true;
}

bool FileUtils::isDirExist(std::string_view path, BaseDir base) const {
    return folders_.isFolder(stripSlash(path), base);
}

void FileUtils::iterateDir(std::string_view path, const FileListener& listener, const std::vector<std::string>& except,
                           bool notReadFileContent, BaseDir base) const {
    // The slash is taken off once here; the paths `walk` builds for deeper folders have none at
    // the end.
    walk(stripSlash(path), listener, except, notReadFileContent, base);
}

void FileUtils::walk(const std::string& path, const FileListener& listener, const std::vector<std::string>& except,
                     bool notReadFileContent, BaseDir base) const {
    if (!folders_.isFolder(path, base)) return;
    for (const auto& name : folders_.list(path, base)) {
        // Names are compared without their folder, so an excluded name is skipped at every depth,
        // and an excluded folder with all it holds.
        if (std::find(except.begin(), except.end(), name) != except.end()) continue;
        // An empty path is the base folder itself, and its children must not start with a slash.
        const std::string child = path.empty() ? name : path + "/" + name;
        if (folders_.isFolder(child, base)) {
            walk(child, listener, except, notReadFileContent, base);
            continue;
        }
        std::optional<std::string> content;
        // The listener can tell the cases apart: no value means that reading was not asked for,
        // while an unreadable file arrives as an empty text.
        if (!notReadFileContent) content = folders_.read(child, base).value_or("");
        listener(path, name, content);
    }
}

void FileUtils::iteratorChildDir(
    std::string_view path,
    const std::function<void(const std::string& name, const std::string& path)>& listener) const {
    // Looks one level down only and passes over plain files, unlike iterateDir.
    const std::string dir = stripSlash(path);
    for (const auto& name : folders_.list(dir, BaseDir::Documents))
        if (folders_.isFolder(dir + "/" + name, BaseDir::Documents)) listener(name, dir + "/" + name);
}

void FileUtils::deteleFile(std::string_view fileName, BaseDir base) const {
    // A folder of that name is left alone; deleteAllFile is the way to remove one.
    if (!folders_.isFolder(fileName, base)) folders_.remove(fileName, base);
}

void FileUtils::deleteAllFile(std::string_view path, bool removeDirs) const {
    const std::string dir = stripSlash(path);
    if (!folders_.isFolder(dir, BaseDir::Documents)) return;
    for (const auto& name : folders_.list(dir, BaseDir::Documents)) {
        const std::string child = dir + "/" + name;
        if (folders_.isFolder(child, BaseDir::Documents))
            deleteAllFile(child, removeDirs);
        else
            folders_.remove(child);
    }
    // Comes last, when the files and subfolders have already been dealt with. With `removeDirs`
    // the folder passed in goes too; without it the emptied folder tree stays.
    if (removeDirs) folders_.remove(dir);
}

bool FileUtils::isFileExist(std::string_view fileName, BaseDir base) const {
    const auto path = folders_.resolve(fileName, base);
    if (!path) return false;
    std::ifstream in(*path, std::ios::binary);
    // Opening a folder for reading succeeds on some systems, so a good stream alone does not prove
    // a file.
    return in.good() && !folders_.isFolder(fileName, base);
}

bool FileUtils::writeFile(std::string_view fileName, std::string_view content, BaseDir base) const {
    // Writes no hash file, so readNewFile accepts the result only if createHashFile is called with
    // the same data.
    return folders_.write(fileName, content, base);
}

void FileUtils::createDir(std::string_view path) const {
    const auto target = folders_.resolve(path, BaseDir::Documents);
    if (!target) return;
    std::error_code ec;
    // Makes one level only, so the parent must exist. A folder already there is no error, and
    // other failures are not reported.
    std::filesystem::create_directory(*target, ec);
}

}  // namespace ost::frame
