// The key-value store that carries progress from one run to the next.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace brambleden {

class Monitor;

// A key that was never written, or holds another type, reads as false, 0 or the empty string.
class Store {
public:
    static constexpr char kFileName[] = "save.json";

    // An unreadable save is moved aside, and the store starts empty.
    Store(const std::string& folder, Monitor& monitor);

    bool getBool(const std::string& key) const { return get<bool>(key); }
    int getInt(const std::string& key) const { return get<int>(key); }
    std::string getString(const std::string& key) const { return get<std::string>(key); }

    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setString(const std::string& key, const std::string& value) { set(key, value); }

    // Stores everything set so far as one step: a kill leaves all of it or none.
    void flush();

private:
    using Value = std::variant<bool, int, std::string>;

    template <class T>
    T get(const std::string& key) const {
        const auto entry = values_.find(key);
        const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : T{};
    }
    void set(const std::string& key, const Value& value);
    bool load();
    void moveAside();

    std::string path_;
    Monitor& monitor_;
    std::map<std::string, Value> values_;
    std::vector<std::string> changedKeys_;
    bool mayWrite_ = true;
    bool toldOfFailure_ = false;
};

Store& store();

}  // namespace brambleden
