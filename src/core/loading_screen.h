// LoadingScreen: the cover that closes over the screen while a scene loads and opens again after.
// It plays two animations, "anim_LoadScreenIn" (closing) and "anim_LoadScreenOut" (opening), on
// real time so a paused game cannot hold the cover shut; the end of the first raises loadedIn,
// the end of the second raises loadedOut and hides the cover. What the cover looks like is drawn
// by whatever shows CoverAmount().
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace handhold {

class LoadingScreen : public engine::Component {
 public:
  static constexpr const char* kLoadInAnimation = "anim_LoadScreenIn";
  static constexpr const char* kLoadOutAnimation = "anim_LoadScreenOut";

  // The cover has fully closed over the screen.
  engine::Event<> loadedIn;
  // The cover has fully opened again.
  engine::Event<> loadedOut;
  // Authored lengths of the two animations, in real seconds.
  float loadInSeconds = 0.4f;
  float loadOutSeconds = 0.4f;

  // Shows the cover and closes it. While it is already closing it carries on.
  void LoadIn();
  // Opens the cover.
  void LoadOut();
  // Ends of the two animations.
  void OnLoadedIn();
  void OnLoadedOut();

  // The animation playing, or empty.
  const std::string& PlayingAnimation() const { return playing; }
  // How far the cover is closed: 0 open (or hidden), 1 fully over the screen.
  float CoverAmount() const;

 protected:
  void Update() override;

 private:
  void Play(const char* animation);
  float Progress() const;

  std::string playing;
  double startedAt = 0;
  bool closed = false;
};

}  // namespace handhold
