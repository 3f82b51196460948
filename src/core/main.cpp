/*
 * Runs the app's root object: it loads the player's record, finds the app-wide services and leads
 * the scene changes. Awake settles which Main is the root, loads the record and fills the static
 * service Refs; Start then uses them to set the volume, listen to the backend and log in. A scene
 * change runs from EnterScene through the closing cover to LoadedIn, and on to a routine that
 * loads the scene and opens the cover. Other methods forward to the pop-up queue and the shared
 * seeded generators, or read the clock.
 */
#include "core/main.h"

#include <cmath>
#include <utility>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "core/advertising_client.h"
#include "core/developer_aids.h"
#include "core/loading_screen.h"
#include "core/message_queue.h"
#include "core/online_session.h"
#include "core/pause_manager.h"
#include "core/save_system.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/engine.h"
#include "engine/diagnostics/run_summary.h"
#include "engine/platform/civil_time.h"
#include "engine/services/platform_services.h"

namespace handhold {

// Static, so other components reach them without holding a Main. Each can be empty, when a
// component is missing from the template or its object is gone, so the code here tests them before
// use.
engine::Ref<Main> Main::instance;
engine::Ref<LoadingScreen> Main::loadingScreen;
engine::Ref<PauseManager> Main::pauseManager;
engine::Ref<OnlineSession> Main::playfabManager;
engine::Ref<MessageQueue> Main::messageSystem;
engine::Ref<AdvertisingClient> Main::mobileManager;

// The event is a local static, built at the first call, so a subscriber may ask for it at start-up
// without depending on the order in which globals are built. ClearAllUI below works the same way.
engine::Event<>& Main::PlayerDataReset() {
  static engine::Event<> playerDataReset;
  return playerDataReset;
}

engine::Event<>& Main::ClearAllUI() {
  static engine::Event<> clearAllUI;
  return clearAllUI;
}

Main* Main::LoadMain(engine::Engine& engine) {
  engine::SceneObject* root = engine.Instantiate(kTemplateName);
  Main* main = root != nullptr ? root->GetComponent<Main>() : nullptr;
  if (main == nullptr) {
    spdlog::error("The template \"{}\" holds no Main; register it with a Main on its root",
                  kTemplateName);
    return nullptr;
  }
  instance = main;
  engine.KeepAcrossScenes(*root);
  return main;
}

void Main::Awake() {
  // The first Main stays the root. A later one leaves before LoadAtLaunch and FindServices, so it
  // neither reads the record again nor points the static Refs at services that go away with it.
  if (instance && instance.Get() != this) {
    spdlog::warn("A second Main was created; it removes itself and {} stays the root",
                 instance->GetObject().Name());
    GetEngine().Destroy(GetObject());
    return;
  }
  instance = this;
  // The record has to be in memory before Start, where UpdateVolume reads the volumes from it.
  LoadAtLaunch();
  FindServices();
  GetEngine().GetTime().SetFrameRateTarget(60);
  // Runs started with --summary report the record as it stands at exit.
  GetEngine().System<engine::RunSummary>().SetSection(
      "playerData", [self = engine::Ref<Main>(this)] {
        // The summary may ask after this object is gone; the Ref then tests false and the section
        // is a JSON null.
        return self ? self->playerData.ToJson() : nlohmann::json();
      });
}

void Main::LoadAtLaunch() {
  CreateNewRandomNumberGenerator(kDifficultTerrain);
  LoadPlayerData();
  // UTC, not local: two players in different time zones meet the same mountain.
  SetRandomiserBaseSeed(UtcNow());
}

void Main::FindServices() {
  loadingScreen = GetObject().GetComponentInChildren<LoadingScreen>(true);
  if (LoadingScreen* cover = loadingScreen.Get()) {
    cover->GetObject().SetActive(false);
  } else {
    spdlog::error("Main: no LoadingScreen below {}; add the cover to the template",
                  GetObject().Name());
  }
  pauseManager = GetObject().GetComponent<PauseManager>();
  if (!pauseManager) {
    spdlog::error("Main: no PauseManager on {}; add one to the template", GetObject().Name());
  }
  playfabManager = GetObject().GetComponent<OnlineSession>();
  if (!playfabManager) {
    spdlog::error("Main: no PlayfabManager on {}; no login, no server time", GetObject().Name());
  }
  messageSystem = GetObject().GetComponent<MessageQueue>();
  if (!messageSystem) {
    spdlog::error("Main: no SimpleMessageSystem on {}; pop-ups are not shown", GetObject().Name());
  }
  mobileManager = GetObject().GetComponent<AdvertisingClient>();
  if (!mobileManager) {
    spdlog::error("Main: no EasyMobileManager on {}; no consent, no adverts", GetObject().Name());
  }
}

void Main::Start() {
  UpdateVolume();
  // Listeners go in before Login, so an answer or error that comes back at once still finds them.
  SubscribeToBackend();
  if (OnlineSession* online = playfabManager.Get()) online->Login(true);
  if (AdvertisingClient* ads = mobileManager.Get()) ads->Initialise();
}

void Main::SubscribeToBackend() {
  OnlineSession* online = playfabManager.Get();
  if (online == nullptr) return;
  online->GenericPlayfabError.Subscribe(
      *this, [this](BackendError error) { ShowGenericPlayfabError(error.code); });
  online->LoggedOut.Subscribe(this, &Main::ShowPlayfabLoggedOutError);
  // A log-out drops every server-time listener, this one included: it is added again at every
  // login, so the tries still refill after a reconnect.
  online->LoginSuccess.Subscribe(this, &Main::ListenForServerDays);
  ListenForServerDays();
}

void Main::ListenForServerDays() {
  OnlineSession* online = playfabManager.Get();
  if (online == nullptr) return;
  // Removes the previous listener first: a login without a log-out before it would otherwise leave
  // two, and each server time would run the day check and its save twice.
  online->GetTimeSuccess.Unsubscribe(serverDayListener);
  serverDayListener = online->GetTimeSuccess.Subscribe(this, &Main::PlayfabTimeUpdated);
}

void Main::PlayfabTimeUpdated(DateTime) {
  if (const OnlineSession* online = playfabManager.Get()) {
    RefillTriesForServerDay(online->todaysDay);
  }
}

bool Main::DebugModeOn() const {
  return debugModeActive && GetEngine().System<DeveloperAids>().Enabled();
}

// ---- saved record

PlayerData& Main::getPlayerData() {
  // The flag keeps this from loading again, which would replace changes made in memory but not
  // saved yet.
  if (!bLoadedPlayerData) LoadPlayerData();
  return playerData;
}

std::optional<std::filesystem::path> Main::SaveFolder() const {
  const auto* services = GetEngine().FindSystem<engine::PlatformServices>();
  if (services == nullptr || !services->dataDirectory) {
    spdlog::error("Main: no data directory; fill in PlatformServices before Main::LoadMain");
    return std::nullopt;
  }
  if (!services->dataDirectory->Ensure()) return std::nullopt;
  return services->dataDirectory->Root();
}

void Main::SavePlayerData() {
  spdlog::info("saving");
  if (auto folder = SaveFolder()) SaveSystem(*folder).SavePlayerData(playerData);
}

void Main::LoadPlayerData() {
  // Without a folder the record lives in memory only, so nothing on disk is touched.
  auto folder = SaveFolder();
  playerData = folder ? SaveSystem(*folder).LoadPlayerData() : PlayerData{};
  // Set for the default record too, so getPlayerData keeps that one instead of trying again at
  // each call.
  bLoadedPlayerData = true;
}

void Main::ResetPlayerData() {
  playerData = PlayerData{};
  PlayerDataReset().Raise();
  SavePlayerData();
}

void Main::OnAppPause(bool paused) {
  // Saves on the way into the background, since a mobile system may end a paused app without
  // telling it again.
  if (!paused) return;
  playerData.appQuitTime = LocalNow();
  SavePlayerData();
}

void Main::RefillTriesForServerDay(int32_t todaysDay) {
  // Any difference counts, also a lower day. With 120 stored, 121 sets both tries to 2, while
  // another answer of 120 leaves a player with 1 try at 1.
  if (playerData.storedPlayfabDay != todaysDay) {
    playerData.dailyTries = 2;
    playerData.weeklyTries = 2;
  }
  playerData.storedPlayfabDay = todaysDay;
  SavePlayerData();
}

// ---- scene flow

void Main::EnterScene(const std::string& sceneName) {
  if (MessageQueue* messages = messageSystem.Get()) messages->ClearMessages();
  // Stored before the cover is told to close, because LoadedIn takes the scene name from here.
  sceneToLoad = sceneName;
  LoadingScreen* cover = loadingScreen.Get();
  if (cover == nullptr) {
    spdlog::error("Main: no loading cover; entering {} without one", sceneName);
    // Without a cover no event will come, so the second half of the change runs directly.
    LoadedIn();
    return;
  }
  // Only the latest request may act when the cover closes.
  cover->loadedIn.Clear();
  // LoadIn does not restart a cover that is already closing. If scene A is asked for and then B
  // before the cover has shut, one LoadedIn runs and it reads B.
  cover->loadedIn.Subscribe(this, &Main::LoadedIn);
  cover->LoadIn();
}

void Main::LoadedIn() {
  if (PauseManager* pause = pauseManager.Get()) {
    pause->HardUnpauseGame(true);
  } else {
    spdlog::error("Main: no PauseManager; the new scene may start paused");
  }
  ClearAllUI().Raise();
  // Ends the wait of an earlier change that has not finished; it would otherwise open the cover
  // while this scene still loads.
  StopRoutine(loadRoutine);
  loadRoutine = StartRoutine(LoadSceneAndOpen(sceneToLoad));
}

// The name is taken by value because the routine goes on after LoadedIn has returned, when
// sceneToLoad may already hold another scene.
engine::Routine Main::LoadSceneAndOpen(std::string sceneName) {
  engine::SceneLoad load = GetEngine().LoadScene(sceneName);
  // Polled a tick at a time: a waiting condition would have to own a copy of the load handle.
  while (!load.Done()) co_await engine::WaitTicks{1};
  if (LoadingScreen* cover = loadingScreen.Get()) cover->LoadOut();
}

// ---- volume

float Main::EffectVolumeDecibels(float effectVolume) {
  // The logarithm of 0 is minus infinity, so silence gets a fixed floor. Otherwise 1 gives 0 dB,
  // 0.5 about -6 dB and 0.1 gives -20 dB.
  if (effectVolume == 0.0f) return kSilentDecibels;
  return 20.0f * std::log10(effectVolume);
}

float Main::MusicVolumeDecibels(float musicVolume, float musicAudioOffset) {
  // The offset is not taken from the floor: 0 gives -80 dB whatever the offset is. At 0.5 with an
  // offset of 6 the result is about -12 dB.
  if (musicVolume == 0.0f) return kSilentDecibels;
  return 20.0f * std::log10(musicVolume) - musicAudioOffset;
}

void Main::UpdateVolume() {
  if (audioMixer == nullptr) {
    spdlog::error("Main: no audio mixer assigned; set audioMixer in the template");
    return;
  }
  audioMixer->SetFloat("effectVolume", EffectVolumeDecibels(playerData.effectVolume));
  audioMixer->SetFloat("musicVolume",
                       MusicVolumeDecibels(playerData.musicVolume, musicAudioOffset));
}

// ---- pop-ups

void Main::ShowSimpleMessage(const std::string& heading, const std::string& body, bool pausesGame,
                             std::function<void()> onMessageCloseAction, bool showTransDarkener) {
  // Without a queue the text goes to the log and onMessageCloseAction does not run.
  if (MessageQueue* messages = messageSystem.Get()) {
    messages->ShowMessage(heading, body, pausesGame, std::move(onMessageCloseAction),
                          showTransDarkener);
    return;
  }
  spdlog::error("Main: no SimpleMessageSystem to show \"{}\": {}", heading, body);
}

void Main::ShowConfirmation(std::function<void()> confirmAction, std::function<void()> rejectAction,
                            const std::string& heading, const std::string& body,
                            const std::string& _confirmationText, const std::string& _rejectionText,
                            bool pausesGame, bool showTransDarkener) {
  if (MessageQueue* messages = messageSystem.Get()) {
    messages->ShowConfirmation(std::move(confirmAction), std::move(rejectAction), heading, body,
                               _confirmationText, _rejectionText, pausesGame, showTransDarkener);
    return;
  }
  spdlog::error("Main: no SimpleMessageSystem to ask \"{}\": {}", heading, body);
}

// The close action reads playfabErrorReloadsLevel and sceneThatErrorLoads when the pop-up closes,
// not when the error arrives, so a change made in between counts.
void Main::ShowGenericPlayfabError(int errorCode) {
  ShowSimpleMessage(
      fmt::format("Network error! ({})", errorCode),
      "There has been a network error. Ensure your network settings are correct "
      "and if this still persists, feel free to let us know.",
      true, [this] { ErrorReloadsLevel(); }, true);
}

void Main::ShowPlayfabLoggedOutError(int errorCode) {
  ShowSimpleMessage(
      fmt::format("Disconnected! ({})", errorCode),
      "Connection to the online server lost! Ensure your network settings are "
      "correct. You can attempt to reconnect using the button in the lower left "
      "corner of the main menu.",
      true, [this] { ErrorReloadsLevel(); }, true);
}

void Main::ErrorReloadsLevel() {
  if (playfabErrorReloadsLevel) EnterScene(sceneThatErrorLoads);
}

// ---- seeded generators

SeededRandomisers& Main::Randomisers() {
  // One set for the process, built at first use and kept apart from Main's own fields, so it does
  // not depend on instance being set.
  static SeededRandomisers randomisers;
  return randomisers;
}

void Main::CreateNewRandomNumberGenerator(const std::string& generatorName) {
  Randomisers().CreateNewRandomNumberGenerator(generatorName);
}
void Main::SetRandomiserBaseSeed(const DateTime& currentDate) {
  Randomisers().SetRandomiserBaseSeed(currentDate);
}
void Main::SetRandomiserBaseSeed(float seedValue) {
  Randomisers().SetRandomiserBaseSeed(seedValue);
}
void Main::SetRandomiserBaseSeed(std::string_view seedString) {
  Randomisers().SetRandomiserBaseSeed(seedString);
}
float Main::GetRandomiserBaseSeed() {
  return Randomisers().GetRandomiserBaseSeed();
}
float Main::GetBaseSeedFromDate(const DateTime& date) {
  // Called on the class and not on the shared set: a date can be turned into a seed without an
  // existing set of generators.
  return SeededRandomisers::GetBaseSeedFromDate(date);
}
void Main::SetRandomiserSeedOffset(std::string_view seedOffsetString) {
  Randomisers().SetRandomiserSeedOffset(seedOffsetString);
}
void Main::SetRandomiserSeedOffset(int32_t seedOffset) {
  Randomisers().SetRandomiserSeedOffset(seedOffset);
}
void Main::SetRandomiserFromString(std::string_view seedString) {
  Randomisers().SetRandomiserFromString(seedString);
}
void Main::SetRandomiserFromStringWithOffset(std::string_view seedString, float offset) {
  Randomisers().SetRandomiserFromStringWithOffset(seedString, offset);
}
void Main::LoadRandomiser(const SeededRandom& randomiserToLoad, const std::string& randomiserName) {
  Randomisers().LoadRandomiser(randomiserToLoad, randomiserName);
}
int32_t Main::GetSeededRandomInt(int32_t min, int32_t max, const std::string& randomiserName) {
  return Randomisers().GetSeededRandomInt(min, max, randomiserName);
}
float Main::GetSeededRandomFloat(float min, float max, const std::string& randomiserName) {
  return Randomisers().GetSeededRandomFloat(min, max, randomiserName);
}
bool Main::GetSeededRandomBool(const std::string& randomiserName) {
  return Randomisers().GetSeededRandomBool(randomiserName);
}

DateTime Main::UtcNow() const {
  const auto* services = GetEngine().FindSystem<engine::PlatformServices>();
  engine::TimePoint now = services ? services->Now() : std::chrono::system_clock::now();
  // system_clock counts from the Unix epoch, so the count can go straight to FromUnixMilliseconds;
  // the part below a millisecond is dropped.
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  return DateTime::FromUnixMilliseconds(millis);
}

DateTime Main::RunDate() const {
  const OnlineSession* online = playfabManager.Get();
  if (online != nullptr && online->isLoggedIn) return online->getTimeResult;
  return UtcNow();
}

DateTime Main::LocalNow() const {
  const auto* services = GetEngine().FindSystem<engine::PlatformServices>();
  engine::TimePoint now = services ? services->Now() : std::chrono::system_clock::now();
  engine::CivilTime local = engine::CivilTime::Local(now);
  DateTime result = DateTime::FromCivil(local.year, local.month, local.day, local.hour,
                                        local.minute, local.second, DateTimeKind::Local);
  // FromCivil is given whole seconds, so the fraction is added here. A tick is 100 ns: 123456789
  // ns adds 1234567 ticks.
  result.ticks += local.nanosecond / 100;
  return result;
}

}  // namespace handhold
