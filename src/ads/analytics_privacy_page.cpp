/*
 * Decides from the stored address alone and runs the chosen callback before returning, so callers
 * must be ready for an immediate answer.
 */
#include "ads/analytics_privacy_page.h"

#include "engine/platform/url_opener.h"

namespace handhold {

void LocalPrivacyPage::FetchPrivacyUrl(std::function<void(const std::string&)> received,
                                       std::function<void(const std::string&)> failed) {
  if (engine::UrlOpener::IsOpenable(address_)) {
    received(address_);
  } else {
    failed(address_);
  }
}

}  // namespace handhold
