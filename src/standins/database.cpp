#include "standins/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>

#include "platform/storage/files.h"

namespace quarvel {
namespace {

// SQLite takes a null pointer for NULL, so an empty value still needs an address.
struct Binder {
  int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
  int operator()(std::string_view text) const {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
  }
  int operator()(ByteView bytes) const {
    if (bytes.empty()) return sqlite3_bind_zeroblob(statement, index, 0);
    return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
  }

  sqlite3_stmt* statement;
  int index;
};

Database::Row readRow(sqlite3_stmt* statement) {
  Database::Row row(sqlite3_column_count(statement));
  for (int column = 0; column < std::ssize(row); ++column) {
    if (const void* bytes = sqlite3_column_blob(statement, column)) {
      row[column].assign(static_cast<const char*>(bytes), sqlite3_column_bytes(statement, column));
    }
  }
  return row;
}

// SQLite opens these beside the database by itself, and would wait on a pipe among them as on the database: for its
// open of the journal, when the last run ended in mid-transaction, for ever.
constexpr const char* kSideFiles[] = {"-journal", "-wal", "-shm"};

void require(bool succeeded, sqlite3* connection, const std::filesystem::path& file) {
  if (!succeeded) throw std::runtime_error(fmt::format("{}: {}", file.string(), sqlite3_errmsg(connection)));
}

}  // namespace

Database::Database(std::filesystem::path file, std::string schema)
    : file_(std::move(file)), schema_(std::move(schema)) {}

sqlite3* Database::connection() {
  if (connection_) return connection_.get();
  platform::refuseOddFile(file_);  // SQLite would wait on a pipe for ever.
  for (const char* suffix : kSideFiles) platform::refuseOddFile(file_.string() + suffix);
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(file_.c_str(), &opened);
  const std::shared_ptr<sqlite3> owner(opened, sqlite3_close);
  require(status == SQLITE_OK, opened, file_);
  const std::string script = "BEGIN;" + schema_ + "COMMIT;";
  require(sqlite3_exec(opened, script.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, opened, file_);
  connection_ = owner;
  return opened;
}

std::vector<Database::Row> Database::run(const char* statement, std::initializer_list<Parameter> parameters) {
  sqlite3* const database = connection();
  sqlite3_stmt* prepared = nullptr;
  require(sqlite3_prepare_v2(database, statement, -1, &prepared, nullptr) == SQLITE_OK, database, file_);
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(prepared, sqlite3_finalize);

  int index = 0;
  for (const Parameter& parameter : parameters) {
    require(std::visit(Binder{prepared, ++index}, parameter) == SQLITE_OK, database, file_);
  }
  std::vector<Row> rows;
  int status = sqlite3_step(prepared);
  for (; status == SQLITE_ROW; status = sqlite3_step(prepared)) rows.push_back(readRow(prepared));
  require(status == SQLITE_DONE, database, file_);
  return rows;
}

}  // namespace quarvel
