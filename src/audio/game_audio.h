// The audio components in one call each: the music player with its looping source on the Music
// group and its five tracks, and the sound-effect manager with its source on the Effects group and
// the interface sounds. Each adds to an object the caller chooses (a scene root, or the root that
// survives scene changes).
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {
class SceneObject;
}

namespace handhold {

class MusicPlayer;
class SoundEffectManager;

struct MusicTracks {
  std::shared_ptr<engine::AudioClip> title;
  std::shared_ptr<engine::AudioClip> tute;
  std::shared_ptr<engine::AudioClip> gameOver;
  std::shared_ptr<engine::AudioClip> regularClimb;
  std::shared_ptr<engine::AudioClip> dramaticClimb;
};

struct InterfaceSounds {
  std::shared_ptr<engine::AudioClip> buttonClick;
  std::shared_ptr<engine::AudioClip> upgradeSound;
  std::shared_ptr<engine::AudioClip> confirmSound;
  std::shared_ptr<engine::AudioClip> purchaseSound;
  std::shared_ptr<engine::AudioClip> failSound;
  std::shared_ptr<engine::AudioClip> popupMessageSound;
};

MusicPlayer& AddMusicPlayer(engine::SceneObject& object, const MusicTracks& tracks);
SoundEffectManager& AddSoundEffectManager(engine::SceneObject& object,
                                          const InterfaceSounds& sounds);

}  // namespace handhold
