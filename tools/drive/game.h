#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drive/bench.h"
#include "drive/film.h"
#include "drive/options.h"
#include "drive/script.h"
#include "drive/sight.h"
#include "frame/host.h"
#include "window/gl_window.h"

namespace fw::drive {

constexpr int kFramesPerSecond = 60;
inline int framesIn(double seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }

/// Something that the game did.
struct Happening {
  Event kind;
  std::string text;

  /// `words` is the whole text or its leading words.
  bool matches(Event wanted, const std::string& words) const;
};

/// The real game, hosted off screen on a clock that moves only when it is told to. A process can have only one.
class Game : private Host {
 public:
  /// Applies the settings of `script`, which must outlive it.
  Game(const Script& script, const Options& options);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game() override;

  /// Makes the start that the script names and runs the first frame.
  void start();
  /// Runs one frame, then checks the assets.
  void step();
  /// Throws `std::runtime_error` if any was missing.
  void checkAssets() const;
  int frame() const { return frame_; }
  double seconds() const { return static_cast<double>(frame_) / kFramesPerSecond; }

  const std::vector<Happening>& log() const { return log_; }
  /// How many such events there are, from that index of the log on.
  int count(Event kind, const std::string& words, std::size_t from = 0) const;

  /// The running scene as it was when it took over.
  const sight::Census& opening() const { return opening_; }

  /// Adds the present frame to the film, if one is being made.
  void film(const std::string& caption);
  /// Ends the film and reports the measurements.
  void finish();

 private:
  void apply(const Command& setting);
  void hear(Event kind, std::string_view text);

  void call(Target, const std::string&, const std::vector<Argument>&) override {}
  std::optional<int> askNumber(Target target, const std::string& method) override;
  std::optional<std::string> askText(Target target, const std::string& method) override;

  const Script& script_;
  std::optional<GlWindow> window_;  ///< only if something is to be drawn
  std::optional<Film> film_;
  std::optional<Bench> bench_;
  std::map<std::string, std::string> answers_{{"isOpenFromList", "0"}, {"bannerHeight", "0"}};
  std::vector<Happening> log_;
  std::vector<std::string> missing_;
  sight::Census opening_;
  int frame_ = 0;
};

}  // namespace fw::drive
