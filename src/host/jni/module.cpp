// What build/libfablewyn.so exports. The Java side is declared, and described, in org/fablewyn/.

#include <jni.h>

#include <cstdlib>
#include <optional>

#include "common/game_run.h"
#include "engine/core/events.h"
#include "engine/scene/director.h"
#include "frame/app.h"
#include "jni/java_host.h"

namespace {

using namespace fw;

// Filled when the library loads. It is declared before the game so that it is destroyed after it,
// since the engine holds its address while a game runs.
std::optional<JavaHost> host;
// Empty before start, after stop and after a start that failed.
std::optional<GameRun> game;

Size sizeOf(jint width, jint height) { return {static_cast<float>(width), static_cast<float>(height)}; }
// Measures against the size the director was last given, by start or by resize, so a touch makes
// sense only after one of them.
Point pointAt(jfloat x, jfloat y) { return toDesignUnits({x, y}, director::windowSize()); }

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
  // The virtual machine calls this before any other function here, so start can rely on the host
  // being there.
  host.emplace(*machine);
  startUp();
  // A host that exits without stopping the game must not leave its scenes to outlive the engine.
  std::atexit([] { game.reset(); });
  // The same version that StaticMethod asks GetEnv for.
  return JNI_VERSION_1_6;
}

JNIEXPORT jintArray Java_org_fablewyn_Game_surfaceAttributes(JNIEnv* java, jclass) {
  // The binding must name each field of the surface attributes, so adding a field there stops this
  // from compiling until the array is revised too. The Java side reads the numbers by position, so
  // their order is part of the interface.
  const auto& [red, green, blue, alpha, depth, stencil, multisamples] = Application::kSurface;
  const jint bits[] = {red, green, blue, alpha, depth, stencil, multisamples};
  jintArray array = java->NewIntArray(std::ssize(bits));
  // A null array means that memory ran out. The Java exception is then already pending, and
  // returning null lets it surface.
  if (array) java->SetIntArrayRegion(array, 0, std::ssize(bits), bits);
  return array;
}

JNIEXPORT jboolean Java_org_fablewyn_Game_start(JNIEnv* java, jclass, jstring assetsFolder, jstring saveFile,
                                                jint width, jint height) {
  // A C++ exception must not unwind into the virtual machine, so a failure is turned into a
  // warning and false.
  try {
    useAssets(fromJava(*java, assetsFolder));
    // If a game is still running, emplace shuts it down before it builds the new one.
    game.emplace(*host, sizeOf(width, height), fromJava(*java, saveFile));
    return JNI_TRUE;
  } catch (const std::exception& error) {
    warn(error.what());
    return JNI_FALSE;
  }
}

JNIEXPORT jboolean Java_org_fablewyn_Game_frame(JNIEnv*, jclass, jdouble seconds) {
  if (!game) return JNI_FALSE;
  director::step(seconds);
  director::draw();
  // False tells the caller that the game is over. The game itself stays until stop is called.
  return director::hasQuit() ? JNI_FALSE : JNI_TRUE;
}

JNIEXPORT void Java_org_fablewyn_Game_resize(JNIEnv*, jclass, jint width, jint height) {
  director::setWindowSize(sizeOf(width, height));
}

JNIEXPORT void Java_org_fablewyn_Game_fingerDown(JNIEnv*, jclass, jfloat x, jfloat y) {
  director::fingerDown(pointAt(x, y));
}

JNIEXPORT void Java_org_fablewyn_Game_fingerMoved(JNIEnv*, jclass, jfloat x, jfloat y) {
  director::fingerMoved(pointAt(x, y));
}

JNIEXPORT void Java_org_fablewyn_Game_fingerUp(JNIEnv*, jclass, jfloat x, jfloat y) {
  director::fingerUp(pointAt(x, y));
}

JNIEXPORT void Java_org_fablewyn_Game_fingerCancelled(JNIEnv*, jclass) { director::fingerCancelled(); }
JNIEXPORT void Java_org_fablewyn_Game_backKeyReleased(JNIEnv*, jclass) { director::backKeyReleased(); }
JNIEXPORT void Java_org_fablewyn_Game_enterBackground(JNIEnv*, jclass) { Application::enterBackground(); }
JNIEXPORT void Java_org_fablewyn_Game_enterForeground(JNIEnv*, jclass) { Application::enterForeground(); }
// Runs GameRun's destructor, so the GL context must still be current on this thread. Stopping
// twice does no harm, because the second reset finds nothing.
JNIEXPORT void Java_org_fablewyn_Game_stop(JNIEnv*, jclass) { game.reset(); }

// The virtual machine finds these by their exported names, so renaming the Java class or method
// breaks the link. They take a jobject because the Java methods belong to an instance.
JNIEXPORT void Java_org_fablewyn_PromoloftRewardedAdmob_PromoloftOnRewardADLoaded(JNIEnv*, jobject) {
  PromoloftOnRewardADLoaded();
}

JNIEXPORT void Java_org_fablewyn_PromoloftRewardedAdmob_PromoloftOnRewardAdFailedToLoad(JNIEnv*, jobject) {
  PromoloftOnRewardAdFailedToLoad();
}

JNIEXPORT void Java_org_fablewyn_PromoloftRewardedAdmob_PromoloftOnUserEarnedReward(JNIEnv*, jobject) {
  PromoloftOnUserEarnedReward();
}

}  // extern "C"
