// A headless engine with the audio device open on SDL's dummy driver, and short tones to stand in
// for tracks and effects, so tests can see what reaches SDL_mixer.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "support/test_engine.h"

namespace handhold::test {

class AudioFixture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(engine::AudioSystem::Of(t.GetEngine()).DeviceOpen()); }

  // Two seconds of a quiet square wave, pitched by `period` so clips differ.
  static std::shared_ptr<engine::AudioClip> Tone(const std::string& name, int period = 50) {
    std::vector<std::int16_t> samples(88200);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / period) % 2 ? 2000 : -2000;
    return engine::AudioClip::FromPcm(name, std::move(samples), 44100);
  }

  engine::test::TestEngine t;
};

}  // namespace handhold::test
