// Opens the audio device on SDL's dummy driver for tests that check what reaches SDL_mixer.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace engine::testing {

class AudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    device = std::make_unique<AudioDevice>();
    ASSERT_TRUE(device->IsOpen()) << "the dummy audio driver should always open";
  }
  void TearDown() override { device.reset(); }

  // A second of a quiet square wave: long enough to be still playing when looked at.
  static std::shared_ptr<AudioClip> Tone(const char* name = "tone") {
    std::vector<std::int16_t> samples(44100);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 50) % 2 ? 3000 : -3000;
    return AudioClip::FromPcm(name, std::move(samples), 44100);
  }

  std::unique_ptr<AudioDevice> device;
};

}  // namespace engine::testing
