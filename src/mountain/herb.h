// Herb: restores restorePercent of the climber's stamina (the yellow, pointed stamina herb) or of
// its health (the green, round health herb) once, bursting in its colour. The endless climb's
// herbs weaken as the difficulty rises.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "engine/render/texture_handle.h"
#include "mountain/despawning_pickup.h"

namespace engine {
class AudioClip;
class SpriteRenderer;
}  // namespace engine

namespace handhold {

class Herb : public DespawningPickup {
 public:
  static constexpr engine::Color kStaminaColour{1, 235 / 255.0f, 4 / 255.0f, 1};
  static constexpr engine::Color kHealthColour{0, 1, 0, 1};

  std::shared_ptr<engine::AudioClip> collectionSound;
  bool staminaHerb = false;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  // A fraction of the maximum: 0.4 restores 40 %.
  float restorePercent = 0.4f;
  // The two herbs' pictures (template settings); none leaves the renderer's picture alone.
  engine::TextureHandle staminaPicture;
  engine::TextureHandle healthPicture;

  void Init(bool stamina);
  // Tints (and pictures) the herb for its kind.
  virtual void SetAppearance();
  void Collided(PlayerCharacter& player) override;

  engine::Color Colour() const { return staminaHerb ? kStaminaColour : kHealthColour; }

 protected:
  void Awake() override;
};

}  // namespace handhold
