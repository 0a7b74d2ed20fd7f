#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/data/bytes.h"

struct sqlite3;

namespace quarvel {

// One SQLite file of a local service. It is opened at the first statement, so that a damaged file or a full disk fails
// that service's requests and not the start of the game. Every failure throws std::runtime_error.
class Database {
 public:
  using Parameter = std::variant<std::int64_t, std::string_view, ByteView>;
  using Row = std::vector<std::string>;  // Each column as text, or a blob's bytes.

  // `schema` runs at every opening.
  Database(std::filesystem::path file, std::string schema);

  // Runs one statement, as one transaction, with a parameter bound to each "?".
  std::vector<Row> run(const char* statement, std::initializer_list<Parameter> parameters = {});

 private:
  sqlite3* connection();

  std::filesystem::path file_;
  std::string schema_;
  std::shared_ptr<sqlite3> connection_;
};

}  // namespace quarvel
