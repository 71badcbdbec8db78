// What a desktop can do for the game: keep or open a photo, and tell the player of trouble.
// It has no ads and no page of more games, so those calls find no method.
#pragma once

#include <set>

#include "engine/ports/host.h"
#include "engine/ports/monitor.h"

namespace brambleden {

class DesktopHost : public Host, public Monitor {
public:
    void call(HostMethod) override {}
    void call(HostMethod method, const std::string& argument) override;
    int callInt(HostMethod) override { return 0; }

    // One line on standard error.
    void trouble(const std::string& message) override;
    // The game goes on without it, so this is the only sign of a damaged installation.
    void missing(const std::string& name) override;

private:
    std::set<std::string> missed_;
};

}  // namespace brambleden
