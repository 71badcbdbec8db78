// The script's way into the game's state.
#pragma once

#include <string>

namespace brambleden {

// Sets the global of that name, such as RSCENENO or DRESS_SEL[1]; any other name is a key to store.
// Throws a ScriptError for an index or a value that does not suit the global.
void setGlobalOrKey(const std::string& name, const std::string& value);

}  // namespace brambleden
