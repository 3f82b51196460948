// Main: the root object that lives for the whole life of the app. It is built from the stored
// template "MainGameInstance" at start-up, survives every scene change, owns the player's saved
// record and the seeded generators, and is the hub through which every other component reaches
// the app-wide services. Scene changes go only through EnterScene, behind the loading cover.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/date_time.h"
#include "core/game_mode.h"
#include "core/player_data.h"
#include "core/seeded_randomisers.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class AudioMixer;
class Engine;
}  // namespace engine

namespace handhold {

class AdvertisingClient;
class LoadingScreen;
class OnlineSession;
class MessageQueue;
class PauseManager;

class Main : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "MainGameInstance";
  static constexpr const char* kMainMenuScene = "MainMenuScene";
  static constexpr const char* kGameScene = "GameScene";
  static constexpr const char* kDifficultTerrain = "DifficultTerrain";
  static constexpr float kSilentDecibels = -80.0f;

  // The root object and the services found on it; empty once their objects are gone.
  static engine::Ref<Main> instance;
  static engine::Ref<LoadingScreen> loadingScreen;
  static engine::Ref<PauseManager> pauseManager;
  // The backend client (PlayfabManager, on this object).
  static engine::Ref<OnlineSession> playfabManager;
  // The pop-up queue on the root object (SimpleMessageSystem).
  static engine::Ref<MessageQueue> messageSystem;
  // The advertising and consent client (EasyMobileManager, on this object).
  static engine::Ref<AdvertisingClient> mobileManager;

  // Raised once the cover has closed over the old scene, before the next one loads: the widget
  // manager of the scene being left destroys every managed screen (UiManager::ClearAllUI).
  static engine::Event<>& ClearAllUI();
  // Raised by ResetPlayerData on the fresh record before it is written: the customisation
  // catalogue lengthens its unlock lists.
  static engine::Event<>& PlayerDataReset();

  // The mixer whose "musicVolume" and "effectVolume" set the two volumes; assigned in the
  // template (the engine's audio system owns it and outlives every object).
  engine::AudioMixer* audioMixer = nullptr;
  bool playfabErrorReloadsLevel = true;
  std::string sceneThatErrorLoads = kMainMenuScene;
  std::string sceneToLoad;
  PlayerData playerData;
  bool bLoadedPlayerData = false;
  GameMode currentGameMode = GameMode::Infinite;
  bool debugModeActive = false;
  bool coinBoostActive = false;
  // Decibels the music sits below the effects at equal settings.
  float musicAudioOffset = 6.0f;

  // Start-up hook, before the first scene's components are created: builds "MainGameInstance",
  // sets instance and keeps the object across scene changes. Nothing (and a logged error) when
  // the template is missing or holds no Main. The save file's folder and the device clock come
  // from the engine's PlatformServices, which the app fills in first.
  static Main* LoadMain(engine::Engine& engine);

  // The saved record, loaded first if it has not been yet.
  PlayerData& getPlayerData();
  void SavePlayerData();
  void LoadPlayerData();
  // A fresh default record, written at once; no flow in the game calls it.
  void ResetPlayerData();

  // Clears pop-ups, closes the cover, unpauses, loads the scene and opens the cover again.
  void EnterScene(const std::string& sceneName);

  // Pushes the saved volumes into the mixer's "musicVolume" and "effectVolume".
  void UpdateVolume();
  static float EffectVolumeDecibels(float effectVolume);
  static float MusicVolumeDecibels(float musicVolume, float musicAudioOffset);

  // Pop-ups, forwarded to the message queue.
  static void ShowSimpleMessage(const std::string& heading, const std::string& body,
                                bool pausesGame, std::function<void()> onMessageCloseAction = {},
                                bool showTransDarkener = true);
  static void ShowConfirmation(std::function<void()> confirmAction,
                               std::function<void()> rejectAction, const std::string& heading,
                               const std::string& body, const std::string& _confirmationText,
                               const std::string& _rejectionText, bool pausesGame,
                               bool showTransDarkener = true);
  // The two backend error pop-ups; both pause the game and close with ErrorReloadsLevel.
  void ShowGenericPlayfabError(int errorCode);
  void ShowPlayfabLoggedOutError(int errorCode);
  void ErrorReloadsLevel();
  // Day change: a server day other than the stored one refills both challenge tries to 2; the
  // record is saved either way.
  void RefillTriesForServerDay(int32_t todaysDay);
  // Listener of the backend client's server times: the day check above on its day number.
  void PlayfabTimeUpdated(DateTime newTime);
  // Whether debug mode is on; it only ever is in a game started with --dev.
  bool DebugModeOn() const;

  // The seeded generators, shared by the whole process.
  static SeededRandomisers& Randomisers();
  static void CreateNewRandomNumberGenerator(const std::string& generatorName);
  static void SetRandomiserBaseSeed(const DateTime& currentDate);
  static void SetRandomiserBaseSeed(float seedValue);
  static void SetRandomiserBaseSeed(std::string_view seedString);
  static float GetRandomiserBaseSeed();
  static float GetBaseSeedFromDate(const DateTime& date);
  static void SetRandomiserSeedOffset(std::string_view seedOffsetString);
  static void SetRandomiserSeedOffset(int32_t seedOffset);
  static void SetRandomiserFromString(std::string_view seedString);
  static void SetRandomiserFromStringWithOffset(std::string_view seedString, float offset);
  static void LoadRandomiser(const SeededRandom& randomiserToLoad,
                             const std::string& randomiserName = "");
  static int32_t GetSeededRandomInt(int32_t min, int32_t max,
                                    const std::string& randomiserName = "");
  static float GetSeededRandomFloat(float min, float max, const std::string& randomiserName = "");
  static bool GetSeededRandomBool(const std::string& randomiserName = "");

  // The device's local date and time, from the platform clock (--now).
  DateTime LocalNow() const;
  // The device's date and time in UTC, from the same clock.
  DateTime UtcNow() const;
  // The date a run is seeded from: the last server time while logged in, the device's UTC date
  // offline. Never local time, so every player on the same instant meets the same mountain.
  DateTime RunDate() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnAppPause(bool paused) override;

 private:
  void LoadAtLaunch();
  void FindServices();
  // The folder that holds the save file, or nothing (logged) when the platform gave none.
  std::optional<std::filesystem::path> SaveFolder() const;
  void LoadedIn();
  engine::Routine LoadSceneAndOpen(std::string sceneName);
  void SubscribeToBackend();
  void ListenForServerDays();

  engine::RoutineId loadRoutine = 0;
  engine::SubscriptionId serverDayListener = 0;
};

}  // namespace handhold
