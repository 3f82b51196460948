// CurrencyText: a label that always shows the player's coin balance.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class UiText;
}

namespace handhold {

class CurrencyText : public engine::Component {
 public:
  engine::Ref<engine::UiText> tmp;  // the label on the same object, found at creation

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void CurrencyChangedHandler(int newBalance, bool positive);
  void Show(int balance);

  engine::SubscriptionId subscription = 0;
};

}  // namespace handhold
