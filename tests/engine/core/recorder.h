// Recorder: a component that writes each hook it receives as "name:Hook" into a shared journal,
// so tests can compare the exact order of calls.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace engine::test {

using Journal = std::vector<std::string>;

class Recorder : public Component {
 public:
  Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

  Journal& journal_;
  std::string name_;

 protected:
  void Note(const char* hook) { journal_.push_back(name_ + ":" + hook); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnAppPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
};

}  // namespace engine::test
