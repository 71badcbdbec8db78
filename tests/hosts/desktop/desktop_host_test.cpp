/*
 * Runs the desktop host against a throwaway home folder. Environment variables point the host
 * there, the tests ask it to save or share photos lying in the game's writable folder, and the
 * outcome is read from the disk and from the recorded troubles.
 */
#include "hosts/desktop/desktop_host.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/files.h"
#include "hosts/desktop/folders.h"
#include "tests/support/game_test.h"
#include "tools/playtest/temporary_folder.h"

namespace brambleden {
namespace {

namespace fs = std::filesystem;

// Gives an environment variable another value for a while.
class Setting {
public:
    Setting(const char* name, const std::string& value) : name_(name) {
        if (const char* before = std::getenv(name)) before_ = before;
        setenv(name, value.c_str(), true);
    }
    // A variable that was unset before is removed again, which is not the same as leaving it
    // empty.
    ~Setting() { before_ ? setenv(name_, before_->c_str(), true) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> before_;
};

class DesktopHostTest : public GameTest {
protected:
    struct QuietHost : DesktopHost {
        void trouble(const std::string& message) override { troubles.push_back(message); }
        std::vector<std::string> troubles;
    };

    void takePhoto(const std::string& name, const std::string& content) {
        std::ofstream(writableFolder + "/" + name) << content;
    }

    // The folder comes first so that it goes last, after the host is gone and the variables have
    // their old values back.
    TemporaryFolder home;
    Setting homeSetting{"HOME", home.path()};
    Setting configSetting{"XDG_CONFIG_HOME", home.path()};
    QuietHost host;
};

TEST_F(DesktopHostTest, KeepsPhotosInTheUsersPicturesWithoutOverwritingAny) {
    std::ofstream(home / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n";
    // The same name comes twice with other content, so the second photo has to take a new name
    // beside the first.
    for (const char* content : {"first", "second"}) {
        takePhoto("Album11.png", content);
        host.call({"", "DowloadImage"}, "Album11.png");
    }
    EXPECT_EQ(readWholeFile(home / "Meine Bilder/Album11.png"), "first");
    EXPECT_EQ(readWholeFile(home / "Meine Bilder/Album11 (2).png"), "second");
    EXPECT_THAT(host.troubles, IsEmpty());
}

TEST_F(DesktopHostTest, RefusesWhatIsNoPhotoOfTheGame) {
    std::ofstream(home / "secret") << "secret";
    host.call({"", "DowloadImage"}, "Album99.png");
    // This path leads out of the game's folder to a file that does exist, so it must be refused
    // for its place.
    host.call({"", "DowloadImage"}, fs::relative(home / "secret", writableFolder));
    EXPECT_EQ(host.troubles.size(), 2u);
    EXPECT_FALSE(fs::exists(home / "Pictures"));
}

TEST_F(DesktopHostTest, HandsTheOpenerThePathAsOneArgument) {
    // With the home folder as the whole search path, the only xdg-open to be found is the one
    // written below.
    const Setting path("PATH", home.path());
    // A shell would split this name at the space and the semicolon and run what is in the
    // brackets.
    const std::string name = "a b;$(c).png";
    takePhoto(name, "photo");
    host.call({"", "shareImage"}, name);
    ASSERT_EQ(host.troubles.size(), 1u) << "there is no opener yet";

    // Reading the pipe waits for the opener.
    ASSERT_EQ(mkfifo((home / "opened").c_str(), 0600), 0);
    std::ofstream(home / "xdg-open") << "#!/bin/sh\necho \"$1\" >\"$HOME/opened\"\n";
    fs::permissions(home / "xdg-open", fs::perms::owner_all);
    host.call({"", "shareImage"}, name);
    ASSERT_EQ(host.troubles.size(), 1u);
    std::string opened;
    std::getline(std::ifstream(home / "opened"), opened);
    EXPECT_EQ(opened, writableFolder + "/" + name);
}

TEST_F(DesktopHostTest, ARelativeDataFolderCountsAsUnset) {
    const Setting data("XDG_DATA_HOME", "relative");
    // The qualified name is needed because the fixture's member of the same name hides the
    // function.
    EXPECT_EQ(brambleden::writableFolder(), home / ".local/share/brambleden");
}

}  // namespace
}  // namespace brambleden
