/*
 * Keeps keys in an SQLite table with a full copy in memory. Opening makes the folder, sets up the
 * table and reads its rows into cache_, which answers the later reads. A change goes to cache_
 * first and to the table second, so a failed write does not lose the value for this run. Errors
 * while opening reach the caller as one exception that names the folder.
 */
#include "platform/sqlite_key_store.h"

#include <sqlite3.h>

#include <cstdlib>

#include "base/log.h"

namespace kw::platform {
namespace {

namespace fs = std::filesystem;

/// How long to wait for a second client that is writing to the same file.
constexpr int kBusyMillis = 200;

// Setting the version is a write, so a read-only file is found out at the start.
constexpr const char* kSetUp = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS keys (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
    PRAGMA user_version = 1;
)";

void Check(sqlite3* database, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(database));
    }
}

/// One SQL statement whose parameters and columns are texts.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int position, std::string_view text) {
        const char* bytes = text.empty() ? "" : text.data();  // A null pointer would bind NULL.
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must outlive
        // the last Step.
        Check(database_, sqlite3_bind_text64(statement_, position, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// Whether there is a row to read.
    bool Step() {
        const int result = sqlite3_step(statement_);
        Check(database_, result);
        return result == SQLITE_ROW;
    }

    // The view points into SQLite's own row buffer and ends with the next Step or the destructor,
    // so copy what must last longer.
    std::string_view Text(int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
    }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

SqliteKeyStore::SqliteKeyStore(const fs::path& folder) : database_(nullptr, sqlite3_close) {
    try {
        Open(folder);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), error.what()));
    }
}

fs::path SqliteKeyStore::DefaultFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules demand, and the choice falls through
    // to HOME.
    if (data && fs::path(data).is_absolute()) return fs::path(data) / "kwclient";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/kwclient";
}

void SqliteKeyStore::Open(const fs::path& folder) {
    std::error_code error;
    // create_directories is true only when it made the folder, so the permissions of an existing
    // one are left alone.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) throw std::runtime_error(error.message());

    sqlite3* database = nullptr;
    const int opened = sqlite3_open(fs::absolute(folder / "keys.sqlite").c_str(), &database);
    // sqlite3_open usually gives a handle even when it fails. Taking ownership before the check
    // gets it closed, and Check still needs it for the message.
    database_.reset(database);
    Check(database, opened);
    // Must come before the set-up, whose writes may already meet another client's lock.
    sqlite3_busy_timeout(database, kBusyMillis);
    Check(database, sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr));

    Statement rows(database, "SELECT key, value FROM keys");
    while (rows.Step()) cache_.SetString(rows.Text(0), rows.Text(1));
}

void SqliteKeyStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    Attempt("Storing a key", [&] {
        Statement write(database_.get(), "INSERT OR REPLACE INTO keys VALUES (?, ?)");
        write.Bind(1, key);
        write.Bind(2, value);
        write.Step();
    });
}

}  // namespace kw::platform
