// The game's own consent dialog: a choices pop-up over the menus with the two toggles, both off,
// that goes only with an answer; a launch straight into a run asks once the menus are reached, and
// a scene change that takes the dialog away brings it back.
#include "ads/popup_consent_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads_fixture.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_text.h"
#include "ui/generic_choices_widget.h"
#include "ui/toggle_switch.h"

namespace handhold {
namespace {

class ConsentPopup : public test::AdsFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up first, and the flag is then in place before a test body calls
    // Start.
    AdsFixture::SetUp();
    realDialog = true;
  }
  // Skips pop-ups that report themselves closed, because the engine can still find such a
  // component. Returns null when no pop-up is open.
  GenericChoicesWidget* Popup() {
    for (auto* popup : t.GetEngine().FindComponents<GenericChoicesWidget>()) {
      if (!popup->HasClosed()) return popup;
    }
    return nullptr;
  }
  // Lists the labels of the active rows only, in row order, so a row that is missing or switched
  // off does not count as a choice on offer.
  std::vector<std::string> Labels(GenericChoicesWidget& popup) {
    std::vector<std::string> out;
    for (const auto& row : popup.choiceRows) {
      if (row.row && row.row->ActiveSelf()) out.push_back(row.label->text);
    }
    return out;
  }
};

TEST_F(ConsentPopup, AsksWithBothTogglesOffAndSavesTheAnswer) {
  Start({}, false, EeaRegionStatus::InEea);
  GenericChoicesWidget* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->headingText->text, PopupConsentDialog::kHeading);
  EXPECT_EQ(Labels(*popup), (std::vector<std::string>{"PERSONALISED ADS", "USAGE ANALYTICS"}));
  EXPECT_EQ(popup->confirmationText->text, "SAVE CHOICES");
  EXPECT_EQ(popup->Answers(),
            (PopupChoiceAnswers{{"toggle_advertising", false}, {"toggle_analytics", false}}));
  EXPECT_TRUE(manager->Describe()["dialogUp"]);

  // About a fifth of a second passes before the first toggle is touched, and again after Confirm
  // before the pop-up is expected to be gone.
  t.Step(13);
  popup->choiceRows[0].toggle->Toggle();
  t.Step(20);
  popup->Confirm();
  t.Step(13);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(SavedRecord().advertisingConsent, EasyMobileManager::kGranted);
  EXPECT_EQ(SavedRecord().analyticsConsent, EasyMobileManager::kRevoked);
  // The order matters: the grant reaches the provider before it is started.
  EXPECT_EQ(Fake()->calls, (std::vector<std::string>{"grant", "start"}));
  EXPECT_EQ(opened.size(), 1u) << "analytics just turned off: the privacy page opens";
  EXPECT_FALSE(manager->Describe()["dialogUp"]);
}

TEST_F(ConsentPopup, ASceneChangeThatDropsItBringsItBackOverTheNextMenus) {
  Start({}, false, EeaRegionStatus::Unknown);
  ASSERT_NE(Popup(), nullptr);
  main->EnterScene(Main::kGameScene);
  // Two seconds for the scene change to finish, both here and on the way back to the menus.
  t.Step(120);
  ASSERT_EQ(SceneName(), Main::kGameScene);
  EXPECT_EQ(Popup(), nullptr) << "not over a run";
  EXPECT_FALSE(Fake()->started) << "still unanswered";

  main->EnterScene(Main::kMainMenuScene);
  t.Step(120);
  GenericChoicesWidget* popup = Popup();
  ASSERT_NE(popup, nullptr) << "asked again";
  t.Step(13);
  // Confirmed with the toggles untouched, so the answer is the default of both off, saved as
  // revoked. The count of one below shows that losing the first dialog was not taken for an
  // answer.
  popup->Confirm();
  t.Step(13);
  EXPECT_EQ(SavedRecord().advertisingConsent, EasyMobileManager::kRevoked);
  EXPECT_EQ(consentGivenCount, 1);
}

}  // namespace
}  // namespace handhold
