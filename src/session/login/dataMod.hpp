#pragma once
// The login record and the design tables: every module reads the answer of the login (`TbData`) and the server
// clock through here, and this is the only door to the design tables.
//
// The login record is kept as the server sent it, one JSON object replaced at every login and live for every
// module; features read their own fields typed with `getTbData<T>(key)`. It outlives logouts: after one, the last
// record is still given until the next login, and a module first used after a login starts from it.
//
// Design tables are the files "tables/<Name>.json" of the data loader: a list of rows, or a keyed object. On first
// read a table's text fields are replaced by the design-text dictionary of the current language, and the table stays
// cached; typed rows are read once per table and row type. A table that does not exist is a programming fault and
// throws. While the server runs older table versions, a table listed for the client's version in `TcCompatible` is
// read under its name followed by "Old".

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "base/json.hpp"
#include "frame/module.hpp"

namespace ost::session {

/// The fields of the login record that the session reads.
struct LoginRecord {
    std::optional<std::int64_t> SysTime;
    std::optional<double> TimeZone;
    std::optional<double> TcVersion;
    std::optional<std::int64_t> OpenServerDay;
    std::optional<std::string> MusicUrl;
    std::optional<std::int64_t> Frozen;
    std::optional<std::int64_t> FrozenEndTime;
    std::optional<std::int64_t> Stat;
    std::optional<std::int64_t> IsFestival;
};
JSON_FIELDS(LoginRecord, SysTime, TimeZone, TcVersion, OpenServerDay, MusicUrl, Frozen, FrozenEndTime, Stat, IsFestival)

/// A design table, translated: rows in the file's order (a keyed table: its entries in key order, with `keys`).
struct TcTable {
    json::array rows;
    std::vector<std::string> keys;  ///< empty for a list
    bool keyed = false;
    /// The raw entry of a keyed table (`ConfigEnvSet`).
    const json::value* entry(std::string_view key) const;
};

/// What outlives the session's modules: the record, the translated tables and their typed rows.
struct DataStore {
    json::object tbData;
    LoginRecord record;
    bool currentTables = false;  ///< the client's table version is at most the server's
    std::map<std::string, std::shared_ptr<const TcTable>, std::less<>> tables;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> typed;
};

class DataMod : public frame::Module {
public:
    /// Stores the login record: role id, logged-in flag, server clock and table versions follow it.
    void init(json::object record);

    const json::object& getTbData() const { return store().tbData; }
    /// The record itself, for the modules that own parts of it (the role record writes `RoleData` in place).
    json::object& liveTbData() { return store().tbData; }
    const LoginRecord& record() const { return store().record; }
    /// A field of the login record read as T; nullopt when absent.
    template <class T>
    std::optional<T> getTbData(std::string_view key) const {
        const auto* v = store().tbData.if_contains(key);
        if (!v) return std::nullopt;
        return fromJson<T>(*v);
    }
    /// Replaces a field only when the record holds a value other than null or false under it.
    bool setTbData(std::string_view key, json::value value);

    /// The translated table `name`, loaded on first use.
    const TcTable& getTcData(std::string_view name);
    /// Its rows as `Row`, read once and kept.
    template <class Row>
    const std::vector<Row>& getTcData(std::string_view name) {
        const TcTable& table = getTcData(name);
        auto& slot = store().typed[{tableName(name), std::type_index(typeid(Row))}];
        if (!slot) {
            auto rows = std::make_shared<std::vector<Row>>();
            rows->reserve(table.rows.size());
            for (const auto& row : table.rows) rows->push_back(fromJson<Row>(row));
            slot = rows;
        }
        return *static_cast<const std::vector<Row>*>(slot.get());
    }
    /// The positions (from 0) of the rows that match `where`: for every field of it, the row's value is absent,
    /// null or false, or equals it (numbers by value, texts by text, never one for the other).
    std::vector<std::size_t> filterTcData(std::string_view name, const json::object& where, bool firstOnly = false);
    /// The matching typed rows; empty when none matches.
    template <class Row>
    std::vector<const Row*> filterTcData(std::string_view name, const json::object& where, bool firstOnly = false) {
        const auto& rows = getTcData<Row>(name);
        std::vector<const Row*> out;
        for (std::size_t i : filterTcData(name, where, firstOnly)) out.push_back(&rows[i]);
        return out;
    }
    /// The first matching row, or nullptr.
    template <class Row>
    const Row* findTcRow(std::string_view name, const json::object& where) {
        auto found = filterTcData<Row>(name, where, true);
        return found.empty() ? nullptr : found.front();
    }

    /// The entry `key` of the constants table `ConfigEnvSet`, read as T; nullopt when absent.
    template <class T>
    std::optional<T> getEnvCfg(std::string_view key) {
        const auto* v = getTcData("ConfigEnvSet").entry(key);
        if (!v) return std::nullopt;
        return fromJson<T>(*v);
    }

    /// The server clock in whole seconds.
    std::int64_t getNowTime() const;
    /// Makes the next reads use the current language: the dictionaries load again and the table cache starts empty.
    /// Rows that modules still hold keep the texts of the old language.
    void changeLanguage();

    /// The name under which a table is read now (with "Old" while the server's tables are older).
    std::string tableName(std::string_view name);

private:
    DataStore& store() const;
    std::shared_ptr<const TcTable> load(const std::string& name) const;
};

/// Compares the server's table version with the client's and with what each feature needs.
class CompatibleMod : public frame::Module {
public:
    /// Sets the current-tables flag from the stored login record.
    void init();
    /// True when the client's table version is at most the server's; false before the first login.
    bool getIsShow() const;
    double getTcVersion() const;
    /// True when the feature `key` needs a newer server than this one; `onOld` then runs first.
    bool getIsCompatible(std::string_view key, const std::function<void()>& onOld = {});
};

}  // namespace ost::session
