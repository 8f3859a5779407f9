package com.brackenfold.service;

/**
 * The Java side of the native bridge: the static methods the native side calls, with the
 * names, signatures and argument orders it looks up, and the native methods it exports.
 *
 * This build of the class stands in for the app's Java part in the JVM test: each static
 * method records its call (read with {@link #takeCalls()}) and, where the real part would
 * answer through a native, answers the same way.
 */
public final class JniService {
    private static final StringBuilder calls = new StringBuilder();

    /** What getMyDeviceId returns (null and "" allowed). */
    public static String deviceId = "jvm-device";
    /** How share answers: 0 not at all, 1 success, 2 failure, 3 success reported twice. */
    public static int shareAnswer = 0;
    /** What getLocalCountry and getLocalLanguage send back. */
    public static String country = "NO";
    public static String language = "nb";
    /** A character outside the basic plane, for the string conversion. */
    public static final String dice = "\uD83C\uDFB2";

    private JniService() {}

    private static void record(String call) {
        synchronized (calls) {
            calls.append(call).append('\n');
        }
    }

    /** The calls recorded since the last take, one per line. */
    public static String takeCalls() {
        synchronized (calls) {
            String taken = calls.toString();
            calls.setLength(0);
            return taken;
        }
    }

    /** Loads the natives from the library of that name (a library built into the process counts). */
    public static void loadNatives(String library) {
        System.loadLibrary(library);
    }

    // ---- Called by the native side --------------------------------------------------------

    public static void playAd() { record("playAd"); }

    public static void isTodayVideoOver() { record("isTodayVideoOver"); }

    public static String getMyDeviceId() {
        record("getMyDeviceId");
        return deviceId;
    }

    public static void exitGame() { record("exitGame"); }

    public static void httpUrl(String url) { record("httpUrl|" + url); }

    public static void bbs() { record("bbs"); }

    public static void moreGame() { record("moreGame"); }

    public static void getLocalLanguage() {
        record("getLocalLanguage");
        sendLocalLanguage(language);
    }

    public static void getLocalCountry() {
        record("getLocalCountry");
        sendLocalCountry(country);
    }

    public static void share(int kind, String title, String text, String url) {
        record("share|" + kind + "|" + title + "|" + text + "|" + url);
        switch (shareAnswer) {
            case 1: shareSuccess(); break;
            case 2: shareFail(); break;
            case 3: shareSuccess(); shareSuccess(); break;
            default: break;
        }
    }

    public static void playVideo() { record("playVideo"); }

    public static void onEventNew(int id, String text) { record("onEventNew|" + id + "|" + text); }

    public static void onEventNewValue(int id, int value, String text) {
        record("onEventNewValue|" + id + "|" + value + "|" + text);
    }

    public static void onEvent(float amount, String label, int kind) {
        record("onEvent(F)|" + amount + "|" + label + "|" + kind);
    }

    public static void onEvent(int amount, String label, int kind) {
        record("onEvent(I)|" + amount + "|" + label + "|" + kind);
    }

    /** Calls every native once, as the app's Java part may. */
    public static void callEveryNative() {
        sendLocalCountry(country);
        sendLocalLanguage(language);
        httpResponseMsg("{\"ok\":true}");
        getGoods("goods");
        getUMengVersion("1.0");
        updateNavicat("{}");
        resumeSound();
        setSound(true);
        shareSuccess();
        shareFail();
    }

    // ---- Implemented by the native side ---------------------------------------------------

    public static native void shareSuccess();

    public static native void shareFail();

    public static native void sendLocalCountry(String country);

    public static native void sendLocalLanguage(String language);

    public static native void httpResponseMsg(String message);

    public static native void getGoods(String goods);

    public static native void getUMengVersion(String version);

    public static native void updateNavicat(String data);

    public static native void resumeSound();

    public static native void setSound(boolean on);
}
