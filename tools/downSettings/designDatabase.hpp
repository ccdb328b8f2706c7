#pragma once
// A connection to the design database, a MariaDB or MySQL server, through its C client library. Only what the export
// needs: the table names, and every row of a table as text cells with the columns' kinds.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ost::downSettings {

/// Where the design database is. The password is not an option of the command line (a process list shows those):
/// the command reads it from the environment.
struct Connection {
    std::string database;
    std::string host = "127.0.0.1";
    int port = 3306;
    std::string user = "root";
    std::string password;
    std::string socket;  ///< a local socket instead of host and port, when given
};

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Column {
    std::string name;
    bool isNumber = false;  ///< the server reports a numeric type (integer, decimal, floating point)
};

/// A query's result: every row, each cell its text or nothing for NULL.
struct Rows {
    std::vector<Column> columns;
    std::vector<std::vector<std::optional<std::string>>> rows;
};

class DesignDatabase {
public:
    /// Connects and switches the connection to UTF-8. Throws DatabaseError.
    explicit DesignDatabase(const Connection& connection);
    ~DesignDatabase();
    DesignDatabase(const DesignDatabase&) = delete;
    DesignDatabase& operator=(const DesignDatabase&) = delete;

    /// The tables of the database, as "show tables" lists them.
    std::vector<std::string> tables();
    /// Every row of `statement`. Throws DatabaseError.
    Rows rows(const std::string& statement);
    /// Runs a statement that gives no rows. Throws DatabaseError.
    void execute(const std::string& statement);
    /// A name as a quoted identifier: between backquotes, a backquote inside doubled.
    static std::string quoteName(const std::string& name);
    /// A text as a quoted literal for this connection's character set.
    std::string quoteText(const std::string& text);

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

}  // namespace ost::downSettings
