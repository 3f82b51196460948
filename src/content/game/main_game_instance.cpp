#include "content/game/main_game_instance.h"

#include "ads/easy_mobile_manager.h"
#include "ads/local_advertising_provider.h"
#include "audio/game_audio.h"
#include "climber/climber_look_wearer.h"
#include "content/audio/sound_bank.h"
#include "content/game/customisation_catalogue.h"
#include "content/game/game_sounds.h"
#include "content/screens/advert_card_layout.h"
#include "content/screens/popup_templates.h"
#include "core/loading_cover_view.h"
#include "core/loading_screen.h"
#include "core/main.h"
#include "core/pause_manager.h"
#include "customisation/customisation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "online/client/playfab_manager.h"
#include "ui/simple_message_system.h"

namespace handhold {

void RegisterMainGameInstance(engine::Engine& engine) {
  // The message queue on the root makes its pop-ups from these.
  RegisterPopupTemplates(engine);
  // The local provider plays its adverts from this.
  RegisterAdvertCard(engine);
  engine.Templates().Register(Main::kTemplateName, [](engine::SceneObject& root) {
    engine::Engine& e = root.GetEngine();
    // Before Main, which finds it when it wakes.
    root.AddComponent<PlayfabManager>();
    root.AddComponent<LocalAdvertisingProvider>();
    root.AddComponent<EasyMobileManager>();
    root.AddComponent<Main>().audioMixer = &engine::AudioSystem::Of(e).Mixer();
    root.AddComponent<PauseManager>();
    root.AddComponent<SimpleMessageSystem>();
    // The catalogue wakes after Main, whose save it lengthens; the wearer keeps the climber's
    // look in step with it, so a run started straight into the game scene wears the saved choice.
    AuthorCustomisationCatalogue(root.AddComponent<CustomisationSystem>());
    root.AddComponent<ClimberLookWearer>();
    engine::SceneObject& cover = e.CreateObject("LoadingCover", &root);
    cover.AddComponent<LoadingScreen>();
    cover.AddComponent<LoadingCoverView>();
    // Effects play from any scene, so their manager lives on the root.
    const SoundBank& sounds = GameSounds();
    AddSoundEffectManager(
        e.CreateObject("SoundEffects", &root),
        {sounds.Effect("buttonClick"), sounds.Effect("upgrade"), sounds.Effect("confirm"),
         sounds.Effect("purchase"), sounds.Effect("fail"), sounds.Effect("popupMessage")});
  });
}

}  // namespace handhold
