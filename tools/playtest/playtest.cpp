/*
 * Runs a script against the headless game. run() takes it line by line and perform() reads the
 * first word as the command, then the arguments from the same ScriptLine, and lastly checks that
 * nothing is left over. A missed goal is reported and the script goes on, while a ScriptError ends
 * it at once, with the line's number and text put in front of the message.
 */
#include "tools/playtest/playtest.h"

#include <iostream>
#include <sstream>

#include "tools/playtest/set_command.h"

namespace brambleden {

bool Playtest::run(std::istream& script) {
    bool succeeded = true;
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        const std::string place = "line " + std::to_string(number) + ": " + text + ": ";
        try {
            // ScriptLine only views the text, which therefore has to stay unchanged until
            // perform() is done.
            if (perform(ScriptLine(text))) continue;
        } catch (const ScriptError& error) {
            throw ScriptError(place + error.what());
        }
        trace().trouble(place + "the goal was missed");
        succeeded = false;
    }
    return succeeded;
}

bool Playtest::run(const std::string& script) {
    std::istringstream stream(script);
    return run(stream);
}

bool Playtest::perform(ScriptLine line) {
    // A blank line, or one with only a comment, does nothing but still counts in the numbering.
    if (line.atEnd()) return true;
    const std::string command = line.word("a command");
    // It leaves early because it alone can miss a goal. It reads to the end of the line, so it
    // needs no expectEnd().
    if (command == "auto") return autoplay(line);

    if (command == "set") {
        set(line);
    } else if (command == "open") {
        if (!open(line.rest("a class"))) throw ScriptError("there is no such scene");
    } else if (command == "wait") {
        wait(line.seconds());
    } else if (command == "tap" || command == "down" || command == "move") {
        touch(command, line.point());
    } else if (command == "up") {
        touchUp();
        frame();
    } else if (command == "back") {
        press(Key::Back);
        frame();
    } else if (command == "type") {
        type(line.rest("a text"));
    } else if (command == "monkey") {
        monkey_.play(line.seconds());
    } else if (command == "dump") {
        dump();
    } else if (command == "shot") {
        if (!shot(line.rest("a file"))) throw ScriptError("the picture can't be written");
    } else {
        throw ScriptError("there is no such command");
    }
    line.expectEnd();
    return true;
}

void Playtest::touch(const std::string& command, Vec2 point) {
    // A tap has one frame between touching and lifting. The lift gets no frame of its own, unlike
    // that of "up".
    command == "move" ? touchMove(point) : touchDown(point);
    frame();
    if (command == "tap") touchUp();
}

void Playtest::set(ScriptLine& line) {
    const std::string name = line.word("a name");
    const std::string value = line.rest("a value");
    // A plain name that is no global is taken for a key of the store.
    if (setGlobal(name, value)) return;
    trace().setMuted(true);
    storeKey(name, value);
    trace().setMuted(false);
}

bool Playtest::autoplay(ScriptLine& line) {
    const double seconds = line.seconds();
    // The fields are joined by single blanks, however far apart they stand in the script, and at
    // least one is needed.
    std::string goal = line.word("the fields of a trace line");
    while (!line.atEnd()) goal += " " + line.word("a field");
    return autoplayer_.playUntil(goal, seconds);
}

}  // namespace brambleden
