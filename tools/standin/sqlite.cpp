/*
 * Wraps one SQLite connection so that failures surface as std::runtime_error. run() and the
 * query() template both go through prepare(), which compiles and binds, and then through step()
 * until no row is left; the unique_ptr finalizes the statement even when a callback throws.
 * script() skips that path and executes its text directly.
 */
#include "standin/sqlite.hpp"

#include <stdexcept>

namespace ost::standin {

std::string SqlRow::text(int column) const {
    // The text call comes first because it may convert the value, and the byte count must describe
    // the converted text. A NULL column gives an empty string, so callers that must tell them
    // apart use isNull.
    const auto* bytes = sqlite3_column_text(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)) : std::string();
}

Sqlite::Sqlite(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
        // A failed open usually still leaves a handle, which holds the message and must be closed;
        // the message is copied before the close ends its lifetime.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot open " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(db_, 2000);
}

Sqlite::~Sqlite() { sqlite3_close(db_); }

void Sqlite::script(std::string_view sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("SQL failed: " + message);
    }
}

void Sqlite::run(std::string_view sql, const std::vector<SqlValue>& params) {
    query(sql, params, [](const SqlRow&) {});
}

Sqlite::Prepared Sqlite::prepare(std::string_view sql, const std::vector<SqlValue>& params) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK) fail(sql);
    Prepared statement(raw, sqlite3_finalize);
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1, so params[0] binds to the first placeholder.
        const int at = static_cast<int>(i) + 1;
        int rc = SQLITE_OK;
        if (const auto* n = std::get_if<std::int64_t>(&params[i])) {
            rc = sqlite3_bind_int64(raw, at, *n);
        } else if (const auto* s = std::get_if<std::string>(&params[i])) {
            rc = sqlite3_bind_text(raw, at, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        } else {
            rc = sqlite3_bind_null(raw, at);
        }
        if (rc != SQLITE_OK) fail(sql);
    }
    return statement;
}

bool Sqlite::step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(sqlite3_sql(statement));
}

void Sqlite::fail(std::string_view what) const {
    throw std::runtime_error(std::string("SQL failed: ") + sqlite3_errmsg(db_) + " in " + std::string(what));
}

}  // namespace ost::standin
