/*
 * Finds the game's folders from the program's own path, the XDG variables and the user's directory
 * settings. An absolute path in an XDG variable wins, and the usual place below the home folder
 * stands in for it otherwise. HOME is read only when a path depends on it.
 */
#include "hosts/desktop/folders.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>

namespace brambleden {
namespace {

namespace fs = std::filesystem;

// A variable that holds a relative path counts as unset.
std::optional<fs::path> folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || value[0] != '/') return std::nullopt;
    return value;
}

fs::path home() {
    if (const auto folder = folderIn("HOME")) return *folder;
    throw std::runtime_error("there is no home folder: HOME is not set");
}

fs::path xdgFolder(const char* variable, const char* belowHome) {
    const auto folder = folderIn(variable);
    return folder ? *folder : home() / belowHome;
}

}  // namespace

fs::path findResourceFolder() {
    // Resolving the link gives the program's real place, whatever the working folder is.
    const fs::path programFolder = fs::canonical("/proc/self/exe").parent_path();
    const fs::path built = programFolder / "resources";
    const fs::path installed = (programFolder / RESOURCES_FROM_PROGRAM).lexically_normal();
    if (fs::is_directory(built)) return built;
    if (fs::is_directory(installed)) return installed;
    throw std::runtime_error("there is no resource folder at " + built.string() + " or " +
                             installed.string());
}

fs::path writableFolder() {
    return xdgFolder("XDG_DATA_HOME", ".local/share") / "brambleden";
}

fs::path picturesFolder() {
    constexpr std::string_view kSetting = "XDG_PICTURES_DIR=";
    constexpr std::string_view kHome = "$HOME/";
    std::ifstream settings(xdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(kSetting)) continue;
        std::string folder;
        // std::quoted takes off the quotes, so "$HOME/Bilder" in the file becomes Bilder below the
        // home folder. A value that is neither below $HOME/ nor absolute is passed over, and
        // without a usable line the result is Pictures.
        std::istringstream(line.substr(kSetting.size())) >> std::quoted(folder);
        if (folder.starts_with(kHome)) return home() / folder.substr(kHome.size());
        if (folder.starts_with('/')) return folder;
    }
    return home() / "Pictures";
}

}  // namespace brambleden
