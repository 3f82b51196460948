// NextRunKey: until the end-of-run screens exist, a key starts the next run once the game-over
// delay is over, doing what those screens' retry does: unpause and start a new run in the same
// scene.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/key.h"

namespace handhold {

class GameManager;

class NextRunKey : public engine::Component {
 public:
  static constexpr engine::Key kKey = engine::Key::R;

  engine::Ref<GameManager> gameManager;
  // The last run is over and its delay has run out.
  bool nextRunOffered = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  void GameOverDelayFinished(bool fixedHeightGameComplete);
};

}  // namespace handhold
