// A write endpoint's work, split at its commit: what runs inside the transaction, what changes in
// memory after it, and how the answer is made once the commit is known. The service can then wait
// for the commit (the embedded backend, tools) or answer from the writer thread (the HTTP server,
// which holds no thread per write in flight). A write refused before any commit is settled at once.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "backend/protocol/result.h"
#include "backend/service/commit_queue.h"

namespace handhold::backend {

template <typename Answer>
struct PlannedWrite {
  PlannedWrite(BackendFailure refusal) : settled(std::move(refusal)) {}  // NOLINT: a refusal
  PlannedWrite(CommitQueue::Prepare prepare, CommitQueue::Apply apply,
               std::function<Answer()> answer)
      : prepare(std::move(prepare)), apply(std::move(apply)), answer(std::move(answer)) {}

  std::optional<Result<Answer>> settled;
  CommitQueue::Prepare prepare;
  CommitQueue::Apply apply;
  std::function<Answer()> answer;  // after a successful commit
};

}  // namespace handhold::backend
