#pragma once

#include "activities/kit/activity.h"

namespace fw {

/// What the two scenes at the tent have in common: the top buttons, one task book, Marina and a touch lock.
class TentActivity : public Activity {
 protected:
  explicit TentActivity(const char* screen);

  Skeleton* addMermaid(Point at);
  void addTentBook();

  bool isLocked() const { return locked_; }
  /// Shuts the lock, and forgets any opening that was still to come.
  void lock();
  void unlockAfter(float seconds) { scheduleOnce(&TentActivity::touchmanage, seconds); }

 private:
  void touchmanage() { locked_ = false; }

  bool locked_ = false;
};

}  // namespace fw
