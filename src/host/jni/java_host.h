#pragma once

#include <jni.h>

#include "frame/host.h"

namespace fw {

/// Calls static methods of org.fablewyn.FablewynActivity and org.fablewyn.Promoloft, looked up at each call.
/// A class or method that is missing is skipped, and no exception is ever left pending.
class JavaHost : public Host {
 public:
  explicit JavaHost(JavaVM& machine) : machine_(machine) {}

  void call(Target target, const std::string& method, const std::vector<Argument>& arguments) override;
  std::optional<int> askNumber(Target target, const std::string& method) override;
  std::optional<std::string> askText(Target target, const std::string& method) override;

 private:
  JavaVM& machine_;
};

/// Null is the empty text.
std::string fromJava(JNIEnv& java, jstring text);

}  // namespace fw
