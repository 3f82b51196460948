// ScoreSubmission: what became of one score handed to the backend client, for the run's
// controller, the end-of-run screens and the run summary.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/protocol/base64.h"

namespace handhold {

struct ScoreSubmission {
  int id = 0;
  std::string statistic;
  int32_t value = 0;
  bool sent = false;    // the statistics update went out
  int attempts = 0;     // how many times it went out (a busy server's checkers ask again)
  bool stored = false;  // the board accepted it
  // Why the score never reached the board; empty while it is on its way or once stored.
  std::string dropped;
  // The climb's replay, sent with the score.
  std::string replay;

  bool Settled() const { return stored || !dropped.empty(); }
  nlohmann::json ToJson() const;
};

inline nlohmann::json ScoreSubmission::ToJson() const {
  nlohmann::json out = {
      {"statistic", statistic}, {"value", value}, {"sent", sent}, {"stored", stored}};
  if (!dropped.empty()) out["dropped"] = dropped;
  // The bytes, for tools and tests that check or send the climb again.
  if (!replay.empty()) out["replay"] = backend::EncodeBase64(replay);
  return out;
}

}  // namespace handhold
