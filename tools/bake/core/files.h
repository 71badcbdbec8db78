// Reading and writing whole files. Every failure is thrown as a std::runtime_error.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brambleden {

std::string readWhole(const std::filesystem::path& file);
void writeWhole(const std::filesystem::path& file, std::string_view content);

// The files directly in a folder that have the extension, in order; none if there is no folder.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder,
                                           std::string_view extension);

// The lines of a text, without the empty ones and the comments, which start with #.
std::vector<std::string> linesOf(std::string_view text);

// The runs of text between white space.
std::vector<std::string> wordsOf(std::string_view text);

}  // namespace brambleden
