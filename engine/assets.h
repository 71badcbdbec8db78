// Loaded resources, shared while they are in use and released after.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace brambleden {

class Font;
class Texture;

// Every loader gives nothing for an absent or broken file, and reports its name to the monitor.
class Assets {
public:
    std::shared_ptr<Texture> picture(const std::string& name);
    // A picture in the writable folder. It is read afresh every time: photos get overwritten.
    std::shared_ptr<Texture> photo(const std::string& name);
    // Fonts are few and always wanted again, so they stay.
    std::shared_ptr<Font> font(const std::string& name);

    // The T that is in use under this name, or else a new one from `load`.
    template <class T>
    std::shared_ptr<T> shared(const std::string& name,
                              const std::function<std::shared_ptr<T>()>& load) {
        const Key key{typeid(T), name};
        if (const auto found = inUse_.find(key); found != inUse_.end()) {
            if (const auto kept = found->second.lock()) {
                return std::static_pointer_cast<T>(std::const_pointer_cast<void>(kept));
            }
        }
        // Loading may load other things, and with them change the entries.
        std::shared_ptr<T> loaded = load();
        forgetReleased();
        if (loaded) {
            inUse_[key] = loaded;
        } else {
            reportMissing(name);
        }
        return loaded;
    }

    static void reportMissing(const std::string& name);

private:
    // An entry left behind would hold on to its resource's bookkeeping, a little for every name
    // ever loaded; new loads are few enough to look over them all each time.
    void forgetReleased();

    using Key = std::pair<std::type_index, std::string>;
    std::map<Key, std::weak_ptr<const void>> inUse_;
    std::map<std::string, std::shared_ptr<Font>> fonts_;
};

Assets& assets();

}  // namespace brambleden
