// The choices pop-up of the message queue: it waits its turn behind a message, has no button but
// its confirm, answers every switch as it was set, and a scene change that drops it (shown or
// waiting) tells the caller instead of answering.
#include "ui/generic_choices_widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "engine/core/engine.h"
#include "engine/ui/ui_text.h"

#include "screens_fixture.h"
#include "ui/toggle_switch.h"

namespace handhold {
namespace {

class ChoicesPopup : public test::ScreensFixture {
 protected:
  GenericChoicesWidget* Popup() {
    for (auto* popup : t.GetEngine().FindComponents<GenericChoicesWidget>()) {
      if (!popup->HasClosed()) return popup;
    }
    return nullptr;
  }
  void Ask() {
    Messages().ShowChoices(
        "Sounds", "Pick what plays", {{"music", "MUSIC", true}, {"effects", "EFFECTS", false}},
        "DONE", [this](const PopupChoiceAnswers& a) { answers.push_back(a); },
        [this] { ++dropped; }, true);
  }
  std::vector<PopupChoiceAnswers> answers;
  int dropped = 0;
};

TEST_F(ChoicesPopup, WaitsBehindAMessageThenAnswersEverySwitch) {
  Messages().ShowMessage("Hello", "first", false);
  Ask();
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(Messages().Describe()["queued"][0]["kind"], "choices");
  t.Step(13);
  dynamic_cast<GenericMessageWidget*>(t.GetEngine().FindComponent<GenericMessageWidget>())
      ->CloseMessage();
  t.Step(13);
  GenericChoicesWidget* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->confirmationText->text, "DONE");
  EXPECT_FALSE(popup->choiceRows[2].row->ActiveSelf()) << "the unused row is hidden";
  EXPECT_EQ(Scale(), 0) << "it asked to pause";

  popup->Confirm();
  t.Step(13);
  EXPECT_TRUE(answers.empty()) << "ignored while it opens";
  popup->choiceRows[0].toggle->Toggle();
  popup->choiceRows[1].toggle->Toggle();
  t.Step();
  popup->Confirm();
  t.Step(13);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], (PopupChoiceAnswers{{"music", false}, {"effects", true}}))
      << "switches still sliding count where they go";
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(dropped, 0);
}

TEST_F(ChoicesPopup, ASceneChangeDropsItShownOrWaitingAndSaysSo) {
  Ask();
  Messages().ShowMessage("Later", "queued", false);
  Ask();
  main->EnterScene(Main::kGameScene);
  EXPECT_EQ(dropped, 2) << "the one up and the one waiting";
  t.Step(120);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(Popup(), nullptr);
}

}  // namespace
}  // namespace handhold
