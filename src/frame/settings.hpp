#pragma once
// The client's settings: build flags, versions, the language, hosts, ids and keys. Every field has a built-in
// default; one JSON file may override any of them, and the command line overrides the file (see commandLine.hpp).
//
// Reading is lenient: an absent field keeps its default and a field of the wrong type is ignored. Only a file that
// cannot be read, or that is not a JSON object, is an error.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace ost::frame {

/// The addresses of the services the client talks to. An empty address means that service is not configured.
struct Hosts {
    std::string userCentre;                     ///< the publisher's gateway (account centre, route and server list)
    std::string log;                            ///< where error logs and tracking go
    std::string gameServer;                     ///< the game server's HTTP entry
    std::string content;                        ///< the content server: gift pictures, notices
    std::string update;                         ///< the hot update's patch lists and files
    std::vector<std::string> cdn;               ///< the content-delivery hosts of the hot update's base, tried in turn
    std::string resource;                       ///< the base of music and voice downloads, ending in "/"
    std::string share;                          ///< the share pages
    std::map<std::string, std::string> social;  ///< the game's social-network page by language code
    /// The social network on whose share page ("/share.php?url=" and the link) players share a link.
    std::string socialShare;
};
JSON_FIELDS(Hosts, userCentre, log, gameServer, content, update, cdn, resource, share, social, socialShare)

/// The keys of the hot update. The defaults are the ones the packaging tool uses.
struct PatchKeys {
    std::string listKey;     ///< RC4 key of the local patch list
    std::string contentKey;  ///< AES-128-CBC key of patched contents and image descriptors (16 bytes)
    std::string contentIv;   ///< its initialisation vector (16 bytes)
    PatchKeys();
};
JSON_FIELDS(PatchKeys, listKey, contentKey, contentIv)

/// The window's size in pixels.
struct WindowSize {
    int width = 450;
    int height = 800;
};
JSON_FIELDS(WindowSize, width, height)

struct Settings {
    // Build flags and versions.
    double UPDATERVERSION = 1.901;  ///< version of the hot-update machinery
    double GENERALVERSION = 1.9;    ///< folder of the hot-update paths, default version of the local patch list
    double TCVER_CLIENT = 1.9;      ///< version of the client's design tables
    std::map<std::string, std::string> SHOWVERSION{{"1", "1.0.01"}};  ///< shown to the player, by retail id
    std::map<std::string, std::string> VERSION{{"1", "1.001"}};       ///< sent to the game server, by retail id
    bool BUILDVER = true;                                             ///< release build; false takes the desktop paths
    bool ISUPDATE = false;                                            ///< hot update on
    bool ISPRINT = false;                                             ///< logging on
    int ISTEST = 2;  ///< endpoint set: 2 the live one, anything else the internal test endpoints
    bool ISTESTSERVER = false;
    int ISFAXINGPACK = 2;  ///< publishing-pack switch: 1 and 2 replace the "1" entry of VERSION (100, 10086)

    std::string language = "zh-cn";
    std::int64_t appId = 1020;
    std::int64_t retailId = 9;
    std::string channelId;
    std::string autoLogin;  ///< "device": log in with the device account without asking; "": the login screen
    Hosts hosts;
    PatchKeys patchKeys;

    std::string dataDir;  ///< the resource folder; empty: the one built beside the program
    WindowSize window;
    bool devPanel = false;  ///< the developer panel
    /// The hub opens the pre-registration screen, which ends a closed test; a build for play switches it off.
    bool openAppointment = true;

    /// The shown version of a retail id; an id without an entry reads the entry of "1".
    std::string showVersion(std::int64_t retail) const { return byRetail(SHOWVERSION, retail); }
    /// The version sent to the game server for a retail id, with the same default rule.
    std::string version(std::int64_t retail) const { return byRetail(VERSION, retail); }

    /// Applies ISFAXINGPACK to VERSION once, after the versions are known.
    void applyPublishingPack();

private:
    static std::string byRetail(const std::map<std::string, std::string>& map, std::int64_t retail);
};
JSON_FIELDS(Settings, UPDATERVERSION, GENERALVERSION, TCVER_CLIENT, SHOWVERSION, VERSION, BUILDVER, ISUPDATE, ISPRINT,
            ISTEST, ISTESTSERVER, ISFAXINGPACK, language, appId, retailId, channelId, autoLogin, hosts, patchKeys,
            dataDir, window, devPanel, openAppointment)

/// Reads a settings file over the defaults. On failure gives nullopt and sets `error` to one line naming the file.
std::optional<Settings> readSettingsFile(const std::filesystem::path& file, std::string& error);
/// Reads settings from JSON text over `base`; nullopt when the text is not a JSON object.
std::optional<Settings> readSettingsText(std::string_view text, Settings base = {});

}  // namespace ost::frame
