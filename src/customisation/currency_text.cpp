/*
 * Writes the coin balance into the text on the same object, once from the saved record at Start
 * and then from each CurrencyChanged event until OnDestroy.
 */
#include "customisation/currency_text.h"

#include <string>

#include <spdlog/spdlog.h>

#include "customisation/currency_and_unlocks.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_text.h"

namespace handhold {

void CurrencyText::Awake() {
  tmp = GetObject().GetComponent<engine::UiText>();
  if (!tmp)
    spdlog::error("CurrencyText on {} needs a UiText on the same object", GetObject().Name());
}

void CurrencyText::Start() {
  Show(CurrencyAndUnlocks::GetCurrentCurrency());
  // The event lives for the whole process, so the id is kept for OnDestroy to end the
  // subscription.
  subscription =
      CurrencyAndUnlocks::CurrencyChanged().Subscribe(this, &CurrencyText::CurrencyChangedHandler);
}

void CurrencyText::OnDestroy() {
  CurrencyAndUnlocks::CurrencyChanged().Unsubscribe(subscription);
}

void CurrencyText::CurrencyChangedHandler(int newBalance, bool /*positive*/) {
  Show(newBalance);
}

void CurrencyText::Show(int balance) {
  if (engine::UiText* label = tmp.Get()) label->SetText(std::to_string(balance));
}

}  // namespace handhold
