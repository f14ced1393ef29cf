/*
 * Carries the game's calls to static Java methods through JNI and brings the answers back. Each
 * call makes a StaticMethod on the stack, which finds the thread's environment, the class and the
 * method, and holds a frame of local references until it goes out of scope. If any look-up fails,
 * id stays null and the caller gives up before it uses the environment.
 */
#include "jni/java_host.h"

namespace fw {
namespace {

constexpr const char* kActivityClass = "org/fablewyn/FablewynActivity";
constexpr const char* kAdvertisingClass = "org/fablewyn/Promoloft";
constexpr const char* kStringType = "Ljava/lang/String;";
constexpr jint kLocalReferences = 16;

/// One look-up. Every Java reference made while it lives is released with it.
class StaticMethod {
 public:
  StaticMethod(JavaVM& machine, Host::Target target, const std::string& name, const std::string& signature) {
    // Fails on a thread that is not attached to the virtual machine.
    if (machine.GetEnv(reinterpret_cast<void**>(&java), JNI_VERSION_1_6) != JNI_OK) return;
    hasFrame_ = java->PushLocalFrame(kLocalReferences) == JNI_OK;
    if (hasFrame_) owner = java->FindClass(target == Host::Target::Activity ? kActivityClass : kAdvertisingClass);
    if (owner) id = java->GetStaticMethodID(owner, name.c_str(), signature.c_str());
    // A failed look-up leaves an exception pending, and hardly any JNI call is allowed until it is
    // cleared.
    java->ExceptionClear();
  }
  StaticMethod(const StaticMethod&) = delete;
  StaticMethod& operator=(const StaticMethod&) = delete;
  ~StaticMethod() {
    // This also ends the life of a returned jstring, so askText copies the text out before the
    // frame goes.
    if (hasFrame_) java->PopLocalFrame(nullptr);
  }

  /// Prints and clears what the host's method threw, if anything.
  bool threw() const {
    if (!java->ExceptionCheck()) return false;
    // ExceptionDescribe clears the pending exception as a side effect.
    java->ExceptionDescribe();
    return true;
  }

  JNIEnv* java = nullptr;
  jclass owner = nullptr;
  jmethodID id = nullptr;  ///< null if it was not found

 private:
  bool hasFrame_ = false;
};

// A number followed by a text gives (ILjava/lang/String;)V, and no arguments give ()V. A Java
// method whose parameters differ from this is not found.
std::string signatureOf(const std::vector<Host::Argument>& arguments) {
  std::string types;
  for (const Host::Argument& argument : arguments) types += std::holds_alternative<int>(argument) ? "I" : kStringType;
  return "(" + types + ")V";
}

jvalue toJava(JNIEnv& java, const Host::Argument& argument) {
  if (const int* number = std::get_if<int>(&argument)) return {.i = *number};
  return {.l = java.NewStringUTF(std::get<std::string>(argument).c_str())};
}

}  // namespace

void JavaHost::call(Target target, const std::string& method, const std::vector<Argument>& arguments) {
  const StaticMethod found(machine_, target, method, signatureOf(arguments));
  if (!found.id) return;
  std::vector<jvalue> values;
  values.reserve(arguments.size());
  for (const Argument& argument : arguments) values.push_back(toJava(*found.java, argument));
  // NewStringUTF throws when memory runs out, and the method must not be called with that pending.
  if (found.threw()) return;
  found.java->CallStaticVoidMethodA(found.owner, found.id, values.data());
  found.threw();
}

std::optional<int> JavaHost::askNumber(Target target, const std::string& method) {
  const StaticMethod found(machine_, target, method, "()I");
  if (!found.id) return std::nullopt;
  const int answer = found.java->CallStaticIntMethod(found.owner, found.id);
  // After a throw the returned number means nothing, so it is dropped.
  return found.threw() ? std::nullopt : std::optional(answer);
}

std::optional<std::string> JavaHost::askText(Target target, const std::string& method) {
  const StaticMethod found(machine_, target, method, std::string("()") + kStringType);
  if (!found.id) return std::nullopt;
  auto* answer = static_cast<jstring>(found.java->CallStaticObjectMethod(found.owner, found.id));
  return found.threw() ? std::nullopt : std::optional(fromJava(*found.java, answer));
}

std::string fromJava(JNIEnv& java, jstring text) {
  if (!text) return {};
  // The buffer is sized in bytes of modified UTF-8, but the region is given in UTF-16 units. A
  // lone é is two bytes and one unit, so swapping the two lengths would break any text beyond
  // ASCII.
  std::string bytes(java.GetStringUTFLength(text), '\0');
  java.GetStringUTFRegion(text, 0, java.GetStringLength(text), bytes.data());
  return bytes;
}

}  // namespace fw
