/*
 * Applies one operator change to the database inside a single transaction: the command's kind
 * selects the write, which is then committed, or rolled back when no player matched.
 */
#include "backend/server/operator_command.h"

#include <cstdio>

#include <fmt/format.h>

#include "backend/storage/storage.h"

namespace handhold::backend {

int RunOperatorCommand(const ServerCommand& command) {
  try {
    Storage storage(command.service.databasePath, command.service.busyTimeoutMillis);
    storage.Begin();
    // Stays true for the commands that switch requests on or off, since they look up no player.
    bool found = true;
    switch (command.kind) {
      case ServerCommand::Kind::Ban:
        found = storage.SetAccountStatus(command.playerId, AccountStatus::Banned).has_value();
        break;
      case ServerCommand::Kind::Unban:
        found = storage.SetAccountStatus(command.playerId, AccountStatus::Active).has_value();
        break;
      case ServerCommand::Kind::Delete:
        found = storage.SetAccountStatus(command.playerId, AccountStatus::Deleted).has_value();
        break;
      case ServerCommand::Kind::DisableRequests:
      case ServerCommand::Kind::EnableRequests:
        storage.SetSetting(kRequestsDisabledSetting,
                           command.kind == ServerCommand::Kind::DisableRequests ? 1 : 0);
        break;
      // A kind with no change to make here ends with code 1 and no message.
      default:
        storage.Rollback();
        return 1;
    }
    if (!found) {
      storage.Rollback();
      std::fprintf(stderr, "handhold-backend: no player has id %s\n", command.playerId.c_str());
      return 1;
    }
    // The commit comes before the message, so a StorageError thrown by it prints the error instead
    // of "done".
    storage.Commit();
    std::puts("done");
    return 0;
  } catch (const StorageError& error) {
    std::fprintf(stderr, "handhold-backend: %s\n", error.what());
    return 1;
  }
}

}  // namespace handhold::backend
