// SceneLoad: the handle a scene load request returns. The load happens at the start of a later
// tick; Done() turns true once the new scene's objects exist.
#pragma once

#include <memory>
#include <string>

namespace engine {

class SceneLoad {
 public:
  SceneLoad() = default;

  bool Valid() const { return state_ != nullptr; }
  bool Done() const { return state_ && state_->done; }
  // The name was not registered; Done() is true at once.
  bool Failed() const { return state_ && state_->failed; }
  const std::string& SceneName() const {
    static const std::string none;
    return state_ ? state_->name : none;
  }

 private:
  friend class Engine;
  struct State {
    std::string name;
    bool done = false;
    bool failed = false;
  };
  explicit SceneLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

}  // namespace engine
