// NameSelectionUI: the name chooser. It offers four generated names (the first is the player's
// own name when there is one), more names on request, and stores the one picked on the backend
// and then in the save. Players cannot type a name. A name the backend refuses (taken, or not
// allowed) keeps the chooser open with a line that says so and fresh names to pick from.
#pragma once

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "screens/name_generator.h"
#include "ui/ui_widget.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace handhold {

struct BackendError;

class NameSelectionUI : public UiWidget {
 public:
  static constexpr const char* kTakenText = "That name is taken: pick another";
  static constexpr const char* kNotAllowedText = "That name is not allowed: pick another";

  // The four name buttons' labels and pictures, ids 0 to 3.
  std::array<engine::Ref<engine::UiText>, 4> nameTexts;
  std::array<engine::Ref<engine::UiImage>, 4> nameImages;
  // Under the names: why the last pick was refused, or nothing.
  engine::Ref<engine::UiText> statusText;
  // The group's current choice, 0 to 3.
  int selectedChoice = 0;
  bool initialSetting = false;
  // A name change is on its way to the backend.
  bool waitingForAnswer = false;

  void Initialise() override;
  std::string GetRandomName() { return generator_.GetRandomName(); }
  void GetMoreNames();
  void Select(int choice);
  void SetName();
  void NameSetSuccess();
  void NameRefused(const BackendError& error);

  // The name on a button (ids 0 to 3), for tests and the summary.
  std::string NameShown(int id) const;

 private:
  void ShowName(int id, const std::string& name);
  void ShowStatus(const std::string& text);

  NameGenerator generator_;
};

}  // namespace handhold
