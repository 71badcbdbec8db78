// The small language of figure, rig and motion files: statements of words, each with the indented
// lines below it. docs/figures.md describes it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace brambleden {

// A line, read from left to right. Every failure is thrown as a std::runtime_error that says where.
class Words {
public:
    Words(std::vector<std::string> words, std::string place)
        : words_(std::move(words)), place_(std::move(place)) {}

    bool done() const { return next_ == words_.size(); }
    bool atNumber() const;
    // Steps over the next word if it is that one.
    bool take(std::string_view word);

    std::string word();
    double number();
    Vec2 point();
    std::vector<std::string> rest();
    void expectEnd() const;

    // What is left, cut at its commas.
    std::vector<Words> clauses() const;
    // What is left, once for the right side and once for the left if a word holds "_*".
    std::vector<Words> sides() const;
    Words onSide(char side) const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    std::vector<std::string> words_;
    std::string place_;
    std::size_t next_ = 0;
};

struct Statement {
    Words head;
    std::vector<Words> body;
};

// The statements of a file, with those of the files that it includes in their places.
std::vector<Statement> readScript(const std::filesystem::path& file);

// -1 for a name that ends in "_l", 1 for "_r", else 0.
int sideOf(std::string_view name);
std::string onOtherSide(std::string name);

// Whether a name fits any of the patterns, in which * stands for any text.
bool matches(const std::string& name, const std::vector<std::string>& patterns);

// The numbers of ranges such as "1 4 10-17", and a text with one of them in place of each "%i".
std::vector<int> numbersIn(const std::string& ranges);
std::string numbered(std::string text, int number);

}  // namespace brambleden
