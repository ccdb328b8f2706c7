#pragma once
// The frame's configuration tables, read once per session from the data modules "tables/<Name>.json" (a patched
// module wins). A release drops them with the session, so the next read loads them afresh.
//
//     const auto& jump = client.mod<ConfigTables>().enumTable().jump;

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"
#include "frame/module.hpp"

namespace ost::frame {

/// Client table version -> the design tables that have an "Old" variant for servers below that version.
using TcCompatible = std::map<std::string, std::vector<std::string>>;
/// Feature key -> the lowest server table version that supports it.
using TcCompatibleContent = std::map<std::string, double>;

/// Jump names -> the ids with which tasks, notices and the router name screens.
struct EnumTable {
    std::map<std::string, std::int64_t> jump;
};
JSON_FIELDS(EnumTable, jump)

/// Texts of the update prompts.
struct ContentsTable {
    std::map<std::string, std::string> LOGIN;
};
JSON_FIELDS(ContentsTable, LOGIN)

struct ServerMapRow {
    std::string ServerId, StartBanTime, EndBanTime, RealSrvId;
};
JSON_FIELDS(ServerMapRow, ServerId, StartBanTime, EndBanTime, RealSrvId)

class ConfigTables : public Module {
public:
    static constexpr std::string_view kFolder = "tables/";

    /// The table `name` read as T, loaded on first use; an absent or unreadable table reads as a default T.
    template <class T>
    const T& table(std::string_view name) {
        auto it = tables_.find(name);
        if (it == tables_.end()) it = tables_.emplace(std::string(name), fromJson<T>(load(name))).first;
        return std::any_cast<const T&>(it->second);
    }
    /// Forgets a table, so that the next read loads it again.
    void clean(std::string_view name);

    const TcCompatible& tcCompatible() { return table<TcCompatible>("TcCompatible"); }
    const TcCompatibleContent& tcCompatibleContent() { return table<TcCompatibleContent>("TcCompatibleContent"); }
    const EnumTable& enumTable() { return table<EnumTable>("enum"); }
    const ContentsTable& contents() { return table<ContentsTable>("contents"); }
    const std::vector<ServerMapRow>& tcServerMap() { return table<std::vector<ServerMapRow>>("TcServerMap"); }
    /// The game's constants, one object; read a value with `envCfg`.
    const json::value& configEnvSet() { return table<json::value>("ConfigEnvSet"); }
    /// One constant of ConfigEnvSet, or nullptr when the table lacks it.
    const json::value* envCfg(std::string_view key) {
        const auto* constants = configEnvSet().if_object();
        return constants ? constants->if_contains(key) : nullptr;
    }
    /// The old-variant tables for the client's own table version (none for the current one).
    const std::vector<std::string>* compatibleTables(double clientVersion);

private:
    json::value load(std::string_view name) const;
    std::map<std::string, std::any, std::less<>> tables_;
};

}  // namespace ost::frame
