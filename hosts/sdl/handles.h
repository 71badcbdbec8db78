// Owning pointers for what the C libraries hand out.
#pragma once

#include <memory>

namespace brambleden {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

}  // namespace brambleden
