/*
 * Passes each request to the host as a class name, a method name and at most one text argument.
 * The two helpers choose between the ad library's class and the game's activity. The names are
 * plain strings, so a misspelt one still compiles and the request then does nothing.
 */
#include "app/qvlads.h"

#include "engine/engine.h"
#include "engine/ports/host.h"

namespace brambleden {
namespace {

void askAdLibrary(const char* method) {
    ports().host.call({QVLADS::kAdLibraryClass, method});
}

void tellActivity(const char* method, const char* argument) {
    ports().host.call({QVLADS::kActivityClass, method}, argument);
}

}  // namespace

void QVLADS::ShowBannerAd() {
    askAdLibrary("showBannerAd");
}

void QVLADS::HideBannerAd() {
    askAdLibrary("hideBannerAd");
}

void QVLADS::ShowRectBannerAd() {
    askAdLibrary("showRectBannerAd");
}

void QVLADS::HideRectBannerAd() {
    askAdLibrary("hideRectBannerAd");
}

void QVLADS::ShowInterstitialAd() {
    askAdLibrary("showInterstitialAd");
}

void QVLADS::ShowRewardedVideo() {
    askAdLibrary("showRewardedVideo");
}

void QVLADS::ShowMoreGames() {
    askAdLibrary("showMoreGames");
    FirebaseEvent("qvl_more_game");
}

// Needs an answer from the host, so it uses callInt() in place of the helper.
int QVLADS::GetBannerHeight() {
    return ports().host.callInt({kAdLibraryClass, "getBannerHeight"});
}

void QVLADS::ShareImage(const char* file) {
    tellActivity("shareImage", file);
}

void QVLADS::SaveImage(const char* file) {
    // The host's method has a name of its own, so renaming this function must leave the string
    // alone.
    tellActivity("DowloadImage", file);
}

void QVLADS::ShowRewardedInterstitial() {
    askAdLibrary("showRewardedInterstitial");
}

void QVLADS::ShowAppOpenAd() {
    askAdLibrary("showAppOpenAd");
}

void QVLADS::TextToSpeech(const char* text) {
    // Speech belongs to the ad library's class but carries an argument, so neither helper fits.
    ports().host.call({kAdLibraryClass, "textToSpeech"}, text);
}

void QVLADS::PrintValue(const char* text) {
    tellActivity("PrintValue", text);
}

void QVLADS::FirebaseEvent(const char* name) {
    tellActivity("FirebaseEvent", name);
}

}  // namespace brambleden
