/*
 * Turns game events into tab-separated lines held in memory and, if asked, echoes them with the
 * clock. Scenes, saves, missing names, host calls and sounds go through write(), while trouble()
 * keeps its own list. Muting stops only the lines: scenes are still counted and loops still
 * tracked.
 */
#include "tools/playtest/trace_log.h"

#include <algorithm>
#include <iostream>

#include "app/globals.h"
#include "engine/text.h"

namespace brambleden {
namespace {

// A field may itself hold blanks, as "Other button.mp3" does.
bool beginsWithFields(std::string_view line, std::string_view fields) {
    const auto blankForTab = [](char letter) { return letter == '\t' ? ' ' : letter; };
    const std::string_view head = line.substr(0, fields.size());
    // With tabs read as blanks, "scene Makeup" matches a line of scene, Makeup and 3, but not one
    // with Makeup2, where no tab follows the match. A line shorter than the fields fails on
    // length.
    return std::ranges::equal(head, fields, {}, blankForTab, blankForTab) &&
           (line.size() == head.size() || line[head.size()] == '\t');
}

// A raw tab would split the field and a raw newline the event, so neither gets through.
void appendField(std::string& line, std::string_view field) {
    if (!line.empty()) line += '\t';
    for (const char letter : field) {
        if (letter == '\n') {
            line += "\\n";
        } else {
            line += letter == '\t' ? ' ' : letter;
        }
    }
}

}  // namespace

void TraceLog::write(const std::vector<std::string>& fields) {
    if (muted_) return;
    std::string& line = lines_.emplace_back();
    for (const std::string& field : fields) appendField(line, field);
    if (echo_) *echo_ << format("%.3f\t", clock_) << line << '\n';
}

int TraceLog::count(std::string_view fields, std::size_t firstLine) const {
    // firstLine must not exceed the number of lines held, which forgetLines() takes back to zero.
    return std::count_if(lines_.begin() + firstLine, lines_.end(),
                         [&](const std::string& line) { return beginsWithFields(line, fields); });
}

std::vector<std::string> TraceLog::loops() const {
    std::vector<std::string> names;
    for (const auto& [id, name] : loops_) names.push_back(name);
    return names;
}

void TraceLog::sceneBuilt(const std::string& className) {
    ++scenesBuilt_;
    write({"scene", className, std::to_string(RSCENENO)});
}

void TraceLog::saved(const std::string& key, const std::string& value) {
    write({"saved", key, value});
}

void TraceLog::missing(const std::string& name) {
    write({"missing", name});
}

void TraceLog::trouble(const std::string& message) {
    troubles_.push_back(message);
    std::cerr << "playtest: " << message << '\n';
}

void TraceLog::call(HostMethod method) {
    write({"host", method.name});
}

void TraceLog::call(HostMethod method, const std::string& argument) {
    write({"host", method.name, argument});
}

bool TraceLog::play(SoundId id, const std::string& path, bool loop, float volume) {
    if (!SilentAudio::play(id, path, loop, volume)) return false;
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is kept.
    const std::string name = path.substr(path.rfind('/') + 1);
    if (loop && volume > 0) loops_[id] = name;
    write({"sound", name, format("%g", volume)});
    return true;
}

}  // namespace brambleden
