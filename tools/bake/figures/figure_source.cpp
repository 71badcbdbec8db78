/*
 * Reads a figure file statement by statement and compiles the result to JSON. Each statement is
 * offered to the rig, then to the choreography, then to the figure's own keywords, which collect
 * slots and layers. When all is read, the drawings are sorted into pages, and only then compiled,
 * because the JSON refers to drawings by their place in those pages. Statements act on what has
 * been read so far: a swap, canvas or view counts for the sheets after it, while drop, mirror,
 * hide and show change only what is already there.
 */
#include "tools/bake/figures/figure_source.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace brambleden {
namespace {

using Json = nlohmann::json;

// Without the noise of a number's last digits.
double tidy(double value) {
    return std::round(value * 10000.0) / 10000;
}

// One flat list of time and value in turn, in whole numbers. Times are in thousandths and values
// in multiples of the unit: time 0.25 with value 1.5 and unit 0.001 becomes 250, 1500.
Json jsonOf(const std::vector<Keyframe>& keys, double unit) {
    Json numbers = Json::array();
    for (const auto& [time, value] : keys) {
        numbers.push_back(std::lround(time * 1000));
        numbers.push_back(std::lround(value / unit));
    }
    return numbers;
}

Json jsonOf(const SkeletonMotion& motion) {
    Json json{{"duration", tidy(motion.duration)},
              {"period", tidy(motion.period)},
              {"blend", tidy(motion.blend)},
              {"curves", Json::array()},
              {"switches", Json::array()}};
    for (const BoneCurve& curve : motion.curves) {
        json["curves"].push_back({curve.bone, curve.channel, jsonOf(curve.keys, 0.001)});
    }
    for (const SwitchCurve& curve : motion.switchCurves) {
        json["switches"].push_back({curve.switchIndex, jsonOf(curve.keys, 1)});
    }
    return json;
}

// Bones keep the order of the rig, since parents and curves refer to them by index. A bone without
// a parent or a tilt leaves that entry out.
Json jsonOf(const Rig& rig) {
    Json json{{"switches", Json::array()}};
    for (const Bone& bone : rig.bones) {
        Json entry{{"name", bone.name}, {"pivot", {bone.pivot.x, bone.pivot.y}}};
        if (bone.parent >= 0) entry["parent"] = bone.parent;
        if (bone.tilt != 0) entry["tilt"] = tidy(bone.tilt);
        json["bones"].push_back(entry);
    }
    for (const Bind& bind : rig.binds) {
        const auto& [columns, rows, bones] = bind.lattice;
        json["binds"].push_back({{"columns", columns}, {"rows", rows}, {"bones", bones}});
    }
    for (const auto& [name, values] : rig.switches) {
        json["switches"].push_back({{"name", name}, {"values", values}});
    }
    return json;
}

int bindOf(const SheetLayer& layer, const Rig& rig) {
    return rig.bind(layer.mirrored ? onOtherSide(layer.bind) : layer.bind);
}

// A layer without an attachment shows at all times. Any other shows at rest if 0 is among the
// switch values that it is meant for.
bool showsAtRest(const SheetLayer& layer, const Rig& rig) {
    return layer.attachment.empty() ||
           std::ranges::count(rig.setting(layer.attachment, false).values, 0) > 0;
}

// Enters a layer under its depth, or its two halves under theirs if its bind splits it.
void enter(const SheetLayer& layer, Json entry, const Rig& rig,
           std::multimap<int, Json>& byDepth) try {
    entry["bind"] = bindOf(layer, rig);
    if (layer.mirrored) entry["mirrored"] = true;
    if (!layer.attachment.empty()) {
        const SwitchSetting setting = rig.setting(layer.attachment, layer.mirrored);
        entry["switch"] = setting.switchIndex;
        entry["values"] = setting.values;
    }
    const Bind& bind = rig.binds[bindOf(layer, rig)];
    if (const auto lower = bind.splitDepths.find(layer.depth); lower != bind.splitDepths.end()) {
        // The copy under the other depth is stored before the entry gets its "to", so one half has
        // only a "from" and the other only a "to", and both meet at the split.
        byDepth.emplace(rig.depth(lower->second), entry)->second["from"] = bind.split;
        entry["to"] = bind.split;
    }
    byDepth.emplace(rig.depth(layer.depth), entry);
} catch (const std::runtime_error& error) {
    throw std::runtime_error("slot " + layer.slot + ": " + error.what());
}

}  // namespace

FigureSource::FigureSource(const std::filesystem::path& file) {
    for (const Statement& statement : readScript(file)) {
        // The first reader that accepts a statement ends the search. readOwn works on a copy of
        // the head, so a statement that nobody accepts still has all its words when expectEnd
        // looks at it.
        if (!rig_.read(statement) && !choreography_.read(statement) &&
            !readOwn(statement.head, file.parent_path())) {
            statement.head.expectEnd();
        }
    }
    if (name_.empty()) throw std::runtime_error("the figure has no name");
    // Layers without a drawing have done their work by entering a slot. They have to go before the
    // pages are filled, as the code from here on uses each layer's drawing unchecked.
    std::erase_if(layers_, [](const SheetLayer& layer) { return !layer.drawing; });
    fillPages();
    json_ = compile();
}

std::vector<SheetLayer> FigureSource::layersAtRest(const std::vector<std::string>& patterns) const {
    std::vector<SheetLayer> layers;
    std::ranges::copy_if(layers_, std::back_inserter(layers), [&](const SheetLayer& layer) {
        return matches(layer.slot, patterns) && showsAtRest(layer, rig_);
    });
    // The sort is stable: layers of equal depth stay in the order in which they were read. A layer
    // that its bind splits appears once, at its own depth.
    std::ranges::stable_sort(layers, {},
                             [this](const SheetLayer& layer) { return rig_.depth(layer.depth); });
    return layers;
}

std::string FigureSource::compile() const {
    Json json = jsonOf(rig_);
    json["origin"] = {origin_.x, origin_.y};
    json["scale"] = tidy(scale_);
    json["slots"] = json["layers"] = Json::array();
    for (const auto& [name, alpha] : slots_) {
        json["slots"].push_back({{"name", name}, {"alpha", alpha}});
    }

    // Regions are counted through all pages in turn: with 3 drawings on the first page and 2 on
    // the second, the second page has regions 3 and 4. This must remain the order of the atlas.
    std::map<const Drawing*, std::size_t> regions;
    for (const Page& page : pages_) {
        for (const auto& drawing : page.drawings) regions.emplace(drawing.get(), regions.size());
    }
    // Sorted from back to front. Entries of equal depth keep the order in which they are added,
    // which is that of the layers.
    std::multimap<int, Json> byDepth;
    for (const SheetLayer& layer : layers_) {
        enter(layer,
              {{"slot", *findNamed(slots_, layer.slot)}, {"region", regions[layer.drawing.get()]}},
              rig_, byDepth);
    }
    for (const auto& [depth, layer] : byDepth) json["layers"].push_back(layer);

    // An object from the start, so that a figure without animations gets an empty one instead of
    // null.
    json["animations"] = Json::object();
    for (const auto& [name, motion] : choreography_.motions()) {
        json["animations"][name] = jsonOf(motion);
    }
    return json.dump();
}

// Takes one keyword and what belongs to it. False means that the keyword is unknown, not that its
// words were wrong.
bool FigureSource::readOwn(Words words, const std::filesystem::path& folder) {
    if (words.take("name")) {
        name_ = words.word();
    } else if (words.take("view")) {
        view_ = words.word();
    } else if (words.take("origin")) {
        origin_ = words.point();
    } else if (words.take("scale")) {
        scale_ = words.number();
    } else if (words.take("density")) {
        density_ = words.number();
    } else if (words.take("canvas")) {
        // Inside braces the calls run from left to right, so the numbers are read as x, y, width
        // and height.
        canvas_ = {words.number(), words.number(), words.number(), words.number()};
    } else if (words.take("swap")) {
        while (!words.done()) {
            const std::string pair = words.word();
            const auto colon = pair.find(':');
            if (colon == pair.npos) words.fail("a swap is of the form #old:#new");
            // The pair #111:#222 stores #222 under #111. A later swap of the same colour replaces
            // the earlier one.
            variant_.swaps[pair.substr(0, colon)] = pair.substr(colon + 1);
        }
    } else if (words.take("unswap")) {
        variant_ = {};
    } else if (words.take("sheet")) {
        readSheet(words, folder);
    } else if (words.take("drop")) {
        std::erase_if(layers_, [binds = words.rest()](const SheetLayer& layer) {
            return matches(layer.bind, binds);
        });
    } else if (words.take("mirror")) {
        mirrorShared(words.rest());
    } else if (words.take("hide")) {
        setAlpha(words.rest(), 0);
    } else if (words.take("show")) {
        setAlpha(words.rest(), 1);
    } else {
        return false;
    }
    return true;
}

// The options have a fixed order: suffix, when, then either only or without, followed by slot
// patterns up to the end.
void FigureSource::readSheet(Words words, const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / words.word();
    const std::string suffix = words.take("suffix") ? words.word() : "";
    const std::string when = words.take("when") ? words.word() : "";
    const bool only = words.take("only");
    if (!only && !words.take("without")) words.expectEnd();
    const auto patterns = words.rest();

    for (SheetLayer& layer : readLayers(file, variant_, canvas_)) {
        // With "only" the matching slots stay, with "without" all the others. The names are
        // compared before the suffix is added, while later statements see them with it.
        if (matches(layer.slot, patterns) != only) continue;
        if (!layer.view.empty() && layer.view != view_) continue;
        if (!when.empty()) {
            // The new attachment replaces the layer's own, so layers that their own switch hides
            // at rest are left out first; otherwise they would show together with the rest.
            if (!showsAtRest(layer, rig_)) continue;
            layer.attachment = when;
        }
        layer.slot += suffix;
        // Layers with the same slot name share one slot, and the first to name it decides its
        // place in the list.
        if (!findNamed(slots_, layer.slot)) slots_.push_back({layer.slot});
        layers_.push_back(std::move(layer));
    }
}

void FigureSource::mirrorShared(const std::vector<std::string>& patterns) {
    for (SheetLayer& layer : layers_) {
        // Layers drawn for one view stay as they are. The flag is toggled, so originals and their
        // twins trade sides, and a second mirror undoes the first.
        if (layer.view.empty() && matches(layer.slot, patterns)) layer.mirrored = !layer.mirrored;
    }
}

void FigureSource::setAlpha(const std::vector<std::string>& patterns, double alpha) {
    for (SkeletonSlot& slot : slots_) {
        if (matches(slot.name, patterns)) slot.alpha = alpha;
    }
}

// A mirrored layer uses the region of the layer that it mirrors.
void FigureSource::fillPages() {
    const Drawing* last = nullptr;
    for (const SheetLayer& layer : layers_) {
        // A twin comes right after its original with the same drawing, so comparing with the last
        // one is enough. If only the twin was kept, the drawing goes to the page of the twin's
        // slot.
        if (std::exchange(last, layer.drawing.get()) == layer.drawing.get()) continue;
        auto page = std::ranges::find(pages_, layer.slot, &Page::slot);
        // New pages go to the end, in the order in which the slots first appear. The insertion may
        // move the list, hence the new iterator.
        if (page == pages_.end()) page = pages_.insert(page, {layer.slot, density_ * scale_});
        page->drawings.push_back(layer.drawing);
    }
}

}  // namespace brambleden
