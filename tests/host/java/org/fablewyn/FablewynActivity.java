package org.fablewyn;

/** The test host's activity. It lacks shareLink on purpose. */
final class FablewynActivity {
  static int isOpenFromList() {
    TestHost.calls.add("isOpenFromList");
    return 0;
  }

  static void AppOpenMethod() {
    TestHost.calls.add("AppOpenMethod");
  }

  static void firebaseEvent(String name) {
    TestHost.calls.add("firebaseEvent " + name);
  }
}
