/*
 * Assembles the two audio objects, adding an AudioSource beside the component that drives it. Both
 * functions follow one pattern: inside Build they add the source, add the component and fill in
 * its clips, then return a reference to it.
 */
#include "audio/game_audio.h"

#include "audio/music_player.h"
#include "audio/sound_effect_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace handhold {

MusicPlayer& AddMusicPlayer(engine::SceneObject& object, const MusicTracks& tracks) {
  MusicPlayer* player = nullptr;
  // The player's Awake looks for the AudioSource on its own object, so the source has to be there
  // before the player wakes; Build holds the waking back until then.
  object.GetEngine().Build([&] {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetOutputGroup("Music");
    source.SetLoop(true);
    player = &object.AddComponent<MusicPlayer>();
    player->title = tracks.title;
    player->tute = tracks.tute;
    player->gameOver = tracks.gameOver;
    player->regularClimb = tracks.regularClimb;
    player->dramaticClimb = tracks.dramaticClimb;
  });
  // The pointer was set inside the callback, so this relies on Build running it before returning.
  return *player;
}

SoundEffectManager& AddSoundEffectManager(engine::SceneObject& object,
                                          const InterfaceSounds& sounds) {
  SoundEffectManager* manager = nullptr;
  // Held back so the manager wakes with its clips and source in place.
  object.GetEngine().Build([&] {
    object.AddComponent<engine::AudioSource>().SetOutputGroup("Effects");
    manager = &object.AddComponent<SoundEffectManager>();
    manager->_buttonClick = sounds.buttonClick;
    manager->_upgradeSound = sounds.upgradeSound;
    manager->_confirmSound = sounds.confirmSound;
    manager->_purchaseSound = sounds.purchaseSound;
    manager->_failSound = sounds.failSound;
    manager->_popupMessageSound = sounds.popupMessageSound;
  });
  return *manager;
}

}  // namespace handhold
