#pragma once
// A thin owner of an SQLite connection and its statements. Values always travel as bound parameters.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ost::standin {

using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string>;

/// One row of a query, by column position.
class SqlRow {
public:
    explicit SqlRow(sqlite3_stmt* statement) : statement_(statement) {}
    std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string text(int column) const;
    bool isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

private:
    sqlite3_stmt* statement_;
};

class Sqlite {
public:
    /// Opens (and creates) the file; throws std::runtime_error when it cannot.
    explicit Sqlite(const std::filesystem::path& file);
    ~Sqlite();
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

    /// Runs statements without parameters (the schema).
    void script(std::string_view sql);
    /// Runs one statement; `row` is called for each result row. Throws std::runtime_error on an SQL error.
    template <class OnRow>
    void query(std::string_view sql, const std::vector<SqlValue>& params, OnRow&& row) {
        Prepared statement = prepare(sql, params);
        while (step(statement.get())) row(SqlRow(statement.get()));
    }
    void run(std::string_view sql, const std::vector<SqlValue>& params = {});
    std::int64_t lastInsertId() const { return sqlite3_last_insert_rowid(db_); }
    int changes() const { return sqlite3_changes(db_); }

private:
    using Prepared = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
    Prepared prepare(std::string_view sql, const std::vector<SqlValue>& params);
    bool step(sqlite3_stmt* statement);
    [[noreturn]] void fail(std::string_view what) const;

    sqlite3* db_ = nullptr;
};

}  // namespace ost::standin
