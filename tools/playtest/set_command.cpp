/*
 * Writes a script's text into a typed global or into the store. setGlobal() splits the name from
 * its index and finds the global in a table; std::visit then picks the assign() for its type, and
 * that calls the parse() for the value. An unknown name without an index gives false, which leaves
 * the caller free to use storeKey(), where the look of the value decides the type.
 */
#include "tools/playtest/set_command.h"

#include <map>
#include <span>
#include <variant>

#include "app/globals.h"
#include "engine/store/store.h"
#include "tools/playtest/script_line.h"

namespace brambleden {
namespace {

using Global = std::variant<bool*, int*, float*, std::span<int>, std::span<std::uint8_t>,
                            std::span<std::string>>;

// Holds pointers and spans, so a write reaches the game's own variables. A global of a new type
// needs a place in the variant too.
const std::map<std::string, Global> kGlobals = {
    {"MUSIC", &MUSIC},
    {"IS_MORE", &IS_MORE},
    {"LEVEL_NO", &LEVEL_NO},
    {"RSCENENO", &RSCENENO},
    {"MakeUpRedir", &MakeUpRedir},
    {"OTHERGIRL", &OTHERGIRL},
    {"SNAP", &SNAP},
    {"SelDressCode", &SelDressCode},
    {"DRESS_SEL", std::span<int>(DRESS_SEL)},
    {"MAKEUP_SEL", std::span<int>(MAKEUP_SEL)},
    {"VID_CHECK", std::span<std::uint8_t>(VID_CHECK)},
    {"CharName", std::span<std::string>(CharName)},
    {"Device_Resosultion_Height", &Device_Resosultion_Height},
    {"iPhone5", &iPhone5},
    {"BtnPosI5", &BtnPosI5},
    {"ToolPosI5", &ToolPosI5},
};

// A bool takes just the four spellings below. The number types also take "true" and "false", as 1
// and 0, and a number that does not fit the type is refused, such as 256 for a std::uint8_t.
template <class T>
T parse(const std::string& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (value == "true" || value == "1") return true;
        if (value == "false" || value == "0") return false;
    } else {
        if (value == "true" || value == "false") return value == "true";
        if (const std::optional<T> number = parseNumber<T>(value)) return *number;
    }
    throw ScriptError("unsuitable value " + value);
}

template <class T>
void assign(T* global, std::string_view index, const std::string& value) {
    if (!index.empty()) throw ScriptError("that global takes no index");
    *global = parse<T>(value);
}

// `index` has its brackets still on.
template <class T>
void assign(std::span<T> global, std::string_view index, const std::string& value) {
    // "[1]" is cut to "1". A missing index or bracket, "[]" and "[-1]" all give nothing and end in
    // the error below.
    const auto number = index.ends_with(']')
                            ? parseNumber<std::size_t>(index.substr(1, index.size() - 2))
                            : std::nullopt;
    if (!number || *number >= global.size()) {
        throw ScriptError("expected an index from [0] to [" + std::to_string(global.size() - 1) +
                          "]");
    }
    global[*number] = parse<T>(value);
}

}  // namespace

bool setGlobal(const std::string& name, const std::string& value) {
    // "DRESS_SEL[1]" becomes "DRESS_SEL" and "[1]"; without a bracket the stem is the whole name.
    const std::string stem = name.substr(0, name.find('['));
    const std::string index = name.substr(stem.size());
    const auto global = kGlobals.find(stem);
    if (global == kGlobals.end()) {
        // The index shows that a global was meant, so the name must not pass for a key of the
        // store.
        if (!index.empty()) throw ScriptError("there is no global " + stem);
        return false;
    }
    std::visit([&](auto target) { assign(target, index, value); }, global->second);
    return true;
}

void storeKey(const std::string& key, const std::string& value) {
    // The number comes first, so "1" is stored as an int and not as a bool. "1.5" is no int and
    // ends up as a text.
    const std::optional<int> number = parseNumber<int>(value);
    if (number) {
        store().setInt(key, *number);
    } else if (value == "true" || value == "false") {
        store().setBool(key, value == "true");
    } else {
        store().setString(key, value);
    }
    store().flush();
}

}  // namespace brambleden
