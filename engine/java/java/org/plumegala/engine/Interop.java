package org.plumegala.engine;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Proxy;

/**
 * The Java half of the engine's interop: calls by method name with the overload picked from the
 * Java types of the arguments, static fields by name, and interface proxies whose calls go to
 * native code. Only public members are reached.
 */
public final class Interop {
    /** Answered by native code for a method it does not handle; the proxy then answers itself. */
    static final Object NOT_HANDLED = new Object();

    private Interop() {}

    public static Object getStatic(String className, String field) throws Exception {
        Class<?> c = Class.forName(className);
        java.lang.reflect.Field f = c.getField(field);
        if (!Modifier.isStatic(f.getModifiers())) throw new NoSuchFieldException(className + "." + field + " is not static");
        return f.get(null);
    }

    public static Object call(Object target, String name, Object[] args) throws Throwable {
        if (target == null) throw new NullPointerException("call of " + name + " on null");
        return invoke(target.getClass(), target, name, args);
    }

    public static Object callStatic(String className, String name, Object[] args) throws Throwable {
        return invoke(Class.forName(className), null, name, args);
    }

    public static Object newProxy(String interfaceName, long handle) throws Exception {
        Class<?> i = Class.forName(interfaceName);
        if (!i.isInterface()) throw new IllegalArgumentException(interfaceName + " is not an interface");
        return Proxy.newProxyInstance(i.getClassLoader(), new Class<?>[] {i}, new Handler(handle, i));
    }

    static native Object invokeNative(long handle, String method, Object[] args);

    private static Object invoke(Class<?> c, Object target, String name, Object[] args) throws Throwable {
        if (args == null) args = new Object[0];
        Method m = find(c, name, args, target == null);
        if (m == null) throw new NoSuchMethodException(c.getName() + "." + name + describe(args));
        try {
            m.setAccessible(true);
        } catch (RuntimeException ignored) {
            // Not opened to us: the public method is still callable on a public class.
        }
        try {
            return m.invoke(target, args);
        } catch (InvocationTargetException e) {
            throw e.getCause();
        }
    }

    /** The public method that takes these arguments, preferring exact parameter types. */
    private static Method find(Class<?> c, String name, Object[] args, boolean mustBeStatic) {
        Method best = null;
        int bestScore = -1;
        for (Method m : c.getMethods()) {
            if (!m.getName().equals(name) || m.getParameterCount() != args.length) continue;
            if (mustBeStatic && !Modifier.isStatic(m.getModifiers())) continue;
            int score = score(m.getParameterTypes(), args);
            if (score > bestScore) {
                best = m;
                bestScore = score;
            }
        }
        return best;
    }

    /** -1 when an argument does not fit; otherwise the number of exact fits. */
    private static int score(Class<?>[] params, Object[] args) {
        int exact = 0;
        for (int k = 0; k < params.length; ++k) {
            Class<?> p = params[k];
            Object a = args[k];
            if (p.isPrimitive()) {
                if (a == null || box(p) != a.getClass()) return -1;
                ++exact;
            } else if (a == null) {
                // fits any reference type
            } else if (!p.isInstance(a)) {
                return -1;
            } else if (p == a.getClass()) {
                ++exact;
            }
        }
        return exact;
    }

    private static Class<?> box(Class<?> p) {
        if (p == int.class) return Integer.class;
        if (p == long.class) return Long.class;
        if (p == boolean.class) return Boolean.class;
        if (p == float.class) return Float.class;
        if (p == double.class) return Double.class;
        if (p == short.class) return Short.class;
        if (p == byte.class) return Byte.class;
        if (p == char.class) return Character.class;
        return Void.class;
    }

    private static String describe(Object[] args) {
        StringBuilder b = new StringBuilder("(");
        for (int k = 0; k < args.length; ++k) {
            if (k > 0) b.append(", ");
            b.append(args[k] == null ? "null" : args[k].getClass().getName());
        }
        return b.append(")").toString();
    }

    private static final class Handler implements InvocationHandler {
        private final long handle;
        private final Class<?> iface;

        Handler(long handle, Class<?> iface) {
            this.handle = handle;
            this.iface = iface;
        }

        @Override
        public Object invoke(Object proxy, Method method, Object[] args) {
            Object r = invokeNative(handle, method.getName(), args == null ? new Object[0] : args);
            if (r != NOT_HANDLED) return r;
            // The default handling of a proxy: identity for the Object methods, zero values else.
            switch (method.getName()) {
                case "toString":
                    if (method.getParameterCount() == 0)
                        return iface.getName() + "$Proxy@" + Integer.toHexString(System.identityHashCode(proxy));
                    break;
                case "hashCode":
                    if (method.getParameterCount() == 0) return System.identityHashCode(proxy);
                    break;
                case "equals":
                    if (method.getParameterCount() == 1) return proxy == args[0];
                    break;
                default:
                    break;
            }
            Class<?> t = method.getReturnType();
            if (t == boolean.class) return Boolean.FALSE;
            if (t == int.class) return 0;
            if (t == long.class) return 0L;
            if (t == float.class) return 0f;
            if (t == double.class) return 0d;
            if (t == short.class) return (short) 0;
            if (t == byte.class) return (byte) 0;
            if (t == char.class) return (char) 0;
            return null;
        }
    }
}
