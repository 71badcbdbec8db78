// The figures' baked animations: that the scenes find them, and that they fit the scenes' waits.

#include <sstream>

#include "engine/files.h"
#include "engine/skeleton/pose.h"
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

// These lists end in a space so that they can be joined. Without it, the last name here and the
// first of the ramp list would merge into "Random_5Idle_eb".
const std::string kGestures =
    "Idle Idle_eb Laugh Look_left Look_right Random_1 Random_2 Random_3 Random_4 Random_5 ";
const std::string kDances = "Idle_eb Dance_1 Dance_2 Dance_3 Dance_4 ";
const std::string kRamp =
    "Idle_eb Walk Laugh Lipsing_d_lips Pose_1_s_1 Pose_1_s_2 Pose_1_s_3 Pose_2_s_1 Pose_2_s_2 "
    "Pose_2_s_3 Pose_2_s_4 Pose_2_s_5 Pose_3_s_1 Pose_3_s_2 Pose_3_s_3 Pose_3_s_4 Pose_3_s_5 "
    "Shock_s_1 Shock_s_2 Shock_s_3 Fail_s_1 Fail_s_2 ";

// Each figure stands without its file prefix, beside the animations it must have. A name listed
// twice through the shared lists, as Idle_eb is for main_girl, is merely looked up twice.
const std::pair<std::string, std::string> kRepertoires[] = {
    {"main_girl",
     kGestures + kRamp +
         "Idle_eb_album Walk_album album_lipsing Idle_bag Idle_eb_bag Walk_bag Idle_eb_chit"},
    {"m_g_back",
     "Idle Walk Idle_yoga Walk_yoga Idle_bag Walk_bag Idle_chit Walk_chit Bouquet Idle_Bouquet "
     "Walk_bag_Bouquet"},
    {"dance_m_g", kGestures + kDances},
    {"dance_g_2", kDances},
    {"dance_g_3", kDances},
    {"girl_2", kRamp},
    {"girl_3", kRamp},
    {"sitting_g",
     "Idle_eb_normal Idle_eb_happy Idle_eb_latter Idle_eb_book Book_reeding Thinking_s_1 "
     "Thinking_s_2 Thinking_s_3 Phone_S_1 Phone_S_2 Phone_S_3 Phone_S_4"},
    {"yoga", "Idle_eb Idle_eb_mat Walk_mat Yoga_1_s_2 Yoga_2 Yoga_3 Yoga_4 Yoga_5 Yoga_6"},
    {"anchor_b",
     "Idle_mike Lipsing_mike_s_1 Lipsing_mike_s_2 Lipsing_mike_s_3 Lipsing_mike_s_4 Idle_eb "
     "Lipsing_n Bouquet"},
    {"manager", "Idle Lipsing"},
    {"girl_p", "Idle_eb Lipsing"},
    {"boy", "Idle_eb"},
    {"girl", "Idle_eb"},
    {"swi_g_b", "Idle_g_1 Idle_g_2 Swimming_g_1 Swimming_g_2"},
};

using FigureAnimationsTest = GameTest;

Skeleton baked(const std::string& figure) {
    return readSkeleton(files().readResource("QRT0810_" + figure + ".json").value(),
                        files().readResource("QRT0810_" + figure + ".atlas").value());
}

// An unknown name is reported and counts as zero seconds, and the loop goes on, so one run names
// every animation that is missing. The sum is then too short, so an upper limit may still pass
// while the test fails.
double secondsOf(const Skeleton& skeleton, const std::string& animations) {
    double seconds = 0;
    std::istringstream in(animations);
    for (std::string name; in >> name;) {
        const auto found = skeleton.motions.find(name);
        if (found == skeleton.motions.end()) {
            ADD_FAILURE() << "there is no " << name;
        } else {
            seconds += found->second.duration;
        }
    }
    return seconds;
}

// The bone's position in the skeleton's list is used as the index into the placed bones, so both
// must keep the same order and the name must be one of the skeleton's own.
Vec2 pivotIn(const Skeleton& skeleton, const std::string& bone, const SkeletonPose& pose) {
    const auto found = std::ranges::find(skeleton.bones, bone, &Bone::name);
    return placeBones(skeleton.bones, pose.bones)[found - skeleton.bones.begin()].carry(
        found->pivot);
}

Vec2 pivotAt(const Skeleton& skeleton, const std::string& bone, const std::string& animation,
             double time) {
    return pivotIn(skeleton, bone,
                   SkeletonPose::during(skeleton, skeleton.motions.at(animation), time));
}

TEST_F(FigureAnimationsTest, EveryFigureHasItsAnimationsAndAllItsPages) {
    for (const auto& [figure, animations] : kRepertoires) {
        SCOPED_TRACE(figure);
        const Skeleton skeleton = baked(figure);
        // The sum is dropped; the call is made for the failures it reports on missing names.
        secondsOf(skeleton, animations);
        for (const std::string& page : skeleton.pages)
            EXPECT_TRUE(files().readResource(page)) << page;
    }
}

TEST_F(FigureAnimationsTest, TheBouquetAndTheReceiverAreSlotsThatScenesCanHide) {
    EXPECT_TRUE(baked("anchor_b").slotIndices.contains("Bouquet"));
    EXPECT_TRUE(baked("girl_p").slotIndices.contains("R_hend_f"));
}

TEST_F(FigureAnimationsTest, PosesFitTheWaitsOfTheRampAndThePhotoShoots) {
    const Skeleton girl = baked("main_girl");
    // This length is held from both sides, so a shorter animation fails as well as a longer one.
    EXPECT_NEAR(secondsOf(girl, "Pose_2_s_5 Idle_eb"), 1.8333, 0.001);
    // Repeated names count each time they occur: the nineteen plays listed here must fit into 23
    // seconds together.
    EXPECT_LE(secondsOf(baked("girl_2"),
                        "Idle_eb Idle_eb Pose_2_s_1 Pose_2_s_2 Pose_2_s_2 Pose_2_s_3 Pose_2_s_4 "
                        "Pose_2_s_4 Pose_2_s_5 Idle_eb Idle_eb Pose_3_s_1 Pose_3_s_2 Pose_3_s_2 "
                        "Pose_3_s_3 Pose_3_s_4 Pose_3_s_4 Pose_3_s_5 Idle_eb"),
              23);
    for (const auto& [name, motion] : girl.motions) {
        // Motions of other names pass at any length; only the poses are held to 1.3 seconds.
        EXPECT_TRUE(!name.starts_with("Pose") || motion.duration <= 1.3) << name;
    }
    EXPECT_LE(secondsOf(girl, "Shock_s_1 Shock_s_2 Shock_s_3"), 3.5) << "then the winner sets off";
}

TEST_F(FigureAnimationsTest, AQuizAnswerIsSpokenBeforeItsBubbleCloses) {
    for (const char* girl : {"main_girl", "girl_2", "girl_3"}) {
        EXPECT_LE(secondsOf(baked(girl), "Idle_eb Lipsing_d_lips"), 2.75) << girl;
    }
}

TEST_F(FigureAnimationsTest, FeetStayPlantedWhileSheSwaysAndLiftWhenSheWalks) {
    const Skeleton girl = baked("main_girl");
    const Vec2 planted = pivotAt(girl, "foot_r", "Idle", 0);
    // The foot is compared with its place at time 0 every tenth of a second, so a slow drift is
    // caught as well as a sudden slip.
    for (double time = 0; time < 3; time += 0.1) {
        EXPECT_LT((pivotAt(girl, "foot_r", "Idle", time) - planted).length(), 1.5) << time;
    }
    // With a walk of 1.1 seconds, these moments lie a quarter and three quarters of the way
    // through, so each foot is checked half a cycle after the other.
    EXPECT_LT(pivotAt(girl, "foot_l", "Walk", 0.275).y, -100);
    EXPECT_LT(pivotAt(girl, "foot_r", "Walk", 0.825).y, -100);
    for (const Bone& bone : girl.bones) {
        // The two ends of the walk must nearly coincide for every bone, or the figure would jerk
        // at each repeat.
        const Vec2 jump =
            pivotAt(girl, bone.name, "Walk", 0) - pivotAt(girl, bone.name, "Walk", 1.1);
        EXPECT_LT(jump.length(), 0.5) << bone.name << " jumps when the walk repeats";
    }
}

TEST_F(FigureAnimationsTest, FeetKeepToTheFloorWhileSheSitsDownForYoga) {
    const Skeleton girl = baked("yoga");
    const auto seated = SkeletonPose::during(girl, girl.motions.at("Yoga_6"), 0);
    // The step of 0.125 is exact in binary, so the loop takes nine shares and reaches 1 itself.
    for (double share = 0; share <= 1; share += 0.125) {
        // The pose is made afresh each time because leanTowards() changes it, and the leans would
        // otherwise add up.
        auto pose = SkeletonPose::during(girl, girl.motions.at("Idle_eb"), 0);
        pose.leanTowards(seated, share);
        // The expected height moves evenly between the two poses. At a share of 0.5 it is -28.5,
        // so the foot may lie between -53.5 and -3.5.
        EXPECT_NEAR(pivotIn(girl, "foot_r", pose).y, std::lerp(-55, -2, share), 25) << share;
    }
}

}  // namespace
}  // namespace brambleden
