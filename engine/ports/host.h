// The port for calls to the program that hosts the game, addressed as static Java methods.
#pragma once

#include <string>

namespace brambleden {

struct HostMethod {
    const char* classPath;
    const char* name;
};

// A method that the host lacks does nothing and returns 0.
class Host {
public:
    virtual ~Host() = default;
    virtual void call(HostMethod method) = 0;  // "()V"
    virtual void call(HostMethod method,
                      const std::string& argument) = 0;  // "(Ljava/lang/String;)V"
    virtual int callInt(HostMethod method) = 0;          // "()I"
};

}  // namespace brambleden
