/*
 * Calls static Java methods by class path, name and signature. Each call makes a StaticCall, which
 * gets the thread's JNI environment, opens a frame for local references and looks up the method.
 * The Java method is called only if id was found, and the destructor tidies up on every way out.
 */
#include "hosts/jni/java_host.h"

#include <vector>

#include "engine/text.h"

namespace brambleden {
namespace {

// One lookup and call. When it ends, the references made meanwhile are released and any exception
// is cleared.
class StaticCall {
public:
    StaticCall(JavaVM* machine, HostMethod method, const char* signature) {
        // One reference is for the class and one for the string argument.
        constexpr jint kReferences = 2;
        if (!machine ||
            machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
            return;
        }
        hasFrame_ = env->PushLocalFrame(kReferences) == JNI_OK;
        // Each step needs the one before it, so after a failure no further lookup runs with an
        // exception pending.
        if (hasFrame_) owner = env->FindClass(method.classPath);
        if (owner) id = env->GetStaticMethodID(owner, method.name, signature);
    }
    ~StaticCall() {
        if (env && env->ExceptionCheck()) env->ExceptionClear();
        if (hasFrame_) env->PopLocalFrame(nullptr);
    }
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;

    JNIEnv* env = nullptr;
    jclass owner = nullptr;
    jmethodID id = nullptr;  // none when the lookup failed

private:
    bool hasFrame_ = false;
};

// Java's own kind of UTF-8 differs from everyone else's, so text goes over as UTF-16.
jstring toJava(JNIEnv& env, const std::string& text) {
    constexpr char32_t kFirstOfTwoUnits = 0x10000;
    std::vector<jchar> units;
    for (const char32_t letter : decodeUtf8(text)) {
        if (letter < kFirstOfTwoUnits) {
            units.push_back(letter);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits give 0xD83D. The low ten bits,
            // 0x200, give 0xDE00; the subtraction wouldn't change them.
            units.push_back(0xd800 + ((letter - kFirstOfTwoUnits) >> 10));
            units.push_back(0xdc00 + (letter & 0x3ff));
        }
    }
    return env.NewString(units.data(), units.size());
}

}  // namespace

void JavaHost::call(HostMethod method) {
    const StaticCall call(machine_, method, "()V");
    if (call.id) call.env->CallStaticVoidMethod(call.owner, call.id);
}

void JavaHost::call(HostMethod method, const std::string& argument) {
    const StaticCall call(machine_, method, "(Ljava/lang/String;)V");
    if (!call.id) return;
    if (const jstring text = toJava(*call.env, argument)) {
        call.env->CallStaticVoidMethod(call.owner, call.id, text);
    }
}

int JavaHost::callInt(HostMethod method) {
    const StaticCall call(machine_, method, "()I");
    if (!call.id) return 0;
    const jint result = call.env->CallStaticIntMethod(call.owner, call.id);
    // After an exception the result means nothing. The check runs before the destructor of call
    // clears the exception.
    return call.env->ExceptionCheck() ? 0 : result;
}

JavaHost& javaHost() {
    static JavaHost host;
    return host;
}

}  // namespace brambleden
