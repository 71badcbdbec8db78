/*
 * Splits a row into trimmed cells once, then converts them to numbers on request. The original
 * line is kept for error messages.
 */
#include "tools/bake/sound/table.h"

#include <sstream>
#include <stdexcept>

namespace brambleden {

Row::Row(std::string line) : line_(std::move(line)) {
    std::istringstream in(line_);
    for (std::string cell; std::getline(in >> std::ws, cell, '|');) {
        // For an empty cell nothing is found, and npos + 1 is 0, which gives an empty text.
        cells_.push_back(cell.substr(0, cell.find_last_not_of(' ') + 1));
    }
}

const std::string& Row::text(std::size_t cell) const {
    if (cell >= cells_.size()) refuse("too few cells");
    return cells_[cell];
}

double Row::number(std::size_t cell) const {
    const auto all = numbers(cell);
    if (all.size() != 1) refuse("expected one number");
    return all.front();
}

std::vector<double> Row::numbers(std::size_t cell) const {
    std::istringstream in(text(cell));
    std::vector<double> all;
    for (double value = 0; in >> value;) all.push_back(value);
    // Reading has to stop at the end of the cell: "1 2" passes, "1 2x" is refused.
    if (all.empty() || !in.eof()) refuse('"' + text(cell) + "\" is not a number");
    return all;
}

void Row::refuse(const std::string& reason) const {
    throw std::runtime_error(reason + " in: " + line_);
}

}  // namespace brambleden
