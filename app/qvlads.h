// The game's only door to its host: ads, the more-games page, sharing and analytics.
#pragma once

namespace brambleden {

// Every call is fire and forget, and does nothing where the host lacks the method.
class QVLADS {
public:
    static constexpr char kAdLibraryClass[] = "com/quorvanlab/adlibrary/QVLADS";
    static constexpr char kActivityClass[] = "com/quorvanlab/brambleden/GameActivity";

    QVLADS() = delete;

    static void ShowBannerAd();
    static void HideBannerAd();
    static void ShowRectBannerAd();
    static void HideRectBannerAd();
    static void ShowInterstitialAd();
    static void ShowRewardedVideo();
    static void ShowMoreGames();
    // In device pixels; 0 when no banner is shown.
    static int GetBannerHeight();
    // A photo is given by its bare name in the writable folder.
    static void ShareImage(const char* file);
    static void SaveImage(const char* file);

    // No scene calls these; they complete the contract with the host.
    static void ShowRewardedInterstitial();
    static void ShowAppOpenAd();
    static void TextToSpeech(const char* text);
    static void PrintValue(const char* text);
    static void FirebaseEvent(const char* name);
};

}  // namespace brambleden
