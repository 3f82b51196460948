// The mountain's stored templates and the pieces of the game scene that use them, each in one
// call: the hazards (rocks, birds), the pickups (coins, the two herbs, powerups), their bursts,
// the object spawner on its anchor, the wind beside the view and the summit picture.
//
//   const MountainTemplates templates = RegisterMountainTemplates(engine, sounds);
//   Wind& wind = BuildWind(engine, cameraObject, sounds.wind);
//   ObjectSpawner& spawner = BuildObjectSpawner(spawnerAnchor, templates, &wind);
//   MountainTop& top = BuildMountainTop(engine);
//
// Pictures come from the engine's ArtService when an object is made (none without a renderer;
// everything else works the same).
#pragma once

#include <memory>

#include "engine/core/template_registry.h"

namespace engine {
class AudioClip;
class Engine;
class SceneObject;
}  // namespace engine

namespace handhold {

class MountainTop;
class ObjectSpawner;
class Wind;

// The sounds of the mountain's objects; any may be null (silent).
struct MountainSounds {
  std::shared_ptr<engine::AudioClip> rockImpact;
  std::shared_ptr<engine::AudioClip> birdImpact;
  std::shared_ptr<engine::AudioClip> coin;
  std::shared_ptr<engine::AudioClip> herb;
  std::shared_ptr<engine::AudioClip> powerup;
  std::shared_ptr<engine::AudioClip> wind;
};

struct MountainTemplates {
  static constexpr const char* kRock = "Rock";
  static constexpr const char* kBird = "Bird";
  static constexpr const char* kCoin = "Coin";
  static constexpr const char* kHerb = "Herb";
  static constexpr const char* kPowerup = "Powerup";
  static constexpr const char* kRockBurst = "RockBurst";
  static constexpr const char* kBirdBurst = "BirdBurst";
  static constexpr const char* kCoinBurst = "CoinBurst";
  static constexpr const char* kPickupBurst = "PickupBurst";

  engine::TemplateHandle rock, bird, coin, herb, powerup;
  engine::TemplateHandle rockBurst, birdBurst, coinBurst, pickupBurst;
};

// Where the mountain's pieces draw, in the art direction's order: summit, then pickups and
// hazards under the climber (torso order 20 on layer 0), bursts over it.
struct MountainDrawOrder {
  static constexpr int kSummitLayer = -8;
  static constexpr int kObjectLayer = 0;
  static constexpr int kObjectOrder = 10;
  static constexpr int kBurstOrder = 30;
};

// Registers the nine templates (again: replaces them) and returns their handles.
MountainTemplates RegisterMountainTemplates(engine::Engine& engine, const MountainSounds& sounds);

// Puts the ObjectSpawner on `anchor` (an object riding above the view's top edge) with the five
// templates and the wind. Its countdowns start with the first run.
ObjectSpawner& BuildObjectSpawner(engine::SceneObject& anchor, const MountainTemplates& templates,
                                  Wind* wind);

// The wind as a child of `view` (the camera's object), at the side of the play area.
Wind& BuildWind(engine::Engine& engine, engine::SceneObject& view,
                std::shared_ptr<engine::AudioClip> windSound);

// The summit picture of a timed climb, a root of the active scene.
MountainTop& BuildMountainTop(engine::Engine& engine);

}  // namespace handhold
