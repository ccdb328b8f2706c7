#pragma once
// Small tools that the whole SDK and its adapters share: the device id and the client id, form and URL encoding,
// the salted password digest, the update-state rule, file reading and writing, and the removal of display groups.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/crypto/crypto.hpp"
#include "platform/display/object.hpp"
#include "platform/files/base_dir.hpp"
#include "sdks/sdkServices.hpp"

namespace ost::sdks {

/// Entries of a form: key and value, in the order to send them.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// key=value joined by "&", without escaping.
std::string sumEncode(const FormFields& fields);
/// Every byte but ASCII letters, digits, ".", "-" and space becomes %XX (upper case); then spaces become "+".
std::string encodeURI(std::string_view text);
/// The salted password digest; shared with the stand-in's user centre.
using crypto::md5WithSalt;
/// Whether the text ends with a plain e-mail address.
bool isEmail(std::string_view text);
/// 0 up to date, 1 update offered, 2 update required. An empty list counts as up to date, except for version 0.
int getUpdateState(double version, std::span<const double> versionList);
/// Removes the group's children, last first; with `mode` above 0 the group itself too. A missing group is ignored.
void cleanGroups(const platform::Ref<platform::Group>& group, int mode = 1);

class SdkTools {
public:
    explicit SdkTools(SdkServices& services) : services_(services) {}

    /// The native side's id unless `platformOnly`; else (or when that is empty) the platform's id, the advertising
    /// id on iOS when tracking is on, or on the desktop a number of seconds kept in the archive.
    std::string getDeviceId(bool platformOnly = false);
    std::string getDeviceType() const;
    std::string getDeviceOS() const;
    std::string getUUID() const;
    /// The client id: 32 lower-case hex digits, made once per installation and kept in the archive.
    std::string getHeaderUUID();
    bool isiOSDevice() const;

    /// Writes the whole file; a file that cannot be written is skipped silently.
    void writeFile(std::string_view name, std::string_view text,
                   platform::BaseDir folder = platform::BaseDir::Documents) const;
    /// The whole file, nullopt when it cannot be read. `skipBom` drops a leading UTF-8 byte-order mark (EF BB BF)
    /// and nothing else.
    std::optional<std::string> readFile(std::string_view name, platform::BaseDir folder = platform::BaseDir::Resource,
                                        bool skipBom = false) const;

private:
    SdkServices& services_;
    std::optional<std::string> headerUuid_;
};

}  // namespace ost::sdks
