/*
 * Runs a Java object inside this process and lets the engine call its methods by name through JNI.
 * Making the activity loads libjvm and starts the JVM if none runs yet, then finds the class,
 * hooks up its message method and constructs the instance. Each call builds a method signature
 * from its arguments, invokes the method and turns a Java exception into an `Error`. In the other
 * direction, `ReceiveMessage` passes Java's messages to `SendMessage`.
 */
#include "engine/device/java_activity.h"

#include <dlfcn.h>
#include <jni.h>

#include <cstdlib>
#include <mutex>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

using CreateJavaVm = jint (*)(JavaVM**, void**, void*);

/// The libjvm of JAVA_HOME, or else of the system's default Java.
void* LoadJvm() {
    // The order is the preference. A candidate that does not load is passed over, so a JAVA_HOME
    // without a libjvm still falls through to the system's Java; the bare name at the end leaves
    // the search to the dynamic loader.
    std::vector<std::string> candidates;
    if (const char* home = std::getenv("JAVA_HOME"); home && *home) {
        candidates.push_back(std::string(home) + "/lib/server/libjvm.so");
    }
    candidates.push_back("/usr/lib/jvm/default-java/lib/server/libjvm.so");
    candidates.push_back("libjvm.so");
    for (const std::string& path : candidates) {
        if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL)) return library;
    }
    throw Error("there is no JVM: set JAVA_HOME or install default-jdk-headless");
}

/// The process's one JVM: JNI cannot make a second, even after the first has gone.
JavaVM* Jvm(const std::string& classPath) {
    static JavaVM* jvm = nullptr;
    static std::string startedWith;
    if (jvm) {
        // The class path is fixed when the JVM starts, so a different one cannot be honoured
        // later. The same one gets the running JVM again.
        if (classPath != startedWith) throw Error("the JVM runs with another class path already");
        return jvm;
    }
    const auto create = reinterpret_cast<CreateJavaVm>(dlsym(LoadJvm(), "JNI_CreateJavaVM"));
    if (!create) throw Error("libjvm has no JNI_CreateJavaVM");
    std::string option = "-Djava.class.path=" + classPath;
    // -Xrs makes the JVM use fewer operating system signals, which leaves handlers such as the one
    // for SIGINT to the host process. The count of 2 below must match this array.
    JavaVMOption options[] = {{option.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, 2, options, JNI_FALSE};
    JNIEnv* env = nullptr;
    if (create(&jvm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
        // Back to null, so that a later call does not take the failed start for a running JVM.
        jvm = nullptr;
        throw Error("the JVM did not start");
    }
    startedWith = classPath;
    return jvm;
}

// A `JNIEnv` belongs to one thread and must not be stored or shared, so each use asks for the
// current thread's own. A thread that the JVM does not know yet is attached first.
JNIEnv* EnvOf(JavaVM* jvm) {
    JNIEnv* env = nullptr;
    if (jvm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) == JNI_EDETACHED) {
        jvm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
    }
    if (!env) throw Error("this thread cannot reach the JVM");
    return env;
}

// A null string gives "". The characters are read as UTF-16 because JNI's own UTF-8 functions use
// a modified form that writes characters beyond U+FFFF differently. They need not end in a zero,
// hence the explicit length.
std::string ToText(JNIEnv* env, jstring string) {
    if (!string) return "";
    const jsize length = env->GetStringLength(string);
    const jchar* chars = env->GetStringChars(string, nullptr);
    std::u16string text(reinterpret_cast<const char16_t*>(chars), std::size_t(length));
    env->ReleaseStringChars(string, chars);
    return ToUtf8(text);
}

// The length counts UTF-16 units, not characters: an emoji beyond U+FFFF counts as 2.
jstring ToJava(JNIEnv* env, const std::string& text) {
    const std::u16string units = ToUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), jsize(units.size()));
}

/// Throws the pending Java exception, if there is one, as an error.
void ThrowPending(JNIEnv* env, std::string_view what) {
    const jthrowable pending = env->ExceptionOccurred();
    if (!pending) return;
    // Must come before the lookups below, since JNI forbids most calls while an exception is
    // pending.
    env->ExceptionClear();
    const jclass type = env->FindClass("java/lang/Object");
    const jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    const auto text = static_cast<jstring>(env->CallObjectMethod(pending, toString));
    // `toString` is Java code and may throw as well. Then its result is unusable, a fixed text
    // takes its place, and the new exception is cleared in turn.
    std::string description = env->ExceptionCheck() ? "an exception" : ToText(env, text);
    env->ExceptionClear();
    env->DeleteLocalRef(pending);
    throw Error("{}: {}", what, description);
}

// Runs on whichever Java thread sent the message. It only copies the texts and queues them, so the
// scene is not touched here.
void JNICALL ReceiveMessage(JNIEnv* env, jclass, jstring object, jstring method, jstring text) {
    SendMessage(ToText(env, object), ToText(env, method), ToText(env, text));
}

class JavaActivity final : public Activity {
public:
    JavaActivity(const std::string& classPath, const std::string& className) : jvm(Jvm(classPath)) {
        JNIEnv* env = EnvOf(jvm);
        // JNI wants slashes in class names: "com.example.Main" is looked up as "com/example/Main".
        const jclass local = env->FindClass(ReplaceAll(className, ".", "/").c_str());
        ThrowPending(env, "cannot find the class " + className);
        // Local references hold only on the thread that got them, while `Call` may come from
        // another one, so the class and the instance are kept as global references.
        type = static_cast<jclass>(env->NewGlobalRef(local));
        const JNINativeMethod send{
            const_cast<char*>("sendMessage"),
            const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
            reinterpret_cast<void*>(&ReceiveMessage)};
        // Fails with a pending exception when the class declares no such native method. That
        // method is optional, so the exception is dropped; left pending, it would be taken for a
        // missing constructor below. Registering before the instance is made lets its constructor
        // send messages already.
        if (env->RegisterNatives(type, &send, 1) != JNI_OK) env->ExceptionClear();
        const jmethodID make = env->GetMethodID(type, "<init>", "()V");
        ThrowPending(env, className + " has no constructor without arguments");
        const jobject made = env->NewObject(type, make);
        ThrowPending(env, "cannot make a " + className);
        instance = env->NewGlobalRef(made);
    }

    // Gives up the object but leaves the JVM running for a later activity.
    ~JavaActivity() override {
        JNIEnv* env = EnvOf(jvm);
        env->DeleteGlobalRef(instance);
        env->DeleteGlobalRef(type);
    }

    Value Call(const std::string& method, std::span<const std::string> arguments,
               Returns returns) override {
        JNIEnv* env = EnvOf(jvm);
        // The frame collects the local references made during the call, which would otherwise pile
        // up on a thread that does not return to Java. Its guard pops it on every way out,
        // including a thrown error.
        if (env->PushLocalFrame(jint(arguments.size() + 4)) != 0) ThrowPending(env, method);
        struct Frame {
            JNIEnv* env;
            ~Frame() { env->PopLocalFrame(nullptr); }
        } frame{env};
        std::string signature = "(";
        std::vector<jvalue> values;
        for (const std::string& argument : arguments) {
            signature += "Ljava/lang/String;";
            values.push_back({.l = ToJava(env, argument)});
        }
        // The signature has to match exactly, return type included. Two arguments and
        // `Returns::Integer` give "(Ljava/lang/String;Ljava/lang/String;)I", which does not find a
        // method that returns long.
        signature += returns == Returns::Text      ? ")Ljava/lang/String;"
                     : returns == Returns::Integer ? ")I"
                                                   : ")V";
        const jmethodID id = env->GetMethodID(type, method.c_str(), signature.c_str());
        ThrowPending(env, "the activity has no method " + method + signature);
        switch (returns) {
            case Returns::Text: {
                const auto result =
                    static_cast<jstring>(env->CallObjectMethodA(instance, id, values.data()));
                ThrowPending(env, "the activity's " + method + " failed");
                // The text is copied into the `Value` before the guard pops the frame and ends
                // `result`.
                return Value(ToText(env, result));
            }
            case Returns::Integer: {
                const jint result = env->CallIntMethodA(instance, id, values.data());
                ThrowPending(env, "the activity's " + method + " failed");
                return Value(int(result));
            }
            default:
                env->CallVoidMethodA(instance, id, values.data());
                ThrowPending(env, "the activity's " + method + " failed");
                return {};
        }
    }

private:
    JavaVM* const jvm;
    jclass type = nullptr;
    jobject instance = nullptr;
};

}  // namespace

std::unique_ptr<Activity> MakeJavaActivity(const std::string& classPath,
                                           const std::string& className) {
    return std::make_unique<JavaActivity>(classPath, className);
}

}  // namespace Engine
