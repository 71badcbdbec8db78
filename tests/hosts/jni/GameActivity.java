package com.quorvanlab.brambleden;

import java.lang.ref.WeakReference;

/** Stands in for the activity and writes down what the game asks of the Java side. */
public class GameActivity {
    private static final StringBuilder calls = new StringBuilder();
    private static WeakReference<String> lastText = new WeakReference<>(null);

    private static native void nativeInit();

    public static void start() {
        System.loadLibrary("brambleden");
        nativeInit();
    }

    public static void record(String call) { calls.append(call).append(';'); }

    public static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    /** Records whether the game still holds the text that it last printed. */
    public static void recordLeak() {
        System.gc();
        if (lastText.get() != null) record("leak");
    }

    public static void shareImage(String file) { record("shareImage " + file); }

    public static void DowloadImage(String file) { throw new SecurityException(file); }

    public static void FirebaseEvent(String name) { record("FirebaseEvent " + name); }

    public static void PrintValue(String text) {
        lastText = new WeakReference<>(text);
        text.codePoints().forEach(letter -> record(Integer.toHexString(letter)));
    }
}
