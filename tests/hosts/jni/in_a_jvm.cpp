// The bridge against a real Java machine that checks every use of JNI.
#include <gmock/gmock.h>

#include "app/qvlads.h"
#include "engine/engine.h"
#include "hosts/jni/java_host.h"
#include "tests/support/recording_ports.h"
#include "tools/playtest/temporary_folder.h"

namespace brambleden {
namespace {

// A process can start only one machine, so the tests share it.
class JavaBridge : public testing::Test {
protected:
    // The Java side is put on the class path and its start method is run once before the first
    // test. Machine and class then serve the whole suite, which is why env and activity are
    // static.
    static void SetUpTestSuite() {
        std::string texts[] = {"-Xcheck:jni", "-Djava.class.path=" JAVA_SIDE,
                               "-Djava.library.path=" LIBRARY_FOLDER};
        JavaVMOption options[] = {{texts[0].data()}, {texts[1].data()}, {texts[2].data()}};
        // The last field is left out and so is false: the machine refuses to start on an option it
        // does not know.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options};
        JavaVM* machine = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);

        activity = env->FindClass(QVLADS::kActivityClass);
        env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, "start", "()V"));
        ASSERT_FALSE(env->ExceptionCheck());
    }

    // Fetches what the Java side has recorded. An exception still pending fails the test here,
    // both from the calls before and from the fetching itself. The letters are copied before they
    // are released, since the pointer ends with the release.
    static std::string takeCalls() {
        EXPECT_FALSE(env->ExceptionCheck());
        const auto calls = static_cast<jstring>(env->CallStaticObjectMethod(
            activity, env->GetStaticMethodID(activity, "takeCalls", "()Ljava/lang/String;")));
        EXPECT_FALSE(env->ExceptionCheck());
        const char* letters = env->GetStringUTFChars(calls, nullptr);
        const std::string text = letters;
        env->ReleaseStringUTFChars(calls, letters);
        return text;
    }

    static inline JNIEnv* env = nullptr;
    static inline jclass activity = nullptr;

    RecordingPorts recording;
    Ports others = recording.ports();
    TemporaryFolder folder;
    // All ports but the Java host are recording ones, so what the tests call through QVLADS
    // reaches the real bridge. The ports and the folder are declared before the engine and so
    // outlive it.
    Engine engine{
        {others.view, others.graphics, others.fonts, others.audio, javaHost(), others.monitor},
        {.resourceFolder = folder.path(), .writableFolder = folder.path()}};
};

TEST_F(JavaBridge, CallsReachBothClassesAndRewardsComeBack) {
    QVLADS::ShowBannerAd();
    QVLADS::ShareImage("Album11.png");
    QVLADS::ShowRewardedVideo();
    EXPECT_EQ(QVLADS::GetBannerHeight(), 150);
    EXPECT_EQ(takeCalls(), "showBannerAd;shareImage Album11.png;showRewardedVideo;");
}

// Calls that cannot be carried out do nothing, and those that ask for a number give 0. The call to
// ShowMoreGames at the end shows that the bridge still works after the failures.
TEST_F(JavaBridge, WhatIsMissingOrThrowsLeavesNoExceptionPending) {
    javaHost().call({"no/such/Class", "showBannerAd"});
    EXPECT_EQ(javaHost().callInt({"no/such/Class", "getBannerHeight"}), 0);
    EXPECT_EQ(javaHost().callInt({QVLADS::kAdLibraryClass, "getBrokenHeight"}), 0);
    QVLADS::ShowInterstitialAd();
    QVLADS::SaveImage("Album11.png");
    QVLADS::ShowMoreGames();
    EXPECT_EQ(takeCalls(), "FirebaseEvent qvl_more_game;");
}

// Were a class or a string kept, -Xcheck:jni would warn of local references piling up.
TEST_F(JavaBridge, ManyCallsLeaveNoReferenceBehind) {
    for (int i = 0; i < 100; ++i) {
        QVLADS::ShowMoreGames();
        QVLADS::GetBannerHeight();
        QVLADS::ShareImage("Album11.png");
        // The failing lookup is repeated too, since it leaves the bridge by another path than a
        // call that succeeds.
        javaHost().call({"no/such/Class", "showBannerAd"});
    }
    EXPECT_THAT(takeCalls(), testing::StartsWith("FirebaseEvent qvl_more_game;shareImage"));
}

TEST_F(JavaBridge, TextArrivesWholeAndIsReleased) {
    QVLADS::PrintValue("é\xff🌹");
    javaHost().call({QVLADS::kActivityClass, "recordLeak"});
    // é arrives as e9 and the rose as the single code point 1f339, although Java stores it as two
    // units. The stray byte ff leaves nothing behind, and neither does recordLeak.
    EXPECT_EQ(takeCalls(), "e9;1f339;");
}

}  // namespace
}  // namespace brambleden
