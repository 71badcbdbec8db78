/*
 * Saves a photo to the Pictures folder or opens it in the desktop's own program, and reports
 * trouble on standard error. call() chooses by the method's name and does nothing for other names.
 * Both actions first look the photo up among the written files.
 */
#include "hosts/desktop/desktop_host.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <thread>

#include "engine/files.h"
#include "engine/text.h"
#include "hosts/desktop/folders.h"

namespace brambleden {
namespace {

namespace fs = std::filesystem;

fs::path findPhoto(const std::string& name) {
    if (const auto path = files().writtenFile(name)) return fs::absolute(*path);
    throw std::runtime_error("there is no photo " + name);
}

// A name that is taken becomes "Album11 (2).png", and so on.
void copyToPictures(const fs::path& photo) {
    const fs::path folder = picturesFolder();
    fs::create_directories(folder);
    fs::path copy = folder / photo.filename();
    // symlink_status doesn't follow links, so a link whose target is gone also counts as taken.
    for (int number = 2; fs::exists(fs::symlink_status(copy)); ++number) {
        copy =
            folder / format("%s (%i)%s", photo.stem().c_str(), number, photo.extension().c_str());
    }
    std::error_code error;
    // The copy never overwrites. If another program takes the name after the check, this fails
    // with file_exists, and that file is left alone.
    if (fs::copy_file(photo, copy, error)) return;
    // Half a photo is of no use.
    if (error != std::errc::file_exists) fs::remove(copy);
    throw std::system_error(error, "can't write " + copy.string());
}

void openOnDesktop(const fs::path& photo) {
    std::string opener = "xdg-open";
    std::string path = photo;
    char* const arguments[] = {opener.data(), path.data(), nullptr};
    pid_t child = 0;
    if (const int error =
            posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments, environ)) {
        throw std::system_error(error, std::generic_category(), "can't start " + opener);
    }
    // Waiting on a thread of its own reaps the child without holding up the game.
    std::thread(waitpid, child, nullptr, 0).detach();
}

}  // namespace

void DesktopHost::call(HostMethod method, const std::string& argument) {
    const std::string_view name = method.name;
    // System and filesystem errors derive from std::runtime_error, so they end here too.
    try {
        if (name == "DowloadImage") copyToPictures(findPhoto(argument));
        if (name == "shareImage") openOnDesktop(findPhoto(argument));
    } catch (const std::runtime_error& error) {
        trouble(error.what());
    }
}

void DesktopHost::trouble(const std::string& message) {
    std::cerr << "brambleden: " << message << '\n';
}

void DesktopHost::missing(const std::string& name) {
    if (missed_.insert(name).second) trouble(name + " is missing or damaged");
}

}  // namespace brambleden
