/*
 * Wraps one SQLite connection: the constructor opens and configures it, and `Run` takes a
 * statement through preparing, binding, stepping and finalizing in a single call. Nothing prepared
 * is kept between calls.
 */
#include "backend/storage/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace backend {
namespace {

constexpr int kBusyWaitMilliseconds = 5000;

/// To SQLite a null pointer means NULL, which an empty view may well hold.
const char* StartOf(std::string_view text) { return text.empty() ? "" : text.data(); }

// Has one overload for each type an argument can hold. `SQLITE_STATIC` means SQLite does not copy
// the bytes, so they must outlive the statement, which `Run` finalizes before it returns.
struct Binder {
  int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
  int operator()(std::string_view text) const {
    return sqlite3_bind_text64(statement, index, StartOf(text), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
  }
  int operator()(engine::ByteView bytes) const {
    return sqlite3_bind_blob64(statement, index, StartOf(engine::AsText(bytes)), bytes.size(),
                               SQLITE_STATIC);
  }

  sqlite3_stmt* statement;
  int index;
};

}  // namespace

std::int64_t Database::Row::Integer(int column) const {
  return sqlite3_column_int64(statement, column);
}

engine::ByteView Database::Row::Blob(int column) const {
  const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
  // The pointer is fetched before the size, because fetching it may convert the value and change
  // its length.
  return {bytes, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // Owned before the result is checked, as a failed open can still hand back a connection that
  // must be closed.
  connection.reset(opened);
  if (result != SQLITE_OK) {
    throw DatabaseError(
        fmt::format("Could not open {}: {}", file.string(), sqlite3_errstr(result)));
  }
  sqlite3_busy_timeout(opened, kBusyWaitMilliseconds);
  // A write then survives the death of the process without waiting for the disk.
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
}

void Database::Run(Sql sql, Arguments arguments, const std::function<void(const Row&)>& onRow) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection.get(), sql.text, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  int index = 0;
  // SQLite counts parameters from 1, hence the increment before use.
  for (const auto& argument : arguments) Check(std::visit(Binder{statement, ++index}, argument));

  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    if (onRow) onRow(Row(statement));
  }
  // `SQLITE_DONE` differs from `SQLITE_OK`, so `Check` would take a normal end for a failure.
  if (result != SQLITE_DONE) Check(result);
}

void Database::Check(int result) const {
  if (result == SQLITE_OK) return;
  throw DatabaseError(fmt::format("Database failure: {}", sqlite3_errmsg(connection.get())));
}

}  // namespace backend
