/*
 * Keeps the login record and serves the design tables, both from one `DataStore` fetched from the
 * client on every use, so the modules here hold no state of their own. A login enters through
 * `DataMod::init`, which stores the record before `CompatibleMod::init` derives from it the flag
 * that picks current or older tables. A table read turns the asked name into a resolved one, looks
 * that up in the cache and, on a miss, parses, orders and translates the file.
 */
#include "session/login/dataMod.hpp"

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::session {

namespace {

// Zero and the empty string count as real values here, which decides both what `setTbData` may
// replace and which row fields `filterTcData` treats as open.
bool isNullOrFalse(const json::value& v) { return v.is_null() || (v.is_bool() && !v.get_bool()); }

/// Same type and value; numbers compare by value whatever their representation.
bool sameValue(const json::value& a, const json::value& b) {
    // A row's 3.0 must match a wanted 3, which the plain comparison below would refuse because the
    // two are stored as different kinds of number.
    if (a.is_number() && b.is_number()) return a.to_number<double>() == b.to_number<double>();
    return a == b;
}

/// Replaces each text field of a record by its design text, when the dictionary has one.
void translateRecord(json::object& row, const frame::Dictionaries& texts) {
    for (auto& field : row) {
        const auto* key = field.value().if_string();
        if (!key) continue;
        const auto* text = texts.tcText(std::string_view(*key));
        if (!text) continue;
        if (const auto* one = std::get_if<std::string>(text)) {
            field.value() = json::string(*one);
        } else {
            // A text of several lines turns the string field into an array, so a typed row has to
            // read such a field as a list.
            json::array lines;
            for (const auto& line : std::get<std::vector<std::string>>(*text)) lines.emplace_back(line);
            field.value() = std::move(lines);
        }
    }
}

}  // namespace

// `load` fills `keys` and `rows` in step, so one index serves both; a list table has no keys and
// gives nullptr for every key.
const json::value* TcTable::entry(std::string_view key) const {
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return &rows[i];
    return nullptr;
}

DataStore& DataMod::store() const { return client().lasting<DataStore>(); }

void DataMod::init(json::object record) {
    auto& s = store();
    s.tbData = std::move(record);
    // Parsed from the stored object, because `record` has already been moved from.
    s.record = fromJson<LoginRecord>(s.tbData);
    auto& runtime = client().runtime();
    const auto* base = s.tbData.if_contains("RoleBase");
    const auto* rid = base && base->is_object() ? base->get_object().if_contains("Rid") : nullptr;
    std::int64_t id = 0;
    // Without `RoleData`, or without a readable `Rid` in `RoleBase`, the runtime keeps the role id
    // it had and the error log is not told.
    if (s.tbData.contains("RoleData") && rid && jsondetail::readInteger(*rid, id)) {
        runtime.rid = id;
        if (const auto& hook = sessionHooks(client()).setErrorLogInfo) hook(id);
    }
    runtime.alreadyLogin = true;
    client().serverClock().sync(s.record.SysTime.value_or(0));
    // Reads the `TcVersion` just stored, so it has to come after the record is in place.
    mod<CompatibleMod>().init();
    mod<ArchiveMod>();  // it must hear the "__login" that follows
}

bool DataMod::setTbData(std::string_view key, json::value value) {
    auto* slot = store().tbData.if_contains(key);
    if (!slot || isNullOrFalse(*slot)) return false;
    *slot = std::move(value);
    // The typed copy is rebuilt so that `record()` agrees with the changed field.
    store().record = fromJson<LoginRecord>(store().tbData);
    return true;
}

std::string DataMod::tableName(std::string_view name) {
    std::string asked(name);
    if (store().currentTables) return asked;
    // This read does not come back here, since `getTcData` leaves that one name unresolved;
    // otherwise the two would call each other without end. If the entry for the client's version
    // lists "Hero", then "Hero" becomes "HeroOld" and an unlisted name stays as asked.
    const TcTable& lists = getTcData("TcCompatible");
    const auto* inForce = lists.entry(formatNumber(client().settings().TCVER_CLIENT));
    const auto* names = inForce ? inForce->if_array() : nullptr;
    if (!names) return asked;
    for (const auto& n : *names)
        if (n.is_string() && n.get_string() == name) return asked + "Old";
    return asked;
}

const TcTable& DataMod::getTcData(std::string_view name) {
    // The version lists themselves are never redirected.
    const std::string resolved = name == "TcCompatible" ? std::string(name) : tableName(name);
    auto& tables = store().tables;
    auto it = tables.find(resolved);
    // `load` throws before anything is inserted, so a failed table is tried again on the next
    // read.
    if (it == tables.end()) it = tables.emplace(resolved, load(resolved)).first;
    return *it->second;
}

std::shared_ptr<const TcTable> DataMod::load(const std::string& name) const {
    const auto text = client().data().read("tables/" + name + ".json");
    auto parsed = text ? parseJson(*text) : std::nullopt;
    if (!parsed || !(parsed->is_array() || parsed->is_object()))
        throw std::runtime_error("design table missing or unreadable: " + name);
    auto table = std::make_shared<TcTable>();
    if (parsed->is_array()) {
        table->rows = std::move(parsed->get_array());
    } else {
        table->keyed = true;
        std::map<std::string, json::value> sorted;  // a stable order for keyed tables
        for (auto& kv : parsed->get_object()) sorted.emplace(std::string(kv.key()), std::move(kv.value()));
        // Keys are ordered as text, so "10" comes before "2".
        for (auto& [key, value] : sorted) {
            table->keys.push_back(key);
            table->rows.push_back(std::move(value));
        }
    }
    if (const auto* texts = sessionHooks(client()).texts)
        for (auto& row : table->rows)
            if (auto* record = row.if_object()) translateRecord(*record, *texts);
    return table;
}

// With `where` {Type: 2, Level: 5}, a row {Type: 2} matches because its Level is open, while
// {Type: 2, Level: 0} does not. An empty `where` matches every object row. The positions also
// index the typed rows, which are built one for one from the same table.
std::vector<std::size_t> DataMod::filterTcData(std::string_view name, const json::object& where, bool firstOnly) {
    const TcTable& table = getTcData(name);
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const auto* row = table.rows[i].if_object();
        if (!row) continue;
        bool match = true;
        for (const auto& want : where) {
            const auto* have = row->if_contains(want.key());
            if (have && !isNullOrFalse(*have) && !sameValue(*have, want.value())) {
                match = false;
                break;
            }
        }
        if (!match) continue;
        out.push_back(i);
        if (firstOnly) break;
    }
    return out;
}

std::int64_t DataMod::getNowTime() const { return client().serverClock().getNowTime(); }

void DataMod::changeLanguage() {
    if (const auto& reload = sessionHooks(client()).loadDictionaries) reload();
    store().tables.clear();
    // Typed rows were built from translated ones, so keeping them would go on giving the old
    // language.
    store().typed.clear();
}

void CompatibleMod::init() {
    auto& s = client().lasting<DataStore>();
    // A record without `TcVersion` counts as an older server. Client 8 against server 8 or 9 gives
    // true, against 7 false.
    s.currentTables = s.record.TcVersion && client().settings().TCVER_CLIENT <= *s.record.TcVersion;
}

bool CompatibleMod::getIsShow() const { return client().lasting<DataStore>().currentTables; }

double CompatibleMod::getTcVersion() const { return client().lasting<DataStore>().record.TcVersion.value_or(0); }

bool CompatibleMod::getIsCompatible(std::string_view key, const std::function<void()>& onOld) {
    const auto needed = mod<DataMod>().getTcData("TcCompatibleContent").entry(key);
    double version = 0;
    // A feature without a numeric entry makes no demand, so it is never held back.
    if (!needed || !jsondetail::readNumber(*needed, version)) return false;
    // With a server at 3, a feature that needs 5 runs `onOld` and gives true; one that needs 3
    // gives false.
    if (version <= getTcVersion()) return false;
    if (onOld) onOld();
    return true;
}

}  // namespace ost::session
