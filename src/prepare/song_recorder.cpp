/*
 * Renders a MIDI song to 16-bit stereo samples with FluidSynth, and compresses such samples to Ogg
 * Vorbis in memory. Recording pulls blocks from a synthesiser fed by an endlessly looping player
 * and keeps the second of two passes. Encoding hands the samples to libvorbis in chunks, moves the
 * finished packets into an Ogg stream and appends each finished page to the output.
 */
#include "prepare/song_recorder.h"

#include <fluidsynth.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <memory>

namespace handhold {

namespace {

// Turns a FluidSynth delete function into a unique_ptr deleter.
template <class T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};

// The player renders with the synthesiser's own sample clock, so the notes fall on the same
// samples on every run and every machine.
constexpr int kBlock = 512;

}  // namespace

std::optional<Recording> RecordSong(std::span<const std::uint8_t> midi, double seconds,
                                    const std::filesystem::path& soundfont, std::string& error,
                                    int sampleRate) {
  if (midi.empty() || !(seconds > 0)) {
    error = "no song to record";
    return std::nullopt;
  }
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  std::unique_ptr<fluid_settings_t, Deleter<fluid_settings_t, delete_fluid_settings>> settings(
      new_fluid_settings());
  fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
  // The player's time advances only as samples are drawn, so rendering faster than real time does
  // not change the tempo.
  fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
  // SDL_mixer sets FluidSynth's gain to 1.2 x the music volume (FluidSynth's own default is 0.2)
  // and plays Ogg Vorbis at the volume alone: recorded at 1.2, the song is as loud as the desktop's
  // at every volume.
  fluid_settings_setnum(settings.get(), "synth.gain", 1.2);
  // Declared after the settings and so destroyed before them, as FluidSynth requires.
  std::unique_ptr<fluid_synth_t, Deleter<fluid_synth_t, delete_fluid_synth>> synth(
      new_fluid_synth(settings.get()));
  if (!synth) {
    error = "FluidSynth did not start";
    return std::nullopt;
  }
  if (fluid_synth_sfload(synth.get(), soundfont.c_str(), 1) == FLUID_FAILED) {
    error = "the soundfont " + soundfont.string() + " did not load";
    return std::nullopt;
  }
  // A raw pointer: each way out from here deletes it by hand, while the synthesiser it plays into
  // still exists.
  fluid_player_t* player = new_fluid_player(synth.get());
  if (player == nullptr || fluid_player_add_mem(player, midi.data(), midi.size()) != FLUID_OK) {
    if (player) delete_fluid_player(player);
    error = "FluidSynth did not take the song";
    return std::nullopt;
  }
  // -1 repeats the song without end. The player turns round at its own end of the song while the
  // cut below goes by `seconds`, so the two lengths must agree for the seam to join.
  fluid_player_set_loop(player, -1);
  fluid_player_play(player);

  // Frames in one pass: 2.5 s at 44100 Hz is 110250 frames, so 220500 frames are rendered and
  // `samples` holds 220500 values, two for each frame kept.
  const auto loop = static_cast<size_t>(std::llround(seconds * sampleRate));
  Recording recording;
  recording.sampleRate = sampleRate;
  recording.channels = 2;
  recording.samples.resize(loop * 2);
  std::vector<std::int16_t> block(kBlock * 2);
  // The first pass only warms the loop up; the second is the recording.
  for (size_t done = 0; done < loop * 2;) {
    const size_t n = std::min<size_t>(kBlock, loop * 2 - done);
    // Both channels go to the same buffer, at offsets 0 and 1 with a stride of 2, which
    // interleaves them.
    fluid_synth_write_s16(synth.get(), static_cast<int>(n), block.data(), 0, 2, block.data(), 1, 2);
    for (size_t i = 0; i < n; ++i) {
      // A block can straddle the two passes, so the choice is made frame by frame: with a loop of
      // 1000 frames, the block starting at 512 drops its first 488 and its next one becomes frame
      // 0.
      if (done + i < loop) continue;
      const size_t at = done + i - loop;
      recording.samples[at * 2] = block[i * 2];
      recording.samples[at * 2 + 1] = block[i * 2 + 1];
    }
    done += n;
  }
  fluid_player_stop(player);
  delete_fluid_player(player);
  return recording;
}

std::vector<std::uint8_t> EncodeOggVorbis(const Recording& recording, float quality) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, recording.channels, recording.sampleRate, quality) != 0) {
    vorbis_info_clear(&info);
    return {};
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "handhold-prepare");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x48484f47);  // a fixed serial: the same bytes on every run

  std::vector<std::uint8_t> out;
  ogg_page page;
  auto append = [&](const ogg_page& p) {
    out.insert(out.end(), p.header, p.header + p.header_len);
    out.insert(out.end(), p.body, p.body + p.body_len);
  };
  {
    // The three Vorbis headers must come first. Flushing them here closes their page, so the audio
    // begins on a fresh one as the format demands.
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    while (ogg_stream_flush(&stream, &page) != 0) append(page);
  }

  const size_t frames = recording.samples.size() / static_cast<size_t>(recording.channels);
  constexpr size_t kChunk = 4096;
  // Called after each write. libvorbis releases a block only when it has enough samples, so one
  // chunk may yield nothing and the next several packets.
  auto drain = [&] {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) append(page);
      }
    }
  };
  for (size_t at = 0; at < frames; at += kChunk) {
    const size_t n = std::min(kChunk, frames - at);
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
    for (size_t i = 0; i < n; ++i) {
      for (int c = 0; c < recording.channels; ++c) {
        // Vorbis takes each channel in its own float array: sample 16384 becomes 0.5 and -32768
        // becomes -1.
        buffer[c][i] = recording.samples[(at + i) * static_cast<size_t>(recording.channels) +
                                         static_cast<size_t>(c)] /
                       32768.0f;
      }
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    drain();
  }
  // Writing zero samples releases what the encoder still holds and marks the last packet; the
  // flush after the drain then writes out the part-filled page.
  vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) append(page);

  // Cleared in the reverse order of set-up; the info goes last because the encoder state points to
  // it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace handhold
