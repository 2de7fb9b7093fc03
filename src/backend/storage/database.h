#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <variant>

#include "engine/core/bytes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One connection to the backend's SQLite file, for one thread at a time. Each server opens its own
/// and creates its own tables. Every failure is a `DatabaseError`.
class Database {
 public:
  /// A statement's text. Only a constant converts to it, so no input can ever become part of one.
  struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
  };

  /// The values of a statement's `?` marks.
  using Arguments =
      std::initializer_list<std::variant<std::int64_t, std::string_view, engine::ByteView>>;

  /// One row of a result. NULL reads as 0 or as empty.
  class Row {
   public:
    explicit Row(sqlite3_stmt* statement) : statement(statement) {}

    std::int64_t Integer(int column) const;
    std::string Text(int column) const { return std::string(engine::AsText(Blob(column))); }
    /// Valid until the next row.
    engine::ByteView Blob(int column) const;

   private:
    sqlite3_stmt* statement;
  };

  explicit Database(const std::filesystem::path& file);

  /// Runs one statement, and gives each row of its result to `onRow`.
  void Run(Sql sql, Arguments arguments = {}, const std::function<void(const Row&)>& onRow = {});

 private:
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace backend
