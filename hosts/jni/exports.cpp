// The native functions that the Java side calls.
#include <jni.h>

#ifdef __ANDROID__
#include <android/log.h>
#else
#include <cstdio>
#endif

#include "app/entry_point.h"
#include "hosts/jni/java_host.h"
#include "scenes/scene_table.h"

namespace {

void logDebug(const char* tag, const char* line) {
#ifdef __ANDROID__
    __android_log_write(ANDROID_LOG_DEBUG, tag, line);
#else
    std::fprintf(stderr, "D/%s: %s\n", tag, line);
#endif
}

}  // namespace

extern "C" {

// The activity calls this once, when it has loaded the library.
JNIEXPORT void JNICALL Java_com_quorvanlab_brambleden_GameActivity_nativeInit(JNIEnv* env, jclass) {
    logDebug("main", "Brambleden is starting");
    brambleden::javaHost().connect(*env);
    brambleden::startApplication(brambleden::sceneTable());
}

// What a video unlocks is granted when the video is asked for, so its outcome changes nothing.
JNIEXPORT void JNICALL Java_com_quorvanlab_adlibrary_QVLADS_rewardCompleted(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL Java_com_quorvanlab_adlibrary_QVLADS_rewardClosed(JNIEnv*, jclass) {}
}
