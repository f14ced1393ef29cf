#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace fw {

/// The program that runs the game. The game calls its static methods by name; one that it lacks is skipped.
class Host {
 public:
  enum class Target { Activity, Advertising };
  using Argument = std::variant<int, std::string>;

  virtual ~Host() = default;
  virtual void call(Target target, const std::string& method, const std::vector<Argument>& arguments) = 0;
  /// Nothing when the method is missing.
  virtual std::optional<int> askNumber(Target target, const std::string& method) = 0;
  virtual std::optional<std::string> askText(Target target, const std::string& method) = 0;
};

/// The host must outlive the game. With none, every method counts as missing.
void setHost(Host* host);

// The advertising service's news of a rewarded video. Any thread may call these.
void PromoloftOnRewardADLoaded();
void PromoloftOnRewardAdFailedToLoad();
void PromoloftOnUserEarnedReward();

}  // namespace fw
