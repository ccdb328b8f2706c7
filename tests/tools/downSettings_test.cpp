// The export of the design database, against a real MariaDB server that the tests start on a socket of their own in
// a temporary folder (the package mariadb-server). A small design database is loaded from the design tables that
// the build ships, exported, and the result compared row by row with them; beside it, tables made for the rules of
// the export (left-out columns, JSON cells, the reshaped maps) and the folder's safety.

#include "downSettings/downSettings.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "support/temp_dir.hpp"

namespace ost::downSettings {
namespace {

namespace fs = std::filesystem;

/// A MariaDB server of the tests' own: an empty data folder, no network, no grant tables, its socket in the folder.
class MariaDbServer {
public:
    // Starts the server as a child process, then polls it until a connection opens, the child ends
    // or 30 seconds pass. A server that does not come up is recorded in problem_ instead of
    // thrown, so that SetUp can fail each test with the reason.
    MariaDbServer() {
        const fs::path program = serverProgram();
        if (program.empty()) {
            problem_ =
                "no MariaDB server program (mariadbd or mysqld): install the package mariadb-server, which "
                "packages.txt names (tools/install-packages)";
            return;
        }
        // The data folder holds no system tables, so the server could not read privileges from it;
        // --skip-grant-tables below lets it start without them.
        fs::create_directories(dir_ / "data");
        // A Unix socket path is limited to about a hundred bytes, so the name within the temporary
        // folder is kept short.
        socket_ = (dir_ / "sock").string();
        // --no-defaults has to be the first option, or the server rejects it. It keeps the
        // machine's own configuration files from changing this server.
        std::vector<std::string> args{
            program.string(), "--no-defaults", "--datadir=" + (dir_ / "data").string(), "--socket=" + socket_,
            "--pid-file=" + (dir_ / "pid").string(), "--log-error=" + (dir_ / "error.log").string(),
            "--skip-networking", "--skip-grant-tables", "--skip-log-bin", "--default-storage-engine=MyISAM",
            // The tables are MyISAM: the engine that the server needs anyway stays
            // small and grows a megabyte at a time (some 20 MB in all).
            "--innodb-buffer-pool-size=8M", "--innodb-log-file-size=4M",
            "--innodb-data-file-path=ibdata1:1M:autoextend", "--innodb-temp-data-file-path=ibtmp1:1M:autoextend",
            "--innodb-autoextend-increment=1", "--innodb-doublewrite=0"};
        if (::geteuid() == 0) args.emplace_back("--user=root");  // the server refuses to run as root otherwise
        pid_ = ::fork();
        // In the child: execv does not return when it succeeds. If it fails, _exit ends the copied
        // process at once, without running the test program's destructors or exit handlers, and
        // the parent's waitpid below notices the end.
        if (pid_ == 0) {
            // execv wants mutable pointers and a null at the end. They point into the strings of
            // args, which must not change from here on.
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            try {
                // A connection without a database is the test of readiness, since no database has
                // been created yet. It closes again at the end of the try block.
                DesignDatabase probe(connection(""));
                // Drops the error kept from earlier rounds, because an empty problem_ is what
                // tells the fixture that the server is up.
                problem_.clear();
                return;
            } catch (const DatabaseError& e) {
                // A refused connection is normal while the server starts. The last error is kept
                // for the timeout message after the loop.
                problem_ = e.what();
            }
            int status = 0;
            // With WNOHANG the call returns 0 while the child runs and its pid once it has ended.
            // It then also reaps the child, so pid_ goes back to -1: the destructor must not
            // signal a number that the system may have given to another process.
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                problem_ = "the server stopped at once; its log:\n" + log();
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        problem_ = "the server did not answer within 30 s (" + problem_ + "); its log:\n" + log();
    }
    ~MariaDbServer() {
        // Nothing to stop when no server was started or the constructor has already reaped it.
        // Otherwise the wait after SIGTERM lets the server finish with its files before dir_, a
        // member destroyed after this body, goes away.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    /// Empty once the server answers; otherwise why it does not.
    const std::string& problem() const { return problem_; }
    // An empty name connects without choosing a database, as the probe and createDatabase need.
    Connection connection(const std::string& database) const { return {.database = database, .socket = socket_}; }
    /// A fresh database, named `name`, on this server.
    void createDatabase(const std::string& name) const {
        DesignDatabase db(connection(""));
        db.execute("DROP DATABASE IF EXISTS " + DesignDatabase::quoteName(name));
        db.execute("CREATE DATABASE " + DesignDatabase::quoteName(name) + " CHARACTER SET utf8mb4");
    }

private:
    // The first path that exists and may be executed wins; an empty path means that none does.
    static fs::path serverProgram() {
        for (const char* p : {"/usr/sbin/mariadbd", "/usr/sbin/mysqld", "/usr/bin/mariadbd"})
            if (::access(p, X_OK) == 0) return p;
        return {};
    }
    // A log that was not written yet reads as empty text.
    std::string log() const {
        std::ifstream in(dir_ / "error.log");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    ost::test::TempDir dir_;
    std::string socket_;
    // The running child, or -1 when there is none to stop.
    pid_t pid_ = -1;
    std::string problem_;
};

// Text that does not parse gives null, so a comparison with the expected table fails on the kind
// instead of throwing here.
json::value readJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    auto v = parseJson(text);
    return v ? *v : json::value(nullptr);
}

/// Equal as the game reads them: numbers by value (1 and 1.0 alike), the rest exactly.
bool same(const json::value& a, const json::value& b) {
    // This comes before the comparison of kinds, because a JSON parser stores 1 and 1.0 as
    // different kinds.
    if (a.is_number() && b.is_number()) return a.to_number<double>() == b.to_number<double>();
    if (a.kind() != b.kind()) return false;
    if (const auto* x = a.if_array()) {
        const auto& y = b.get_array();
        if (x->size() != y.size()) return false;
        for (std::size_t i = 0; i < x->size(); ++i)
            if (!same((*x)[i], y[i])) return false;
        return true;
    }
    if (const auto* x = a.if_object()) {
        const auto& y = b.get_object();
        // Equal sizes, together with finding every key of a in b, prove that b has no extra key.
        // The order of the keys does not count.
        if (x->size() != y.size()) return false;
        for (const auto& [k, v] : *x) {
            const auto* w = y.if_contains(k);
            if (!w || !same(v, *w)) return false;
        }
        return true;
    }
    return a == b;
}

// One server serves the whole suite, since starting it is slow; each test gets a database and a
// project folder of its own, so no test sees another's tables or files.
class DownSettingsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { server_ = std::make_unique<MariaDbServer>(); }
    static void TearDownTestSuite() { server_.reset(); }
    void SetUp() override {
        // Never skipped: a machine without the server fails here, and says which package it lacks.
        ASSERT_TRUE(server_->problem().empty()) << server_->problem();
        // The test's name becomes the database's name, so it must stay within MariaDB's limit of
        // 64 characters for a name.
        database_ = testing::UnitTest::GetInstance()->current_test_info()->name();
        // The database has to exist before the connection on the next line can select it.
        server_->createDatabase(database_);
        db_ = std::make_unique<DesignDatabase>(server_->connection(database_));
        // The export refuses a folder that does not exist, so it is made beforehand.
        fs::create_directories(tables());
    }
    // The export accepts a folder by its place, tables within data, which the test of refused
    // folders below relies on.
    fs::path tables() const { return project_ / "data" / "tables"; }
    void sql(const std::string& statement) { db_->execute(statement); }
    void write(const fs::path& file, const std::string& text) {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }

    static std::unique_ptr<MariaDbServer> server_;
    std::string database_;
    std::unique_ptr<DesignDatabase> db_;
    ost::test::TempDir project_;
};

std::unique_ptr<MariaDbServer> DownSettingsTest::server_;

/// The column type that holds every value of a shipped table's column as the design database would.
std::string columnType(const json::array& rows, const std::string& column) {
    // Both flags start true and a cell can only clear them: 1 and 2 give BIGINT, 1 and 2.5 give
    // DOUBLE, 1 and "x" give TEXT. Rows without the field have no say.
    bool whole = true, number = true;
    for (const auto& row : rows) {
        const auto* v = row.as_object().if_contains(column);
        if (!v) continue;
        whole = whole && (v->is_int64() || v->is_uint64());
        number = number && v->is_number();
    }
    return whole ? "BIGINT" : number ? "DOUBLE" : "TEXT";
}

/// Loads a shipped table of rows into the design database: a column a field, JSON values as their text.
void loadRows(DesignDatabase& db, const std::string& table, const json::array& rows) {
    // Rows may lack fields, so the columns are the union over the rows, in the order in which they
    // first appear.
    std::vector<std::string> columns;
    for (const auto& row : rows)
        for (const auto& [k, v] : row.as_object())
            if (std::find(columns.begin(), columns.end(), std::string(k)) == columns.end()) columns.emplace_back(k);
    std::string create = "CREATE TABLE " + DesignDatabase::quoteName(table) + " (";
    for (std::size_t i = 0; i < columns.size(); ++i)
        create += (i ? ", " : "") + DesignDatabase::quoteName(columns[i]) + " " + columnType(rows, columns[i]);
    db.execute(create + ")");
    if (rows.empty()) return;
    std::string insert = "INSERT INTO " + DesignDatabase::quoteName(table) + " VALUES ";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        insert += r ? ", (" : "(";
        // A missing field becomes NULL, which the export leaves out of the row again. Numbers are
        // sent as quoted text too, and the server converts them to the column's type: 5 goes in as
        // '5' and is stored as a number. Strings go in without their JSON quotes.
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const auto* v = rows[r].as_object().if_contains(columns[i]);
            insert += i ? ", " : "";
            if (!v)
                insert += "NULL";
            else if (v->is_string())
                insert += db.quoteText(std::string(v->get_string()));
            else
                insert += db.quoteText(dumpJson(*v));
        }
        insert += ")";
    }
    db.execute(insert);
}

/// The environment table as the design database holds it: a row a key, with the kind of its value.
void loadEnvironment(DesignDatabase& db, const std::string& table, const json::object& map) {
    db.execute("CREATE TABLE " + DesignDatabase::quoteName(table) +
               " (Id INT, EnvKey VARCHAR(128), EnvValue TEXT, ValueType VARCHAR(16), LangVer INT)");
    std::string insert = "INSERT INTO " + DesignDatabase::quoteName(table) + " VALUES ";
    int id = 0;
    for (const auto& [k, v] : map) {
        // id is still 0 at the first entry, so no comma precedes it; the increment on the next
        // line then gives the ids 1, 2, 3 and so on.
        insert += id ? ", (" : "(";
        insert += std::to_string(++id) + ", " + db.quoteText(std::string(k)) + ", " +
                  db.quoteText(v.is_string() ? std::string(v.get_string()) : dumpJson(v)) + ", " +
                  db.quoteText(v.is_number()   ? "int"
                               : v.is_string() ? "string"
                                               : "json") +
                  ", 3)";
    }
    db.execute(insert);
}

/// Whether a shipped table is one that the design database can hold: a list of rows, or the environment map, with
/// no true or false in it (the export never writes those).
bool fromTheDatabase(const json::value& table) {
    // A std::function, because the lambda calls itself and needs a name to capture. A null is
    // refused like a boolean: the export drops empty cells, so a null field could not come back.
    std::function<bool(const json::value&)> plain = [&](const json::value& v) {
        if (v.is_bool() || v.is_null()) return false;
        if (const auto* a = v.if_array()) return std::all_of(a->begin(), a->end(), plain);
        if (const auto* o = v.if_object())
            return std::all_of(o->begin(), o->end(), [&](const auto& e) { return plain(e.value()); });
        return true;
    };
    // A table that is an object gives false here; the caller picks out the environment map by its
    // name before it asks.
    const auto* rows = table.if_array();
    return rows && std::all_of(rows->begin(), rows->end(), [](const json::value& r) { return r.is_object(); }) &&
           plain(table);
}

TEST_F(DownSettingsTest, TheShippedTablesComeBackRowByRowFromTheDesignDatabase) {
    const fs::path shipped = fs::path(OST_BUILD_DIR) / "resources" / "tables";
    ASSERT_TRUE(fs::is_directory(shipped)) << shipped;
    std::vector<std::string> loaded;
    for (const auto& entry : fs::directory_iterator(shipped)) {
        const std::string name = entry.path().stem().string();
        // Names that start with a small letter are not the design database's tables, such as the
        // scene configurations written by hand.
        if (!std::isupper(static_cast<unsigned char>(name[0])) || excludedTables().contains(name)) continue;
        const json::value table = readJson(entry.path());
        // Has to be tested first: this table is a map, which fromTheDatabase turns down.
        if (name == "ConfigEnvSet") {
            loadEnvironment(*db_, name, table.as_object());
        } else if (fromTheDatabase(table)) {
            loadRows(*db_, name, table.as_array());
        } else {
            // Tables that the database cannot hold stay out of loaded, so the counts and
            // comparisons below cover just what was put in.
            continue;
        }
        loaded.push_back(name);
    }
    // Without this floor, an empty or misread folder would let the test pass with nothing
    // compared.
    ASSERT_GE(loaded.size(), 50u) << "most shipped tables are the design database's";

    // The clock covers the export alone, not the loading above.
    const auto started = std::chrono::steady_clock::now();
    const ExportReport report = getTables(*db_, tables());
    const auto took = std::chrono::steady_clock::now() - started;
    // The message is evaluated only when the check fails, so front() is not called on the empty
    // list of a good export.
    EXPECT_TRUE(report.ok()) << report.errors.front();
    EXPECT_EQ(report.written.size(), loaded.size());
    EXPECT_LT(took, std::chrono::seconds(10));

    for (const std::string& name : loaded) {
        SCOPED_TRACE(name);
        const json::value want = readJson(shipped / (name + ".json")), got = readJson(tables() / (name + ".json"));
        // A missing or unreadable export reads as null or fails to match here, before as_array and
        // as_object are used on it.
        ASSERT_EQ(got.kind(), want.kind());
        if (const auto* rows = want.if_array()) {
            ASSERT_EQ(got.as_array().size(), rows->size());
            for (std::size_t i = 0; i < rows->size(); ++i)
                EXPECT_TRUE(same(got.as_array()[i], (*rows)[i]))
                    << "row " << i + 1 << "\n  exported " << dumpJson(got.as_array()[i]) << "\n  shipped  "
                    << dumpJson((*rows)[i]);
        } else {
            // Walking the shipped keys finds lost or changed entries; the size check after the
            // loop finds added ones.
            for (const auto& [key, value] : want.as_object()) {
                const auto* exported = got.as_object().if_contains(key);
                EXPECT_TRUE(exported && same(*exported, value)) << key;
            }
            EXPECT_EQ(got.as_object().size(), want.as_object().size());
        }
    }
}

TEST_F(DownSettingsTest, CellsBecomeNumbersTextsOrDecodedJsonAndLangVerIsLeftOut) {
    sql("CREATE TABLE TcSample (Id INT, Rate DECIMAL(5,2), Weight DOUBLE, Name VARCHAR(40), Award TEXT, "
        "LangVer INT, Note TEXT)");
    // Row 2 has the one cell in a full pair of brackets that does not decode, '[not json]', hence
    // the single note. '[1, 2' and '1, 2]' have one bracket each and stay text without a note.
    sql("INSERT INTO TcSample VALUES "
        "(1, 1.50, 0.25, 'first', '[[2, 0, 50], [3, 1, 5]]', 7, NULL), "
        "(2, 2.00, 3, '[not json]', '{\"a\": 1, \"b\": [true, 4], \"c\": false}', 7, '[1, 2'), "
        "(3, 0, -1.5, '{}', '[]', 7, '1, 2]')");
    const ExportReport report = getTables(*db_, tables());
    ASSERT_TRUE(report.ok());
    EXPECT_EQ(report.notes.size(), 1u) << "the text in brackets that does not decode is told";
    const json::value got = readJson(tables() / "TcSample.json");
    // The decoding goes by the content, not the column: '{}' in the VARCHAR Name becomes an
    // object. Booleans inside a cell are dropped, so [true, 4] becomes [4] and "c" vanishes; the
    // NULL Note of row 1 leaves no key.
    const json::value want = *parseJson(R"([
        {"Id": 1, "Rate": 1.5, "Weight": 0.25, "Name": "first", "Award": [[2, 0, 50], [3, 1, 5]]},
        {"Id": 2, "Rate": 2, "Weight": 3, "Name": "[not json]", "Award": {"a": 1, "b": [4]}, "Note": "[1, 2"},
        {"Id": 3, "Rate": 0, "Weight": -1.5, "Name": {}, "Award": [], "Note": "1, 2]"}])");
    EXPECT_TRUE(same(got, want)) << dumpJson(got);
    std::ifstream in(tables() / "TcSample.json");
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    // One line for the opening bracket, three for the rows and one for the closing bracket make
    // five.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5) << "a row on a line:\n" << text;
}

TEST_F(DownSettingsTest, TheReshapedTablesAreMapsThatKeepTheirKeys) {
    sql("CREATE TABLE TcMinister (Id INT, Name VARCHAR(20), Attr TEXT)");
    // Inserted as 10, 2, 1, so that neither the order of insertion nor the order as text (1, 10,
    // 2) passes for the numeric order expected below.
    sql("INSERT INTO TcMinister VALUES (10, 'Wei', '[1, 2]'), (2, 'Li', '[3]'), (1, 'Zhao', '[]')");
    sql("CREATE TABLE TcDinnerRefactorConfig (EnvKey VARCHAR(40), EnvValue TEXT, ValueType VARCHAR(10))");
    // 'Menu' is marked a string but holds JSON, and comes back decoded; 'Code' looks like a number
    // but is marked text, and must keep its zeros.
    sql("INSERT INTO TcDinnerRefactorConfig VALUES ('Seats', '12', 'int'), ('Menu', '[1, 2]', 'string'), "
        "('Open', '12:00', 'string'), ('Code', '007', 'text')");
    // KEY is a reserved word in SQL, hence the backticks.
    sql("CREATE TABLE ClientEn (Id INT, `Key` VARCHAR(40), Value TEXT, LangVer INT)");
    sql("INSERT INTO ClientEn VALUES (1, 'Hello', 'Hello, lord', 1), (2, 'Bye', 'Farewell', 1)");
    sql("CREATE TABLE TcSysGuid (Id INT)");  // never exported
    ASSERT_TRUE(getTables(*db_, tables()).ok());

    const json::value ministers = readJson(tables() / "TcMinister.json");
    ASSERT_TRUE(ministers.is_object()) << "a map from Id to row, not a list that loses the ids";
    std::vector<std::string> keys;
    for (const auto& [k, v] : ministers.as_object()) keys.emplace_back(k);
    // The order is checked on its own, because same() ignores the order of keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"1", "2", "10"})) << "number keys in numeric order";
    EXPECT_TRUE(same(ministers.as_object().at("10"), *parseJson(R"({"Id": 10, "Name": "Wei", "Attr": [1, 2]})")));

    EXPECT_TRUE(same(readJson(tables() / "TcDinnerRefactorConfig.json"),
                     *parseJson(R"({"Seats": 12, "Menu": [1, 2], "Open": "12:00", "Code": "007"})")));
    EXPECT_TRUE(
        same(readJson(tables() / "ClientEn.json"), *parseJson(R"({"Hello": "Hello, lord", "Bye": "Farewell"})")));
    EXPECT_FALSE(fs::exists(tables() / "TcSysGuid.json"));
}

TEST_F(DownSettingsTest, StaleTablesAreDeletedOnlyAfterAnExportWithoutErrors) {
    sql("CREATE TABLE TcKept (Id INT)");
    sql("INSERT INTO TcKept VALUES (1)");
    write(tables() / "TcGone.json", "[\n{\"Id\": 1}\n]\n");
    write(tables() / "roleCfg.json", "{}\n");  // a scene configuration, written by hand
    write(tables() / "notes.txt", "kept\n");
    write(tables() / "TcCrusadeEnemyCfg.json", "[]\n");  // a table that is never exported

    // A table that cannot be written (its file's place is taken by a folder): nothing is deleted.
    sql("CREATE TABLE TcBroken (Id INT)");
    // Opening a file for writing fails where a folder has that name, which gives the export one
    // error among otherwise good tables.
    fs::create_directories(tables() / "TcBroken.json");
    ExportReport report = getTables(*db_, tables());
    EXPECT_FALSE(report.ok());
    EXPECT_TRUE(report.deleted.empty());
    EXPECT_TRUE(fs::exists(tables() / "TcGone.json")) << "an export with an error deletes nothing";
    EXPECT_TRUE(fs::exists(tables() / "TcKept.json")) << "the other tables are still written";

    // fs::remove takes away a folder only when it is empty. With the obstacle gone and nothing
    // else changed, the second export shows that the error alone held the deletion back.
    fs::remove(tables() / "TcBroken.json");
    report = getTables(*db_, tables());
    EXPECT_TRUE(report.ok());
    // The exact list also proves that the current tables, TcBroken now among them, were not
    // deleted.
    EXPECT_EQ(report.deleted, std::vector<std::string>{"TcGone.json"});
    EXPECT_FALSE(fs::exists(tables() / "TcGone.json"));
    EXPECT_TRUE(fs::exists(tables() / "roleCfg.json"));
    EXPECT_TRUE(fs::exists(tables() / "notes.txt"));
    EXPECT_TRUE(fs::exists(tables() / "TcCrusadeEnemyCfg.json"));
}

TEST_F(DownSettingsTest, AFolderThatIsNotTheTablesFolderIsRefusedAndLeftAlone) {
    sql("CREATE TABLE TcKept (Id INT)");
    // Each folder misses part of the rule: the project itself, an unrelated name, data without
    // tables, and tables that is not within data.
    for (const fs::path& folder : {project_.path(), project_ / "tools", project_ / "data", project_ / "tables"}) {
        SCOPED_TRACE(folder.string());
        fs::create_directories(folder);
        write(folder / "Precious.json", "[]\n");
        EXPECT_THROW(getTables(*db_, folder), ExportRefused);
        EXPECT_TRUE(fs::exists(folder / "Precious.json"));
        // The refusal has to come before any writing, not just before the deleting of old files.
        EXPECT_FALSE(fs::exists(folder / "TcKept.json"));
    }
    // Here the path ends as it should, but the folder does not exist.
    EXPECT_THROW(getTables(*db_, project_ / "missing" / "data" / "tables"), ExportRefused);
}

TEST_F(DownSettingsTest, ATableWhoseNameIsNotPlainIsNotWrittenAnywhere) {
    // A doubled backtick inside a quoted name stands for one, so this table is called Tc`Odd.
    sql("CREATE TABLE `Tc``Odd` (Id INT)");
    sql("CREATE TABLE `Tc..Up` (Id INT)");
    sql("CREATE TABLE TcFine (Id INT)");
    const ExportReport report = getTables(*db_, tables());
    // One error for each odd name, and the export still goes on to TcFine.
    EXPECT_EQ(report.errors.size(), 2u);
    EXPECT_EQ(report.written, std::vector<std::string>{"TcFine"});
    // The iterator does not descend, so it counts the project folder's direct entries. The one
    // expected is data, made by SetUp.
    EXPECT_EQ(std::distance(fs::directory_iterator(project_.path()), fs::directory_iterator()), 1)
        << "nothing written beside the tables' folder";
}

}  // namespace
}  // namespace ost::downSettings
