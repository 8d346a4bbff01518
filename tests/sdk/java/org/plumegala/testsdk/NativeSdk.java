package org.plumegala.testsdk;

import java.util.ArrayList;
import java.util.List;

import org.plumegala.engine.GamePlayer;

/**
 * A stand-in for a native SDK written in Java: its bridge object answers the game's eleven
 * operations from simple rules and records every call; the game's callback proxy arrives with
 * set("game", ...) and is called back through the static helpers below.
 */
public final class NativeSdk {
    /** The static field named by the self-description. */
    public static NativeSdk sBridge = new NativeSdk();

    private static final List<String> calls = new ArrayList<>();
    private static volatile ILane lane;

    /** Installs an activity whose toString() is the given self-description. */
    public static void install(String description) {
        GamePlayer.currentActivity = new Object() {
            @Override
            public String toString() {
                return description;
            }
        };
    }

    public static void uninstall() {
        GamePlayer.currentActivity = null;
        lane = null;
        sBridge = new NativeSdk();
        synchronized (calls) {
            calls.clear();
        }
    }

    /** Every call so far, one line each, and forgets them. */
    public static String takeCalls() {
        synchronized (calls) {
            String all = String.join("\n", calls);
            calls.clear();
            return all;
        }
    }

    private static void record(String line) {
        synchronized (calls) {
            calls.add(line);
        }
    }

    private static void failOn(String key) {
        if ("throw".equals(key)) throw new IllegalStateException("native side failed for " + key);
    }

    // The game-to-Java operations, under the names the self-description gives.

    public void onSdk(String key, int intValue, String strValue) {
        failOn(key);
        record("on " + key + " " + intValue + " " + strValue);
    }

    public void doSdk(String key, int intValue, boolean boolValue, String strValue) {
        record("do " + key + " " + intValue + " " + boolValue + " " + strValue);
    }

    public boolean isSdk(String key, int intValue, String strValue) {
        failOn(key);
        record("is " + key);
        return intValue > 0;
    }

    public boolean jumpSdk(String key, String strValue, int intValue) {
        record("jump " + key + " " + strValue + " " + intValue);
        return strValue.startsWith("https://");
    }

    public void setSdk(String key, int intValue, boolean boolValue, String strValue, Object anyObject) {
        if ("game".equals(key) && anyObject instanceof ILane) lane = (ILane) anyObject;
        record("set " + key + " " + intValue + " " + boolValue + " " + strValue + " "
                + (anyObject == null ? "null" : anyObject.getClass().getName() + "=" + (anyObject instanceof ILane ? "lane" : anyObject)));
    }

    public int getIntSdk(String key, int intValue, String strValue) {
        failOn(key);
        return intValue * 2;
    }

    public String getStringSdk(String key, int intValue, String strValue) {
        return "null".equals(key) ? null : key + ":" + strValue;
    }

    public long getLongSdk(String key, int intValue, String strValue) {
        return intValue * 1_000_000_000L;
    }

    public float getFloatSdk(String key, int intValue, String strValue) {
        return intValue / 2f;
    }

    public double getDoubleSdk(String key, int intValue, String strValue) {
        return intValue / 4.0;
    }

    public Object getObjectSdk(String key, int intValue, String strValue) {
        if ("none".equals(key)) return null;
        return new StringBuilder(key).append('#').append(intValue);
    }

    // The native side calling the game back through the proxy it was given.

    private static ILane lane() {
        if (lane == null) throw new IllegalStateException("the game has not handed its callback proxy");
        return lane;
    }

    public static boolean hasLane() {
        return lane != null;
    }

    /** Calls the game's callbacks of every kind once and returns what they answered, one per line. */
    public static String callGame(String key, int intValue, String strValue) {
        ILane l = lane();
        l.onGame(key, intValue, strValue);
        l.doGame(key, intValue, true, strValue);
        l.setGame(key, intValue, false, strValue, Long.valueOf(42L));
        StringBuilder b = new StringBuilder();
        b.append(l.isGame(key, intValue, strValue)).append('\n');
        b.append(l.jumpGame(key, strValue, intValue)).append('\n');
        b.append(l.getIntGame(key, intValue, strValue)).append('\n');
        b.append(l.getStringGame(key, intValue, strValue)).append('\n');
        b.append(l.getLongGame(key, intValue, strValue)).append('\n');
        b.append(l.getFloatGame(key, intValue, strValue)).append('\n');
        b.append(l.getDoubleGame(key, intValue, strValue)).append('\n');
        Object o = l.getObjectGame(key, intValue, strValue);
        b.append(o == null ? "null" : o.getClass().getName() + "=" + o);
        return b.toString();
    }

    /** An "on" callback with a null text, as the SDK's own thread would send it. */
    public static void onFromThread(String key, int intValue) throws InterruptedException {
        ILane l = lane();
        Thread t = new Thread(() -> l.onGame(key, intValue, null), "native-sdk");
        t.start();
        t.join();
    }

    /** The "is" callback with a text where the integer belongs. */
    public static boolean isWithTextForInt(String key) {
        return lane().isGame(key, (Object) "seven", "x");
    }

    /** The proxy's own toString, which the game does not describe. */
    public static String laneText() {
        return lane().toString();
    }

    /** getObject, reporting a Java exception as its text. */
    public static String getObjectOrError(String key, int intValue) {
        try {
            Object o = lane().getObjectGame(key, intValue, "");
            return o == null ? "null" : String.valueOf(o);
        } catch (RuntimeException e) {
            return "error: " + e.getMessage();
        }
    }
}
