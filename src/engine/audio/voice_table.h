// Who owns each SDL_mixer channel and the one music stream. SDL_mixer reuses a channel as soon
// as its clip ends, so a player keeps a ticket per voice and only touches a channel while its
// ticket is still the channel's owner.
#pragma once

#include <cstdint>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

struct Voice {
  int channel = -1;  // -1 for the music stream
  std::uint64_t ticket = 0;
};

class VoiceTable {
 public:
  // Forgets every owner; called when the device opens or closes.
  static void Reset(int channels);

  // Starts a clip on a free channel at the given linear gain; ticket 0 when none was free.
  static Voice StartChunk(Mix_Chunk* chunk, bool loop, float gain);

  // Starts a song on the music stream, taking it from whoever played before.
  static Voice StartMusic(Mix_Music* music, bool loop, float gain);

  static bool IsPlaying(const Voice& voice);
  static void SetGain(const Voice& voice, float gain);
  static void Stop(const Voice& voice);
  // Holds a voice where it is, and lets it go on from there.
  static void Pause(const Voice& voice);
  static void Resume(const Voice& voice);
  static bool IsPaused(const Voice& voice);
};

}  // namespace engine
