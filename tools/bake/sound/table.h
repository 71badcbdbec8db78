// The rows of the sound tables: cells with a | between them.
#pragma once

#include <string>
#include <vector>

namespace brambleden {

// What does not fit is thrown as a std::runtime_error that quotes the row.
class Row {
public:
    explicit Row(std::string line);

    std::size_t size() const { return cells_.size(); }
    const std::string& line() const { return line_; }
    const std::string& text(std::size_t cell) const;
    double number(std::size_t cell) const;
    std::vector<double> numbers(std::size_t cell) const;

    [[noreturn]] void refuse(const std::string& reason) const;

private:
    std::string line_;
    std::vector<std::string> cells_;
};

}  // namespace brambleden
