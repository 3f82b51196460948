// Copies the WAL back into the database on a thread and connection of its own whenever it is
// asked (the writer asks after a commit that leaves the WAL past a threshold), so commits never
// wait for it and the WAL is reused from its start instead of growing to its bound, where the
// writer would have to empty it itself.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace handhold::backend {

class Storage;

class WalCheckpointer {
 public:
  WalCheckpointer(const std::string& databasePath, int busyTimeoutMillis);
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Asks for a checkpoint soon; cheap, from any thread. Asks made while one runs give one more.
  void Request();
  // Ends the thread after the checkpoint in progress.
  void Stop();

 private:
  void Loop();

  std::unique_ptr<Storage> storage;  // this thread only
  std::mutex mutex;
  std::condition_variable wake;
  bool requested = false;
  bool stopping = false;
  std::thread thread;
};

}  // namespace handhold::backend
