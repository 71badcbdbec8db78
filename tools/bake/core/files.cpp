/*
 * Moves whole files between disk and memory as raw bytes, lists folders, and splits text into
 * lines and words; the functions share no state.
 */
#include "tools/bake/core/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace brambleden {

namespace fs = std::filesystem;

std::string readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void writeWhole(const fs::path& file, std::string_view content) {
    std::ofstream out(file, std::ios::binary);
    out << content;
    // Closing flushes the buffer, so a full disk shows in the stream's state before the check
    // below.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // A directory is iterated in no particular order; sorting makes runs repeatable.
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> linesOf(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        const auto start = line.find_first_not_of(' ');
        // A line of spaces alone has no start and is dropped. An indented # also marks a comment,
        // and kept lines keep their indent.
        if (start != line.npos && line[start] != '#') lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace brambleden
