package com.brackenfold.service.bare;

/**
 * A Java part that has none of the bridge's methods but getMyDeviceId, which answers with
 * an empty text: the JVM test uses it for the native side's missing-method fallbacks.
 */
public final class JniService {
    private JniService() {}

    public static String getMyDeviceId() { return ""; }
}
