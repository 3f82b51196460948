// AnalyticsPrivacyPage: fetches the address of the player's data-privacy page, where a player who
// turned analytics off can see and remove what was collected. LocalPrivacyPage answers the game's
// own page at once; an address that is not a web address is a failure.
#pragma once

#include <functional>
#include <string>

namespace handhold {

class AnalyticsPrivacyPage {
 public:
  virtual ~AnalyticsPrivacyPage() = default;
  // Exactly one of the two is called, with the address (or the one that could not be used).
  virtual void FetchPrivacyUrl(std::function<void(const std::string&)> received,
                               std::function<void(const std::string&)> failed) = 0;
};

class LocalPrivacyPage : public AnalyticsPrivacyPage {
 public:
  explicit LocalPrivacyPage(std::string address) : address_(std::move(address)) {}
  void FetchPrivacyUrl(std::function<void(const std::string&)> received,
                       std::function<void(const std::string&)> failed) override;

 private:
  std::string address_;
};

}  // namespace handhold
