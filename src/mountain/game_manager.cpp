/*
 * Runs a climb from start to payout and holds the run state that spawners, pickups and screens
 * read. Awake sets heights, makes the powerup timers and hands out references; Start then calls
 * StartNewGame, which resets seeds, figures, objects and climber. GameOver keeps the final
 * figures, pauses, pays the coins and starts a delayed routine that submits the score and shows
 * the end screen. Powerups enter through ActivatePowerup, and their timers call back to switch the
 * effect off.
 */
#include "mountain/game_manager.h"

#include "mountain/ghost_climber.h"

#include <cmath>
#include <limits>
#include <random>

#include <spdlog/spdlog.h>

#include "audio/music_player.h"
#include "audio/sound_effect_manager.h"
#include "climber/player_character.h"
#include "climber/player_controller.h"
#include "core/developer_aids.h"
#include "core/main.h"
#include "core/pause_manager.h"
#include "customisation/currency_and_unlocks.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/diagnostics/run_summary.h"
#include "engine/input/input.h"
#include "mountain/coin.h"
#include "mountain/difficult_terrain_spawner.h"
#include "mountain/mountain_references.h"
#include "mountain/mountain_top.h"
#include "mountain/object_spawner.h"
#include "mountain/powerup_timer.h"
#include "mountain/run_figures.h"
#include "mountain/run_hud.h"
#include "mountain/tutorial_manager.h"
#include "mountain/tutorial_trigger.h"
#include "mountain/wind.h"
#include "scenery/background_manager.h"
#include "scenery/game_camera_rig.h"
#include "scenery/scenery_references.h"
#include "ui/ui_manager.h"

namespace handhold {

namespace {

// Height of the environment changes of the endless climb and the tutorial: never reached.
constexpr float kUnreachedLayerHeight = 100000;
constexpr const char* kSummarySection = "run";
constexpr const char* kGhostSection = "ghost";
// Seconds of effect a debug key gives a powerup.
constexpr float kDebugPowerupSeconds = 10;
// The base seeds debug mode draws from: [kDebugSeedMin, kDebugSeedMax).
constexpr int kDebugSeedMin = 123;
constexpr int kDebugSeedMax = 456789;

// Falls back to the endless climb when there is no Main, so a scene without one can still run.
GameMode CurrentMode() {
  const Main* main = Main::instance.Get();
  return main != nullptr ? main->currentGameMode : GameMode::Infinite;
}

// Whole tens below the fraction of the summit, in single precision as the environments expect.
float LayerHeight(float summit, float fraction) {
  // A summit of 330 with fraction 0.75 gives 247.5, which becomes 240.
  return std::floor(summit * fraction / 10.0f) * 10.0f;
}

}  // namespace

IRunHud* GameManager::Hud() const {
  // Gives null both when no UI is set and when the one set does not implement IRunHud, so callers
  // test a single case.
  return dynamic_cast<IRunHud*>(gameUI.Get());
}

// Null if either the controller or its character is gone; callers check before each use.
PlayerCharacter* GameManager::Player() const {
  const PlayerController* controller = playerController.Get();
  return controller != nullptr ? controller->controlledCharacter.Get() : nullptr;
}

GameManager* GameManager::Of(const PlayerCharacter& player) {
  return dynamic_cast<GameManager*>(player.gameManager.Get());
}

float GameManager::HeightClimbed() const {
  const PlayerCharacter* player = Player();
  return player != nullptr ? player->GetHeightClimbed() : 0.0f;
}

void GameManager::Awake() {
  // The scene's input from here on is what a server replays to check a score made in it.
  GetEngine().System<engine::Input>().StartSceneRecording(std::string(Main::kGameScene));
  SetLayerHeights();
  CreatePowerupTimers();
  CheckReferences();
  HandOutReferences();
  // The callback holds a Ref instead of a bare pointer, so a summary made after this object is
  // gone gets an empty value and does not read freed memory.
  GetEngine().System<engine::RunSummary>().SetSection(
      kSummarySection, [self = engine::Ref<GameManager>(this)]() -> nlohmann::json {
        const GameManager* gm = self.Get();
        return gm != nullptr ? RunFigures(*gm) : nlohmann::json();
      });
  GetEngine().System<engine::RunSummary>().SetSection(
      kGhostSection, [self = engine::Ref<GameManager>(this)]() -> nlohmann::json {
        const GameManager* gm = self.Get();
        if (gm == nullptr) return nlohmann::json();
        const GhostClimber* g = gm->ghost.Get();
        // Without a ghost the section still carries these two flags, so a reader can tell that
        // case from a missing manager.
        return g != nullptr ? g->Summary() : nlohmann::json{{"ran", false}, {"fetched", false}};
      });
}

// In fixed height mode this only reads mountainHeight, which must therefore be set before the
// scene wakes. The other modes overwrite it with infinity, so comparisons against the summit never
// stop the terrain there.
void GameManager::SetLayerHeights() {
  if (CurrentMode() == GameMode::FixedHeight) {
    iceLayerHeight = LayerHeight(mountainHeight, 0.4f);
    snowLayerHeight = LayerHeight(mountainHeight, 0.75f);
  } else {
    mountainHeight = std::numeric_limits<float>::infinity();
    iceLayerHeight = kUnreachedLayerHeight;
    snowLayerHeight = kUnreachedLayerHeight;
  }
}

void GameManager::OnDestroy() {
  GetEngine().System<engine::RunSummary>().RemoveSection(kSummarySection);
  GetEngine().System<engine::RunSummary>().RemoveSection(kGhostSection);
}

void GameManager::Start() {
  StartNewGame();
}

void GameManager::CreatePowerupTimers() {
  // One timer per type, all on this object. ActivatePowerup finds them through the map, so a type
  // left out of kAllPowerupTypes could not be activated.
  for (PowerupType type : kAllPowerupTypes) {
    PowerupTimer& timer = GetObject().AddComponent<PowerupTimer>();
    timer.powerupType = type;
    timer.SetTimer(0, false, false);
    timer.PowerupTimerComplete.Subscribe(this, &GameManager::PowerupTimerComplete);
    powerupTimers[type] = &timer;
  }
}

// Only logs what is absent. The run carries on, because later code tests each reference again.
void GameManager::CheckReferences() const {
  if (Hud() == nullptr) spdlog::error("GameManager lacks MainGameUI");
  const PlayerController* controller = playerController.Get();
  if (controller == nullptr) {
    spdlog::error("GameManager lacks PlayerController");
  } else if (!controller->controlledCharacter) {
    spdlog::error("playerController lacks controlledCharacter");
  }
}

void GameManager::HandOutReferences() {
  HandOutMountainReferences(*this);
  HandOutSceneryReferences(*this);
  PlayerCharacter* player = Player();
  if (IRunHud* hud = Hud()) hud->SetPlayerCharacter(player);
  // The HUD has been given the player by now, even a null one; the lines below need a real
  // character.
  if (player == nullptr) return;
  player->gameManager = this;
  if (CurrentMode() == GameMode::Tutorial) player->allowFlings = false;
}

// Serves both the scene's first run and each restart, so whatever a run changes has to be put back
// here. The seed comes first, then the recorder's header, then the objects, and gameActive is set
// only once the climber and spawners have been reset.
void GameManager::StartNewGame() {
  Main* main = Main::instance.Get();
  GetEngine().System<DeveloperAids>().StartRun();
  runDate = main != nullptr ? main->RunDate() : DateTime();
  // Set by the first run only; restarts in the same scene keep it while runDate moves on.
  if (!sceneFirstRunDate) sceneFirstRunDate = runDate;
  runEnded = false;
  if (main != nullptr && main->DebugModeOn()) {
    std::random_device unseeded;
    std::uniform_int_distribution<int> seeds(kDebugSeedMin, kDebugSeedMax - 1);
    // Has to come before the recorder's header is filled below, which reads this base seed back.
    Main::SetRandomiserBaseSeed(static_cast<float>(seeds(unseeded)));
  }
  difficultyLevel = 1;
  const GameMode mode = CurrentMode();
  // Mixes the mode's name into the seeding, on top of the base seed.
  Main::SetRandomiserSeedOffset(GameModeName(mode));
  // The replay's header names the last run started, for whoever checks or races it.
  GetEngine().System<engine::Input>().Recorder().SetRun(
      {GameModeName(mode), runDate.ToIsoString(), Main::GetRandomiserBaseSeed(), mountainHeight});
  if (MountainTop* top = mountainTop.Get()) {
    // The summit object is switched off outside fixed height mode, where there is no height at
    // which to place it.
    top->GetObject().SetActive(mode == GameMode::FixedHeight);
    if (mode == GameMode::FixedHeight) top->PlaceTop(mountainHeight);
  }
  if (MusicPlayer* music = MusicPlayer::instance.Get()) music->PlayGameModeMusic(mode);

  windBlowing = false;
  coinsCollectedFromPickups = 0;
  totalCoinsCollected = 0;
  if (Wind* wind = Wind::instance.Get()) wind->NewGame();
  gameOverHeightClimbed = 0;
  gameOverTimeTaken = 0;
  gameOverHeightRemaining = 0;
  if (ObjectSpawner* objects = spawner.Get()) {
    objects->ClearSpawnedObjects();
    objects->StartSpawning();
  }

  if (PlayerCharacter* player = Player()) player->ResetPlayer();
  // Follows the climber's reset, so that the camera cuts to the start position and not to where
  // the last run ended.
  CutGameCameraToTarget(GetEngine());
  if (IRunHud* hud = Hud()) hud->NewRun();
  if (BackgroundManager* background = backgroundManager.Get()) background->Restart();
  if (DifficultTerrainSpawner* terrain = terrainSpawner.Get()) terrain->ClearSpawnedObjects();
  if (PlayerController* controller = playerController.Get()) controller->allowedToMove = true;
  gameActive = true;
  if (GhostClimber* g = ghost.Get()) g->StartRun();
  // Cleared before the request. While the flag stays false, Update repeats the request each frame
  // of the active run.
  ghostRequested = false;
  RequestGhost();
}

// Ends the run in a fixed order: figures first, then spawning and movement stop, then the pause,
// then the payout. A tutorial either restarts from a lower section and stays active, or ends with
// a message and no coins or score.
void GameManager::GameOver(bool fixedHeightGameComplete) {
  // A fall in the tutorial is no completion: the climber tries again from the section below.
  if (CurrentMode() == GameMode::Tutorial) {
    TutorialManager* tutorial = TutorialTrigger::tutorialManager.Get();
    if (tutorial != nullptr && tutorial->RestartFromSectionBelowClimber()) return;
  }
  // Copied now because the coin sum below and the later end screen need the values of this moment,
  // not the live climber's.
  if (const PlayerCharacter* player = Player()) {
    gameOverHeightClimbed = player->GetHeightClimbed();
    gameOverTimeTaken = player->climbedDuration;
    gameOverHeightRemaining = player->GetHeightRemaining();
  }
  if (ObjectSpawner* objects = spawner.Get()) objects->StopSpawning();
  if (PlayerController* controller = playerController.Get()) controller->allowedToMove = false;
  gameActive = false;
  runEnded = true;
  lastRunCompleted = fixedHeightGameComplete;
  if (PauseManager* pause = Main::pauseManager.Get()) {
    pause->PauseGame(false);
  } else {
    spdlog::error("GameManager: no PauseManager; the run ends unpaused");
  }

  if (CurrentMode() == GameMode::Tutorial) {
    Main::ShowSimpleMessage(
        "YOU'RE READY!",
        "You now know all you need to GET CLIMBING! Feel free to explore the CUSTOMISE menu and "
        "change how you look before trying a real climb!",
        true, [self = engine::Ref<GameManager>(this)] {
          // The message may outlive this object, so the callback looks it up again through the
          // Ref.
          if (GameManager* gm = self.Get()) gm->TutorialCompleteOver();
        });
    return;
  }

  if (IRunHud* hud = Hud()) hud->GameOver(fixedHeightGameComplete);
  if (MusicPlayer* music = MusicPlayer::instance.Get()) {
    music->PlayGameOverMusic();
    if (fixedHeightGameComplete) music->DelayQueuedMusic(5);
  }
  if (fixedHeightGameComplete) SoundEffectManager::PlayEffect(mountainFullyCLimbedSoundEffect);

  // The doubling covers height and pickup coins alike. An endless climb of 1260 gives 50, and with
  // 12 from pickups the payout is 124.
  const int coins = (CalcGameOverCoins(fixedHeightGameComplete) + coinsCollectedFromPickups) * 2;
  totalCoinsCollected = coins;
  CurrencyAndUnlocks::AddCurrency(coins, true);

  // Stops an earlier delay still waiting, so that two routines cannot both submit a score and open
  // a screen.
  StopRoutine(gameOverRoutine);
  gameOverRoutine = StartRoutine(GameOverDelay(fixedHeightGameComplete));
}

int GameManager::CalcGameOverCoins(bool fixedHeightGameComplete) const {
  switch (CurrentMode()) {
    case GameMode::Infinite:
      // nearbyint rounds halves to the even neighbour in the default rounding mode.
      return static_cast<int>(std::nearbyint(gameOverHeightClimbed / 25.0f));
    case GameMode::FixedHeight: {
      if (!fixedHeightGameComplete) return 0;
      // A finished mountain of 300 pays 15, one of 350 pays 20 and one of 450 pays 25, as both
      // limits are exclusive and add up.
      int coins = 15;
      if (mountainHeight > 300) coins += 5;
      if (mountainHeight > 400) coins += 5;
      return coins;
    }
    case GameMode::Tutorial:
      return 0;
  }
  return 0;
}

engine::Routine GameManager::GameOverDelay(bool fixedHeightGameComplete) {
  // Real time: the game is paused from the end of the run on.
  co_await engine::WaitRealSeconds{kGameOverDelaySeconds};
  // The score goes out before listeners are told and the screen opens, so both come after the
  // submission has been started.
  SubmitRunScore(fixedHeightGameComplete);
  GameOverDelayFinished.Raise(fixedHeightGameComplete);
  if (UiManager* ui = UiManager::instance.Get()) {
    ui->ShowUI(
        fixedHeightGameComplete ? UiWidgetType::FixedHeightGameComplete : UiWidgetType::GameOver,
        false, true, false);
  } else {
    spdlog::error("GameManager: no UiManager in the scene; the end-of-run screen is not shown");
  }
}

void GameManager::TutorialCompleteOver() {
  // Until the menus exist the game scene's own start stands in for them.
  const bool hasMenu = GetEngine().Scenes().Has(Main::kMainMenuScene);
  if (Main* main = Main::instance.Get()) {
    main->EnterScene(hasMenu ? Main::kMainMenuScene : Main::kGameScene);
  }
}

// Starts a powerup, or lengthens one already running. The effect is applied in both cases, so a
// second CoinRain also spawns another coin.
void GameManager::ActivatePowerup(PowerupType pType, float duration) {
  spdlog::info("Powerup active, type: {}", PowerupTypeName(pType));
  IRunHud* hud = Hud();
  if (hud != nullptr) hud->ShowPowerupPopup(pType);
  auto it = powerupTimers.find(pType);
  PowerupTimer* timer = it != powerupTimers.end() ? it->second.Get() : nullptr;
  if (timer == nullptr) {
    // Leaves before the effect is applied, because without a timer nothing would turn it off
    // again.
    spdlog::error("GameManager has no timer for powerup {}; it is made when the scene starts",
                  PowerupTypeName(pType));
    return;
  }
  // A running timer is already on the HUD, so only a fresh start adds it there.
  if (timer->IsTimerActive()) {
    timer->AddTime(duration);
  } else {
    timer->ResetTimer(duration);
    if (hud != nullptr) hud->ShowPowerupTimer(*timer);
  }
  ApplyPowerupEffect(pType, true);
}

void GameManager::PowerupTimerComplete(PowerupType pType) {
  spdlog::info("Powerup turning off, type: {}", PowerupTypeName(pType));
  ApplyPowerupEffect(pType, false);
}

// Switches one effect on or off, and is called with both values by ActivatePowerup and the timer
// callback. The first switch handles the types that work without a climber and returns; the rest
// fall through to the second, which needs one.
void GameManager::ApplyPowerupEffect(PowerupType pType, bool on) {
  // The spawner's and the coins' powerups need no climber.
  switch (pType) {
    case PowerupType::ReduceObstacles:
      if (ObjectSpawner* objects = spawner.Get()) {
        // The flag is set before the call, and the call is made for on and off alike, so the
        // spawner can act on either change.
        objects->powerup_ReduceObstaclesActive = on;
        objects->ReduceObstaclesPowerupEffect();
      }
      return;
    case PowerupType::CoinBoost:
      // A static flag shared by all coins, including those already on the face.
      Coin::powerup_CoinBoostActive = on;
      return;
    case PowerupType::CoinRain:
      if (ObjectSpawner* objects = spawner.Get()) {
        objects->powerup_CoinRainActive = on;
        // One coin at once on switching on; switching off only clears the flag.
        if (on) objects->SpawnCoin();
      }
      return;
    default:
      break;
  }
  PlayerCharacter* player = Player();
  if (player == nullptr) return;
  switch (pType) {
    case PowerupType::StaminaRegen:
      player->powerup_StaminaRegenActive = on;
      break;
    case PowerupType::HealthRegen:
      player->powerup_HealthRegenActive = on;
      break;
    case PowerupType::Invulnerability:
      player->powerup_InvulnerabiityActive = on;
      break;
    case PowerupType::FlingSpeedBoost:
      player->powerup_FlingSpeedBoostActive = on;
      break;
    case PowerupType::FlingCooldownReduce:
      player->powerup_FlingCooldownReductionActive = on;
      // Runs after the flag has changed, in both directions, so that the player can adjust to the
      // new state.
      player->FlingCooldownReductionPowerupEffect();
      break;
    // Already handled above; listed so that this switch names every type and has no default to
    // hide a new one.
    case PowerupType::ReduceObstacles:
    case PowerupType::CoinBoost:
    case PowerupType::CoinRain:
      break;
  }
}

void GameManager::Update() {
  // A run started before the login ended asks for its ghost once the session is there.
  if (gameActive && !ghostRequested) RequestGhost();
  HandleDebugKeys();
}

// Gives a tester the effects by key, through the same path as a collected powerup, so timers and
// HUD behave alike.
void GameManager::HandleDebugKeys() {
  static constexpr std::pair<engine::Key, PowerupType> kKeys[] = {
      {engine::Key::F1, PowerupType::HealthRegen},
      {engine::Key::F2, PowerupType::StaminaRegen},
      {engine::Key::F3, PowerupType::Invulnerability},
      {engine::Key::F4, PowerupType::FlingSpeedBoost},
      {engine::Key::F5, PowerupType::FlingCooldownReduce},
      {engine::Key::F6, PowerupType::ReduceObstacles},
      {engine::Key::F7, PowerupType::CoinBoost},
      {engine::Key::F8, PowerupType::CoinRain},
  };
  const engine::Input& input = GetEngine().System<engine::Input>();
  DeveloperAids& aids = GetEngine().System<DeveloperAids>();
  for (const auto& [key, type] : kKeys) {
    // The order matters: Use is asked only once a key has gone down, and a false answer from it
    // blocks the powerup.
    if (input.GetKeyDown(key) && aids.Use("powerup keys")) {
      ActivatePowerup(type, kDebugPowerupSeconds);
    }
  }
}

}  // namespace handhold
