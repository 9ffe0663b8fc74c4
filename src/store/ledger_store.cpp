#include "store/ledger_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <thread>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace calctool {
namespace {

namespace fs = std::filesystem;

// Marks the file as ours ("LDGR"), so that another program's database in
// the same place is told apart and left alone.
constexpr int kApplicationId = 0x4C444752;

// Each step takes a file of version n (its index) to version n + 1.
constexpr const char* kMigrations[] = {
    // 0 -> 1: the rows as the list shows them, and the fee rates by name.
    "CREATE TABLE trades("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " trade_date TEXT NOT NULL, trade_time TEXT NOT NULL, code TEXT NOT NULL,"
    " name TEXT NOT NULL, direction TEXT NOT NULL, price TEXT NOT NULL,"
    " quantity TEXT NOT NULL, stamp_duty TEXT NOT NULL, transfer_fee TEXT NOT NULL,"
    " commission TEXT NOT NULL, other_fees TEXT NOT NULL,"
    " checked INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE fee_rates(name TEXT PRIMARY KEY, value REAL NOT NULL);",
};
static_assert(std::size(kMigrations) == LedgerStore::kSchemaVersion);

constexpr const char* kRowColumns =
    "trade_date, trade_time, code, name, direction, price, quantity, stamp_duty, transfer_fee,"
    " commission, other_fees";

struct RateName {
  const char* name;
  double FeeRates::*member;
};
constexpr RateName kRateNames[] = {
    {"buy_stamp_duty", &FeeRates::buyStampDuty}, {"sell_stamp_duty", &FeeRates::sellStampDuty},
    {"commission", &FeeRates::commission},       {"min_commission", &FeeRates::minCommission},
    {"transfer", &FeeRates::transfer},           {"other_fees", &FeeRates::otherFees},
};

// A prepared statement that finalizes itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { code_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool Ok() const { return code_ == SQLITE_OK; }
  int Code() const { return code_; }
  sqlite3_stmt* get() const { return stmt_; }
  // SQLITE_ROW, SQLITE_DONE or an error.
  int Step() { return code_ = sqlite3_step(stmt_); }
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  void BindText(int at, const std::string& text) {
    sqlite3_bind_text(stmt_, at, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  void TextInto(int col, std::string& out) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    if (p) out.assign(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, col)));
    else out.clear();
  }
  std::string Text(int col) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, col))) : std::string();
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int code_;
};

// The first integer a query gives (a pragma's value); nullopt on failure.
std::optional<std::int64_t> QueryInt(sqlite3* db, const char* sql, int* code) {
  Statement s(db, sql);
  if (!s.Ok()) return *code = s.Code(), std::nullopt;
  const int step = s.Step();
  if (step == SQLITE_ROW) return sqlite3_column_int64(s.get(), 0);
  *code = step == SQLITE_DONE ? SQLITE_ERROR : step;
  return std::nullopt;
}

// True when the file starts with SQLite's header, or is empty (a new file).
enum class FileKind { Missing, Empty, Database, Other };
FileKind KindOfFile(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec || status.type() == fs::file_type::not_found) return FileKind::Missing;
  if (status.type() != fs::file_type::regular) return FileKind::Other;
  // Read with the system's calls: a stream would bring up the C++
  // library's locales, some 250 KB of its code, in every host that opens
  // the ledger, for sixteen bytes.
  std::array<char, 16> header{};
  size_t got = 0;  // as the stream counted: nothing when the file cannot be read
  if (const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    for (int tries = 0; tries < 16 && got < header.size(); ++tries) {
      const ssize_t n = ::read(fd, header.data() + got, header.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    ::close(fd);
  }
  if (got == 0 && fs::file_size(path, ec) == 0) return FileKind::Empty;
  if (got == 16 && std::memcmp(header.data(), "SQLite format 3", 16) == 0) return FileKind::Database;
  return FileKind::Other;
}

// Holds the folder while a process makes or opens the file, so that two
// opening at once never see each other's half-made file or race to change
// its journal mode. Other processes' changes are not held up: only opening.
class OpeningLock {
 public:
  OpeningLock(const std::string& folder, int timeoutMs) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;  // then without it
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (std::chrono::steady_clock::now() >= until) {
        timedOut_ = true;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  ~OpeningLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  OpeningLock(const OpeningLock&) = delete;
  OpeningLock& operator=(const OpeningLock&) = delete;
  bool TimedOut() const { return timedOut_; }

 private:
  int fd_ = -1;
  bool timedOut_ = false;
};

}  // namespace

LedgerStore::LedgerStore(std::string path, StoreOptions options)
    : path_(std::move(path)), options_(options) {}

LedgerStore::~LedgerStore() { Close(); }

void LedgerStore::Close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::unique_ptr<LedgerStore> LedgerStore::Open(const std::string& folder, StoreOptions options) {
  std::unique_ptr<LedgerStore> store(
      new LedgerStore((fs::path(folder) / kFileName).string(), options));
  // A file that is not ours, or that cannot be written, is not read either.
  if (!store->OpenFile(folder) && !store->readOnly_) store->Close();
  return store;
}

bool LedgerStore::Trouble(const std::string& reason) {
  if (problem_.empty()) problem_ = reason;
  return false;
}

bool LedgerStore::SqlTrouble(int code) {
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Trouble(path_ + " 正被另一个程序占用");
    case SQLITE_FULL: return Trouble("磁盘已满");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return Trouble("无法写入 " + path_);
    case SQLITE_NOTADB: return Trouble(path_ + " 不是交易记录文件");
    case SQLITE_CORRUPT: return Trouble(path_ + " 已损坏");
    case SQLITE_IOERR: return Trouble("读写 " + path_ + " 时出错");
    default: return Trouble(std::string("数据库出错（") + sqlite3_errstr(code) + "）");
  }
}

bool LedgerStore::OpenFile(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) return Trouble("无法创建文件夹 " + folder);
  const OpeningLock opening(folder, options_.busyTimeoutMs);
  if (opening.TimedOut()) return Trouble(path_ + " 正被另一个程序占用");
  const FileKind kind = KindOfFile(path_);
  if (kind == FileKind::Other) return Trouble(path_ + " 不是交易记录文件");

  int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
  if (code != SQLITE_OK) return SqlTrouble(code);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
  if (sqlite3_db_readonly(db_, "main") == 1) return Trouble("无法写入 " + path_);

  // Which file this is, read before anything is written to it.
  const auto appId = QueryInt(db_, "PRAGMA application_id", &code);
  const auto version = appId ? QueryInt(db_, "PRAGMA user_version", &code) : std::nullopt;
  const auto objects =
      version ? QueryInt(db_, "SELECT count(*) FROM sqlite_master", &code) : std::nullopt;
  if (!objects) return SqlTrouble(code);
  if (*appId != kApplicationId && (*objects > 0 || *version != 0))
    return Trouble(path_ + " 不是交易记录文件");
  if (*version > kSchemaVersion) {
    // Written by a newer version: read what can be read, change nothing.
    Close();
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
      readOnly_ = true;
    else
      Close();
    return Trouble(path_ + " 由较新的版本写入，只能读取");
  }

  char* error = nullptr;
  code = sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr,
                      &error);
  sqlite3_free(error);
  if (code != SQLITE_OK) return SqlTrouble(code);
  // A file already at this version needs no transaction: stamping it again
  // would write and sync its header on every open.
  if (*appId == kApplicationId && *version == kSchemaVersion) return true;
  return Migrate();
}

template <class Work>
bool LedgerStore::Transaction(Work work) {
  if (!Writable() || !db_) return false;
  int code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) {
    code = work();
    if (code == SQLITE_OK) code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return true;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return SqlTrouble(code);
}

bool LedgerStore::Migrate() {
  bool newer = false;
  const bool ok = Transaction([&] {
    int code = SQLITE_OK;
    // Read again inside the transaction: another process may have made the
    // tables since.
    const auto version = QueryInt(db_, "PRAGMA user_version", &code);
    if (!version) return code;
    if (*version > kSchemaVersion) {
      newer = true;
      return static_cast<int>(SQLITE_OK);
    }
    for (auto v = *version; v < kSchemaVersion; ++v) {
      code = sqlite3_exec(db_, kMigrations[v], nullptr, nullptr, nullptr);
      if (code != SQLITE_OK) return code;
    }
    const std::string stamp = "PRAGMA application_id=" + std::to_string(kApplicationId) +
                              "; PRAGMA user_version=" + std::to_string(kSchemaVersion);
    return sqlite3_exec(db_, stamp.c_str(), nullptr, nullptr, nullptr);
  });
  if (newer) return Trouble(path_ + " 由较新的版本写入，只能读取");
  return ok;
}

bool LedgerStore::Load(LedgerContents& out) {
  out = {};
  if (!db_) return false;
  const std::string sql = std::string("SELECT id, ") + kRowColumns + ", checked FROM trades ORDER BY id";
  Statement rows(db_, sql.c_str());
  if (!rows.Ok()) return SqlTrouble(rows.Code());
  // Room for every row at once: growing by doubling would move a ledger of
  // 100,000 rows' texts some seventeen times.
  int code = SQLITE_OK;
  if (const auto count = QueryInt(db_, "SELECT count(*) FROM trades", &code); count && *count > 0)
    out.trades.reserve(static_cast<size_t>(*count));
  int step;
  while ((step = rows.Step()) == SQLITE_ROW) {
    StoredTrade& t = out.trades.emplace_back();
    t.id = sqlite3_column_int64(rows.get(), 0);
    for (int col = 0; col < kLedgerColumnCount; ++col) rows.TextInto(col + 1, t.texts[col]);
    t.checked = sqlite3_column_int(rows.get(), kLedgerColumnCount + 1) != 0;
  }
  if (step != SQLITE_DONE) {
    out = {};
    return SqlTrouble(step);
  }

  Statement rates(db_, "SELECT name, value FROM fee_rates");
  if (!rates.Ok()) return SqlTrouble(rates.Code());
  while ((step = rates.Step()) == SQLITE_ROW) {
    const std::string name = rates.Text(0);
    for (const RateName& r : kRateNames)
      if (name == r.name) {
        if (!out.rates) out.rates = FeeRates{};
        (*out.rates).*r.member = sqlite3_column_double(rates.get(), 1);
      }
  }
  if (step != SQLITE_DONE) return SqlTrouble(step);
  return true;
}

bool LedgerStore::Append(std::span<StoredTrade> trades) {
  return Transaction([&] {
    const std::string sql = std::string("INSERT INTO trades(") + kRowColumns +
                            ", checked) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)";
    Statement insert(db_, sql.c_str());
    if (!insert.Ok()) return insert.Code();
    for (StoredTrade& t : trades) {
      for (int col = 0; col < kLedgerColumnCount; ++col) insert.BindText(col + 1, t.texts[col]);
      sqlite3_bind_int(insert.get(), kLedgerColumnCount + 1, t.checked ? 1 : 0);
      if (insert.Step() != SQLITE_DONE) return insert.Code();
      t.id = sqlite3_last_insert_rowid(db_);
      insert.Reset();
    }
    return static_cast<int>(SQLITE_OK);
  });
}

bool LedgerStore::SetChecked(std::span<const std::int64_t> ids, bool checked) {
  return Transaction([&] {
    Statement update(db_, "UPDATE trades SET checked=? WHERE id=?");
    if (!update.Ok()) return update.Code();
    for (std::int64_t id : ids) {
      sqlite3_bind_int(update.get(), 1, checked ? 1 : 0);
      sqlite3_bind_int64(update.get(), 2, id);
      if (update.Step() != SQLITE_DONE) return update.Code();
      update.Reset();
    }
    return static_cast<int>(SQLITE_OK);
  });
}

bool LedgerStore::Remove(std::span<const std::int64_t> ids) {
  return Transaction([&] {
    Statement remove(db_, "DELETE FROM trades WHERE id=?");
    if (!remove.Ok()) return remove.Code();
    for (std::int64_t id : ids) {
      sqlite3_bind_int64(remove.get(), 1, id);
      if (remove.Step() != SQLITE_DONE) return remove.Code();
      remove.Reset();
    }
    return static_cast<int>(SQLITE_OK);
  });
}

bool LedgerStore::SaveRates(const FeeRates& rates) {
  return Transaction([&] {
    Statement upsert(db_, "INSERT OR REPLACE INTO fee_rates(name, value) VALUES (?, ?)");
    if (!upsert.Ok()) return upsert.Code();
    for (const RateName& r : kRateNames) {
      sqlite3_bind_text(upsert.get(), 1, r.name, -1, SQLITE_STATIC);
      sqlite3_bind_double(upsert.get(), 2, rates.*r.member);
      if (upsert.Step() != SQLITE_DONE) return upsert.Code();
      upsert.Reset();
    }
    return static_cast<int>(SQLITE_OK);
  });
}

}  // namespace calctool
