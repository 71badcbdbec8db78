/*
 * Cuts a script into statements and gives their readers a cursor over the words. readScript builds
 * one Words from a line that holds any, together with its file name and line number, so a failure
 * found much later still names the place. The copies made for clauses and sides carry that place
 * along. Reading moves the cursor forward, so callers test with atNumber or take before they ask
 * for what may be absent.
 */
#include "tools/bake/figures/script.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "tools/bake/core/files.h"

namespace brambleden {
namespace {

// The search goes on behind the inserted text, so replacing "," by " , " ends instead of finding
// its own comma again.
std::string replaced(std::string text, std::string_view from, const std::string& to) {
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

bool Words::atNumber() const {
    if (done()) return false;
    char* end = nullptr;
    std::strtod(words_[next_].c_str(), &end);
    // The whole word has to be a number: "48" counts, "48x" does not.
    return *end == '\0';
}

bool Words::take(std::string_view word) {
    if (done() || words_[next_] != word) return false;
    ++next_;
    return true;
}

std::string Words::word() {
    if (done()) fail("a word is missing");
    return words_[next_++];
}

double Words::number() {
    if (!atNumber()) fail("a number is missing");
    return std::stod(word());
}

Vec2 Words::point() {
    const double x = number();
    return {x, number()};
}

std::vector<std::string> Words::rest() {
    std::vector<std::string> words;
    while (!done()) words.push_back(word());
    return words;
}

void Words::expectEnd() const {
    if (!done()) fail("\"" + words_[next_] + "\" means nothing here");
}

std::vector<Words> Words::clauses() const {
    std::vector<Words> clauses{{{}, place_}};
    // A copy is read to its end, so this cursor stays where it is and words already read are left
    // out.
    for (const auto& word : Words(*this).rest()) {
        if (word == ",") {
            clauses.push_back({{}, place_});
        } else {
            clauses.back().words_.push_back(word);
        }
    }
    // Doubled or trailing commas leave empty clauses, which are dropped.
    std::erase_if(clauses, [](const Words& clause) { return clause.done(); });
    return clauses;
}

std::vector<Words> Words::sides() const {
    const Words right = onSide('r');
    // Words already read are compared too, and both results keep the cursor's position.
    if (right.words_ == words_) return {*this};
    return {right, onSide('l')};
}

Words Words::onSide(char side) const {
    Words copy = *this;
    for (auto& word : copy.words_) word = replaced(word, "_*", {'_', side});
    return copy;
}

void Words::fail(const std::string& problem) const {
    throw std::runtime_error(place_ + ": " + problem);
}

std::vector<Statement> readScript(const std::filesystem::path& file) {
    std::vector<Statement> statements;
    std::istringstream in(readWhole(file));
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // A comma becomes a word of its own even in "0,arm_r". A # starts a comment only where it
        // is a separate word.
        auto words = wordsOf(replaced(line, ",", " , "));
        words.erase(std::ranges::find(words, "#"), words.end());
        if (words.empty()) continue;
        Words read(std::move(words), file.filename().string() + " line " + std::to_string(number));
        if (line.starts_with(' ')) {
            if (statements.empty()) read.fail("an indented line belongs to nothing");
            statements.back().body.push_back(read);
        } else if (read.take("include")) {
            // The path is relative to the including file. Indented lines after the include join
            // the last statement gathered so far, which may come from the included file.
            std::ranges::move(readScript(file.parent_path() / read.word()),
                              std::back_inserter(statements));
        } else {
            statements.push_back({read});
        }
    }
    return statements;
}

int sideOf(std::string_view name) {
    return name.ends_with("_r") - name.ends_with("_l");
}

std::string onOtherSide(std::string name) {
    if (const int side = sideOf(name)) name.back() = side > 0 ? 'l' : 'r';
    return name;
}

bool matches(const std::string& name, const std::vector<std::string>& patterns) {
    return std::ranges::any_of(patterns, [&](const std::string& pattern) {
        return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
    });
}

std::vector<int> numbersIn(const std::string& ranges) {
    std::vector<int> numbers;
    // An empty text still gives one number, 0, so a loop over the result runs once.
    for (const std::string& range : wordsOf(ranges.empty() ? "0" : ranges)) {
        int first = 0;
        int last = 0;
        // "4" fills only first, so last copies it. "10-17" gives eight numbers, "5-3" none.
        if (std::sscanf(range.c_str(), "%d-%d", &first, &last) < 2) last = first;
        while (first <= last) numbers.push_back(first++);
    }
    return numbers;
}

std::string numbered(std::string text, int number) {
    return replaced(std::move(text), "%i", std::to_string(number));
}

}  // namespace brambleden
