// The script's way into the game's state.
#pragma once

#include <string>

namespace brambleden {

// Sets the global of that name, such as RSCENENO or DRESS_SEL[1]. False if there is none.
// Throws a ScriptError for an index or a value that does not suit the global.
bool setGlobal(const std::string& name, const std::string& value);
// Stores the value as a number, a bool or a text, whichever it looks like, and flushes.
void storeKey(const std::string& key, const std::string& value);

}  // namespace brambleden
