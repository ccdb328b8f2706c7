/*
 * Wraps one client connection and copies query results into strings that outlive the library's own
 * buffers. The constructor opens the connection and sets its character set before any other
 * statement can run; execute() and rows() then send statements over it, and tables() is built on
 * rows(). A failed connect or statement ends in Handle::fail, which adds the library's message to
 * a DatabaseError.
 */
#include "downSettings/designDatabase.hpp"

#include <mysql.h>

namespace ost::downSettings {

struct DesignDatabase::Handle {
    MYSQL* db = nullptr;
    ~Handle() {
        if (db) mysql_close(db);
    }
    [[noreturn]] void fail(const std::string& what) const { throw DatabaseError(what + ": " + mysql_error(db)); }
};

// The handle is owned before connecting, so when a throw leaves the constructor the member's
// destructor still closes the connection, although ~DesignDatabase does not run.
DesignDatabase::DesignDatabase(const Connection& c) : handle_(std::make_unique<Handle>()) {
    handle_->db = mysql_init(nullptr);
    if (!handle_->db) throw DatabaseError("the database client library could not start");
    // On Unix the client library takes the host "localhost" to mean a local socket, so a given
    // socket replaces c.host.
    const char* socket = c.socket.empty() ? nullptr : c.socket.c_str();
    const char* host = socket ? "localhost" : c.host.c_str();
    if (!mysql_real_connect(handle_->db, host, c.user.c_str(), c.password.c_str(), c.database.c_str(),
                            static_cast<unsigned>(c.port), socket, 0))
        handle_->fail("cannot connect to the design database \"" + c.database + "\"");
    // utf8mb4: the server's "utf8" is a three-byte form that would mangle texts beyond the basic plane (emoji).
    execute("SET NAMES utf8mb4");
}

DesignDatabase::~DesignDatabase() = default;

void DesignDatabase::execute(const std::string& statement) {
    if (mysql_real_query(handle_->db, statement.data(), statement.size()) != 0) handle_->fail(statement.substr(0, 80));
    // A result set must be taken and freed before the next statement, or the library refuses that
    // one as out of sync.
    if (MYSQL_RES* result = mysql_store_result(handle_->db)) mysql_free_result(result);
}

Rows DesignDatabase::rows(const std::string& statement) {
    if (mysql_real_query(handle_->db, statement.data(), statement.size()) != 0) handle_->fail(statement);
    MYSQL_RES* result = mysql_store_result(handle_->db);
    // A statement without a result set also gives null here and ends as an error.
    if (!result) handle_->fail(statement);
    Rows out;
    const unsigned count = mysql_num_fields(result);
    const MYSQL_FIELD* fields = mysql_fetch_fields(result);
    for (unsigned i = 0; i < count; ++i)
        out.columns.push_back({.name = fields[i].name, .isNumber = bool(IS_NUM(fields[i].type))});
    while (MYSQL_ROW row = mysql_fetch_row(result)) {
        const unsigned long* lengths = mysql_fetch_lengths(result);
        auto& cells = out.rows.emplace_back();
        for (unsigned i = 0; i < count; ++i) {
            // A null pointer is SQL NULL, distinct from an empty text; the explicit length keeps
            // zero bytes inside a cell.
            if (row[i])
                cells.emplace_back(std::string(row[i], lengths[i]));
            else
                cells.emplace_back(std::nullopt);
        }
    }
    mysql_free_result(result);
    return out;
}

std::vector<std::string> DesignDatabase::tables() {
    std::vector<std::string> names;
    for (const auto& row : rows("show tables").rows)
        if (!row.empty() && row[0]) names.push_back(*row[0]);
    return names;
}

std::string DesignDatabase::quoteName(const std::string& name) {
    std::string out = "`";
    for (char ch : name) {
        if (ch == '`') out += '`';
        out += ch;
    }
    return out + "`";
}

std::string DesignDatabase::quoteText(const std::string& text) {
    // Escaping may double each byte and adds a terminator: the 4 bytes of "it's" get a buffer of
    // 9, cut afterwards to the 5 written.
    std::string out(text.size() * 2 + 1, '\0');
    out.resize(mysql_real_escape_string(handle_->db, out.data(), text.data(), text.size()));
    return "'" + out + "'";
}

}  // namespace ost::downSettings
