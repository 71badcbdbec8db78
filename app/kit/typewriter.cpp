/*
 * Gives the label its whole text at once and then uncovers it one character at a time.
 */
#include "app/kit/typewriter.h"

#include "engine/graph/label.h"

namespace brambleden {

void TypewriterReveal(Label& label, const std::string& line, Typing typing, Callback then) {
    const std::string indent = typing.afterBlank ? " " : "";
    const std::string letters = line.substr(0, line.empty() ? 0 : line.size() - 1);
    label.setText(indent + letters);
    label.reveal(indent.size());
    label.setVisible(true);

    // "Hi " has two letters, so the shown length goes from 0 to 1 to 2, and `then` follows after
    // 0.14 seconds.
    const Action nextLetter = call([&label] { label.reveal(label.shownText().size() + 1); });
    label.run(sequence(repeat(letters.size(), sequence(nextLetter, wait(typing.letterTime))),
                       call(std::move(then))));
}

}  // namespace brambleden
