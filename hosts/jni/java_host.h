// Calls the static methods of the Java side. A class or method that is not there, or one that
// throws, is passed over in silence and leaves nothing behind in the virtual machine.
#pragma once

#include <jni.h>

#include "engine/ports/host.h"

namespace brambleden {

class JavaHost : public Host {
public:
    // Until then, and on a thread that Java does not know, calls find no method.
    void connect(JNIEnv& env) { env.GetJavaVM(&machine_); }

    void call(HostMethod method) override;
    void call(HostMethod method, const std::string& argument) override;
    int callInt(HostMethod method) override;

private:
    JavaVM* machine_ = nullptr;
};

// The one that the native entry point connects.
JavaHost& javaHost();

}  // namespace brambleden
