// Holds a database for one running server: an exclusive advisory lock on a file beside it
// ("DB.server-lock"), taken without waiting. A second server on the same database fails to take
// it and refuses to start; the kernel drops the lock when the process ends, however it ends.
// Operator commands do not take it: they may change the database under a running server.
#pragma once

#include <memory>
#include <string>

namespace handhold::backend {

class DatabaseLock {
 public:
  // The held lock, or nullptr with `error` saying why it could not be taken.
  static std::unique_ptr<DatabaseLock> Acquire(const std::string& databasePath, std::string& error);
  ~DatabaseLock();
  DatabaseLock(const DatabaseLock&) = delete;
  DatabaseLock& operator=(const DatabaseLock&) = delete;

 private:
  explicit DatabaseLock(int fd) : fd(fd) {}
  int fd;
};

}  // namespace handhold::backend
