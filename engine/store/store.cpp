/*
 * Keeps progress in a map in memory and writes it to one JSON file. The constructor loads that
 * file or, if it can't, moves it aside. Setting a value changes only the map and notes the key;
 * flush writes the whole map, then reports the noted keys to the monitor. If writing fails the
 * keys stay noted, so the next flush tries again.
 */
#include "engine/store/store.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/ports/monitor.h"
#include "engine/store/replace_file.h"

namespace brambleden {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// symlink_status does not follow links, so a dangling link counts as taken too.
bool isTaken(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// Compares as double, which holds every int exactly; get<int> would narrow 3000000000 without
// complaint.
bool holdsInt(const Json& value) {
    using Limits = std::numeric_limits<int>;
    return value.is_number_integer() && value.get<double>() >= Limits::min() &&
           value.get<double>() <= Limits::max();
}

}  // namespace

Store::Store(const std::string& folder, Monitor& monitor)
    : path_((fs::path(folder) / kFileName).string()), monitor_(monitor) {
    if (isTaken(path_) && !load()) moveAside();
}

bool Store::load() {
    const auto text = readWholeFile(path_);
    if (!text) return false;
    const Json save = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    // A text that doesn't parse gives a discarded value, which is no object either.
    if (!save.is_object()) return false;

    for (const auto& [key, value] : save.items()) {
        if (value.is_boolean()) values_[key] = value.get<bool>();
        if (holdsInt(value)) values_[key] = value.get<int>();
        if (value.is_string()) values_[key] = value.get<std::string>();
    }
    return true;
}

void Store::moveAside() {
    std::string aside = path_ + ".damaged";
    for (int n = 2; isTaken(aside); ++n) aside = path_ + ".damaged" + std::to_string(n);

    std::error_code error;
    fs::rename(path_, aside, error);
    if (error) {
        // It may still be repairable by hand, so nothing is ever written over it.
        mayWrite_ = false;
        // The message below covers later failures, so flush stays quiet about them.
        toldOfFailure_ = true;
        monitor_.trouble("The save " + path_ + " can't be read or moved; progress won't be kept.");
    } else {
        monitor_.trouble("The save can't be read; it is kept as " + aside + ". Starting afresh.");
    }
}

void Store::set(const std::string& key, const Value& value) {
    const auto [entry, isNew] = values_.try_emplace(key, value);
    // Variants of different types are unequal, so int 1 set over bool true counts as a change.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    if (std::ranges::count(changedKeys_, key) == 0) changedKeys_.push_back(key);
}

void Store::flush() {
    if (changedKeys_.empty()) return;

    Json save = Json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { save[entry.first] = value; }, entry.second);
    }
    // Bytes that are not UTF-8 are replaced in the output; by default dump would throw on them.
    const std::string text = save.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
    if (!mayWrite_ || !replaceFile(path_, text)) {
        if (!toldOfFailure_) monitor_.trouble("Progress can't be saved to " + path_ + ".");
        toldOfFailure_ = true;
        return;
    }

    for (const std::string& key : changedKeys_) {
        const Json& value = save[key];
        monitor_.saved(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    changedKeys_.clear();
}

}  // namespace brambleden
