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
        std::weak_ptr<const void>& entry = inUse_[{typeid(T), name}];
        if (const auto kept = entry.lock()) {
            return std::static_pointer_cast<T>(std::const_pointer_cast<void>(kept));
        }
        std::shared_ptr<T> loaded = load();
        if (!loaded) reportMissing(name);
        entry = loaded;
        return loaded;
    }

    static void reportMissing(const std::string& name);

private:
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<const void>> inUse_;
    std::map<std::string, std::shared_ptr<Font>> fonts_;
};

Assets& assets();

}  // namespace brambleden
