/*
 * Takes the lock by opening a file beside the database and calling flock on it, and keeps the
 * descriptor open for as long as the lock object lives.
 */
#include "backend/server/database_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace handhold::backend {

std::unique_ptr<DatabaseLock> DatabaseLock::Acquire(const std::string& databasePath,
                                                    std::string& error) {
  const std::string lockPath = databasePath + ".server-lock";
  // Close-on-exec keeps a program started by the server from inheriting the descriptor and holding
  // the lock after it.
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = fmt::format("cannot create the lock file {}: {}", lockPath, std::strerror(errno));
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // The message is built before close, which may change errno.
    error = errno == EWOULDBLOCK
                ? fmt::format("the database {} is in use by another handhold-backend (it holds {})",
                              databasePath, lockPath)
                : fmt::format("cannot lock {}: {}", lockPath, std::strerror(errno));
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<DatabaseLock>(new DatabaseLock(fd));
}

DatabaseLock::~DatabaseLock() {
  ::close(fd);
}

}  // namespace handhold::backend
