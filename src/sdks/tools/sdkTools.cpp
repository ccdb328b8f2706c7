/*
 * Builds request text, checks versions and e-mail input, identifies the device and passes file
 * access on to the folders service. The free functions hold no state; the class works on the
 * services it was given and remembers one value, the client id. Both ids are looked up in steps
 * from the most specific source to a made-up one, and a made-up value is written to the archive so
 * that later runs find the same one.
 */
#include "sdks/tools/sdkTools.hpp"

#include <algorithm>
#include <cctype>
#include <regex>

#include "frame/tools/clock.hpp"
#include "platform/crypto/crypto.hpp"
#include "platform/files/folders.hpp"
#include "platform/native/native_bridge.hpp"
#include "sdks/file/sdkArchive.hpp"

namespace ost::sdks {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr int kSeedHexLength = 32;

std::string withoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

}  // namespace

std::string sumEncode(const FormFields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        if (!out.empty()) out += '&';
        out += key + "=" + value;
    }
    return out;
}

std::string encodeURI(std::string_view text) {
    std::string out;
    // Reading bytes as unsigned keeps the shifts below within the 16 digits and suits isalnum,
    // which must not get negative values. "a b+c" becomes "a+b%2Bc": a real plus is escaped, so it
    // stays distinct from a space.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '.' || c == '-') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += "0123456789ABCDEF"[c >> 4];
            out += "0123456789ABCDEF"[c & 15];
        }
    }
    return out;
}

bool isEmail(std::string_view text) {
    // The first match of the pattern must end at the text's last character.
    static const std::regex pattern("[A-Za-z0-9]+[A-Za-z0-9_+,.\\-]*@[A-Za-z0-9]+\\.[A-Za-z0-9]+[A-Za-z0-9_+,.\\-]*");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(text.begin(), text.end(), match, pattern)) return false;
    return match[0].second == text.end();
}

int getUpdateState(double version, std::span<const double> versionList) {
    if (version == 0) return 2;
    if (versionList.empty()) return 0;
    const auto [lo, hi] = std::minmax_element(versionList.begin(), versionList.end());
    // With the list {1.0, 1.2}, version 1.2 gives 0, 1.0 and the unlisted 1.1 give 1, 0.9 gives 2
    // and 1.3 gives 0.
    if (std::find(versionList.begin(), versionList.end(), version) != versionList.end()) return version < *hi ? 1 : 0;
    if (version < *lo) return 2;
    if (version > *hi) return 0;
    return 1;
}

void cleanGroups(const platform::Ref<platform::Group>& group, int mode) {
    auto* g = group.get();
    if (!g) return;
    const auto children = g->children();  // removal changes the list
    for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->removeSelf();
    if (mode > 0) g->removeSelf();
}

std::string SdkTools::getDeviceId(bool platformOnly) {
    auto& bridge = services_.bridge;
    std::string id;
    if (!platformOnly && bridge.has("getDeviceId")) id = bridge.getDeviceId();
    if (!id.empty()) return id;
    const auto& device = services_.device;
    if (isiOSDevice() && !device.advertisingId.empty()) return device.advertisingId;
    if (!device.simulator) return device.platformDeviceId;
    auto& archive = services_.archive;
    // A stored 0 means that no id was made yet. The first call saves the current seconds, and
    // later calls return that number instead of a new time.
    if (const auto stored = archive.deviceId(); stored != 0) return std::to_string(stored);
    const auto now = services_.clock.wallSeconds();
    archive.setDeviceId(now);
    return std::to_string(now);
}

std::string SdkTools::getDeviceType() const { return withoutSpaces(services_.device.model); }

std::string SdkTools::getDeviceOS() const { return withoutSpaces(services_.device.platformName); }

std::string SdkTools::getUUID() const {
    return isiOSDevice() ? services_.bridge.getUUID() : services_.device.platformDeviceId;
}

bool SdkTools::isiOSDevice() const {
    const auto& name = services_.device.platformName;
    return name == "iPhone OS" || name == "iOS";
}

std::string SdkTools::getHeaderUUID() {
    // The lookup goes from memory to the archive to a new id, so the archive is read at most once
    // after a value is found.
    if (headerUuid_) return *headerUuid_;
    if (auto stored = services_.archive.text("headerUUID")) {
        headerUuid_ = *stored;
        return *headerUuid_;
    }
    std::string seed;
    if (isiOSDevice()) {
        seed = services_.bridge.getUUID();
    } else {
        // The seconds alone would be equal for two installations started in the same second; the
        // 32 random digits tell them apart.
        seed = std::to_string(services_.clock.wallSeconds());
        for (int i = 0; i < kSeedHexLength; ++i) seed += kHexDigits[services_.random() % kHexDigits.size()];
    }
    headerUuid_ = crypto::digestHex(crypto::Digest::Md5, seed);
    services_.archive.setText("headerUUID", *headerUuid_);
    return *headerUuid_;
}

void SdkTools::writeFile(std::string_view name, std::string_view text, platform::BaseDir folder) const {
    services_.folders.write(name, text, folder);
}

std::optional<std::string> SdkTools::readFile(std::string_view name, platform::BaseDir folder, bool skipBom) const {
    auto text = services_.folders.read(name, folder);
    // The mark is three bytes long and is cut only at the very start; an unreadable file stays
    // nullopt.
    if (text && skipBom && text->starts_with(kUtf8Bom)) text->erase(0, kUtf8Bom.size());
    return text;
}

}  // namespace ost::sdks
