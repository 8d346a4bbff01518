package org.plumegala.testsdk;

/** The callback interface the game implements, as a native SDK declares it. */
public interface ILane {
    void onGame(String key, int intValue, String strValue);

    void doGame(String key, int intValue, boolean boolValue, String strValue);

    boolean isGame(String key, int intValue, String strValue);

    /** The same name with a loose integer slot, for a caller that passes the wrong type. */
    boolean isGame(String key, Object intValue, String strValue);

    boolean jumpGame(String key, String strValue, int intValue);

    void setGame(String key, int intValue, boolean boolValue, String strValue, Object anyObject);

    int getIntGame(String key, int intValue, String strValue);

    String getStringGame(String key, int intValue, String strValue);

    long getLongGame(String key, int intValue, String strValue);

    float getFloatGame(String key, int intValue, String strValue);

    double getDoubleGame(String key, int intValue, String strValue);

    Object getObjectGame(String key, int intValue, String strValue);
}
