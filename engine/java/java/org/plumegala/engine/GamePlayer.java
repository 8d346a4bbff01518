package org.plumegala.engine;

/** The engine's Java player class: the running activity that native code asks for. */
public final class GamePlayer {
    public static volatile Object currentActivity;

    private GamePlayer() {}
}
