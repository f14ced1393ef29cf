package org.fablewyn;

/**
 * The game, as a Java host drives it. Call everything from the one thread that holds the OpenGL ES 2 context.
 *
 * <p>The game calls back static methods of two classes that the host supplies, {@code org.fablewyn.FablewynActivity}
 * and {@code org.fablewyn.Promoloft}; tests/host/java has an example of each. Whatever they lack is skipped.
 */
public final class Game {
  static {
    System.loadLibrary("fablewyn");
  }

  private Game() {}

  /** What the surface must have: bits of red, green, blue, alpha, depth and stencil, then multisamples. */
  public static native int[] surfaceAttributes();

  /** Launches the game on a surface of that many pixels. Returns false, having said why, if it cannot. */
  public static native boolean start(String assetsFolder, String saveFile, int width, int height);

  /** Lets time pass and draws; meant for 60 calls a second. Returns false once the game wants to end. */
  public static native boolean frame(double seconds);

  public static native void resize(int width, int height);

  // The first finger only, in pixels from the top left.
  public static native void fingerDown(float x, float y);

  public static native void fingerMoved(float x, float y);

  public static native void fingerUp(float x, float y);

  public static native void fingerCancelled();

  public static native void backKeyReleased();

  public static native void enterBackground();

  public static native void enterForeground();

  /** Call it while the context still exists. */
  public static native void stop();
}
