/*
 * Loads a drawing sheet with its included parts into one document, and cuts single drawings out of
 * it as SVG text. Loading runs parse, include and index in that order, since the index holds nodes
 * and views of ids inside the final tree; afterwards the document is only read. A cut creates a
 * Cutter, which first collects the drawing, the style elements and what they refer to, and then
 * copies them into a fresh document with the Variant's swaps and visibility applied.
 */
#include "tools/bake/core/svg_source.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "tools/bake/core/files.h"

namespace brambleden {
namespace {

namespace fs = std::filesystem;

bool named(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

void parse(pugi::xml_document& document, const fs::path& file) {
    const std::string text = readWhole(file);
    // The space between two tspans is part of the text.
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (result) return;
    const auto before = std::string_view(text).substr(0, result.offset);
    throw std::runtime_error(file.filename().string() + " line " +
                             std::to_string(std::ranges::count(before, '\n') + 1) + ": " +
                             result.description());
}

void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

// The "#word" that starts at a position.
std::string_view hashWordAt(std::string_view text, std::size_t start) {
    // The character is taken as unsigned because isalnum is undefined for negative values.
    const auto inWord = [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_' || c == '.';
    };
    return {text.begin() + start, std::find_if_not(text.begin() + start + 1, text.end(), inWord)};
}

// All swaps happen at once, so two colours can change places.
std::string swapped(std::string_view text, const Variant& variant) {
    std::string result;
    std::size_t done = 0;
    for (std::size_t at = 0; (at = text.find('#', done)) != text.npos;) {
        const auto word = hashWordAt(text, at);
        // Whole words are looked up, so a swap of #f00 leaves #f00a alone. With #a:#b and #b:#a,
        // "#a #b" becomes "#b #a", because replaced text is not searched again.
        const auto swap = variant.swaps.find(word);
        result += text.substr(done, at - done);
        result += swap == variant.swaps.end() ? word : swap->second;
        done = at + word.size();
    }
    return result += text.substr(done);
}

// Copies one drawing, and whatever it refers to, out of its source.
class Cutter {
public:
    Cutter(const SvgSource& source, const Variant& variant) : source_(source), variant_(variant) {}

    void need(pugi::xml_node node) {
        // A node met before ends the walk here, so references that form a circle come to an end.
        if (!needed_.insert(node).second) return;
        for (auto above = node.parent(); above; above = above.parent()) onTheWay_.insert(above);
        followReferences(node);
    }

    // Copies the needed elements but the drawing, each inside empty copies of its ancestors, from
    // which the contents of patterns, masks and clips inherit.
    void copyNeeded(pugi::xml_node from, pugi::xml_node to, pugi::xml_node drawing) const {
        for (const auto child : from.children()) {
            if (child == drawing) continue;
            if (needed_.contains(child)) {
                // Needed elements further down come along with this copy, so they are not copied a
                // second time.
                copyWhole(child, to);
            } else if (onTheWay_.contains(child)) {
                copyNeeded(child, copyShell(child, to), drawing);
            }
        }
    }

    // Text outside text, tspan and style is dropped, and so is metadata, so a change to the
    // indentation between shapes leaves the cut as it was.
    pugi::xml_node copyWhole(pugi::xml_node node, pugi::xml_node to) const {
        const auto copy = copyShell(node, to);
        const bool holdsText = named(node, "text") || named(node, "tspan") || named(node, "style");
        for (const auto child : node.children()) {
            if (child.type() != pugi::node_element) {
                if (holdsText) pugi::xml_node(copy).append_copy(child);
            } else if (!named(child, "metadata")) {
                copyWhole(child, copy);
            }
        }
        return copy;
    }

    pugi::xml_node copyShell(pugi::xml_node node, pugi::xml_node to) const {
        auto copy = to.append_child(node.name());
        for (const auto attribute : node.attributes()) {
            copy.append_attribute(attribute.name()) = swapped(attribute.value(), variant_).c_str();
        }
        const std::string_view id = node.attribute("id").value();
        // An id in both lists ends up hidden, since the second step overrides the first. The words
        // from Variant::of are never empty, so they do not match elements without an id.
        if (std::ranges::count(variant_.shown, id)) copy.remove_attribute("display");
        if (std::ranges::count(variant_.hidden, id)) setAttribute(copy, "display", "none");
        return copy;
    }

private:
    void followReferences(pugi::xml_node node) {
        if (named(node, "metadata")) return;
        // Style text is copied without swaps, so its references are followed as written.
        if (named(node, "style")) followUrls(node.text().get());
        for (const auto attribute : node.attributes()) {
            const std::string_view value = attribute.value();
            if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
                // copyShell writes the swapped value, so the swapped reference is the one to
                // follow; otherwise the cut would name an element that it does not hold.
                follow(swapped(value, variant_));
            } else if (value.find("url(#") != value.npos) {
                followUrls(swapped(value, variant_));
            }
        }
        for (const auto child : node.children()) followReferences(child);
    }

    void followUrls(std::string_view text) {
        constexpr std::string_view kOpening = "url(#";
        for (auto at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at + 1)) {
            // One less than the length of the opening lands on its #, so url(#glow) gives #glow.
            follow(hashWordAt(text, at + kOpening.size() - 1));
        }
    }

    void follow(std::string_view reference) { need(source_.element(reference.substr(1))); }

    const SvgSource& source_;
    const Variant& variant_;
    std::set<pugi::xml_node> needed_;
    std::set<pugi::xml_node> onTheWay_;
};

}  // namespace

Variant Variant::of(pugi::xml_node element) {
    Variant variant{.shown = wordsOf(element.attribute("data-show").value()),
                    .hidden = wordsOf(element.attribute("data-hide").value())};
    for (const auto& pair : wordsOf(element.attribute("data-swap").value())) {
        const auto colon = pair.find(':');
        if (!pair.starts_with('#') || colon == pair.npos) {
            throw std::runtime_error("the swap \"" + pair + "\" is not of the form #old:#new");
        }
        // Keys keep their #, to match what hashWordAt returns: #f00:#00f maps #f00 to #00f.
        variant.swaps[pair.substr(0, colon)] = pair.substr(colon + 1);
    }
    return variant;
}

SvgSource::SvgSource(const fs::path& file) : folder_(file.parent_path()) {
    parse(document_, file);
    // Entered first, so that a part which includes the main file does not bring it in again.
    included_.insert(fs::weakly_canonical(file));
    include(root(), folder_);
    index(root());
}

pugi::xml_node SvgSource::element(std::string_view id) const {
    const auto found = ids_.find(id);
    if (found == ids_.end()) throw std::runtime_error("nothing has the id #" + std::string(id));
    return found->second;
}

std::string SvgSource::cut(pugi::xml_node drawing, const ViewBox& view,
                           const Variant& variant) const {
    // Called only for its exception: a misspelt id would otherwise have no effect and go
    // unnoticed.
    for (const auto& id : variant.shown) element(id);
    for (const auto& id : variant.hidden) element(id);
    Cutter cutter(*this, variant);
    cutter.need(drawing);
    // A style can reach an element through a selector, which following references does not reveal,
    // so all styles are kept.
    for (const auto style : styles_) cutter.need(style);

    pugi::xml_document document;
    auto svg = cutter.copyShell(root(), document);
    std::ostringstream box;
    box << view.x << ' ' << view.y << ' ' << view.width << ' ' << view.height;
    setAttribute(svg, "viewBox", box.str());
    // The view is stretched to fill the picture, even if their proportions differ.
    setAttribute(svg, "preserveAspectRatio", "none");
    svg.remove_attribute("width");
    svg.remove_attribute("height");
    // Inside defs, the needed elements can be referred to without being drawn themselves.
    cutter.copyNeeded(root(), svg.append_child("defs"), drawing);
    auto copy = cutter.copyWhole(drawing, svg);
    if (named(copy, "svg")) {
        copy.remove_attribute("x");
        copy.remove_attribute("y");
    }

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

void SvgSource::include(pugi::xml_node parent, const fs::path& folder) {
    for (auto child = parent.first_child(), next = child; child; child = next) {
        // Taken now, because child may be removed below.
        next = child.next_sibling();
        if (!named(child, "xi:include")) {
            include(child, folder);
            continue;
        }
        // Viewers disagree on whether a part names another from its own folder or the sheet's.
        const fs::path name = child.attribute("href").value();
        const fs::path file = fs::exists(folder / name) ? folder / name : folder_ / name;
        // Canonical paths make two spellings of one file count as one. The path is entered before
        // the recursion, so parts that include each other come to an end.
        if (included_.insert(fs::weakly_canonical(file)).second) {
            pugi::xml_document part;
            parse(part, file);
            include(parent.insert_copy_before(part.document_element(), child), file.parent_path());
        }
        parent.remove_child(child);
    }
}

void SvgSource::index(pugi::xml_node parent) {
    for (const auto child : parent.children()) {
        // The first holder of an id keeps it, as emplace does not overwrite. The key is a view
        // into the document's memory, so ids must not change after this.
        if (const auto id = child.attribute("id")) ids_.emplace(id.value(), child);
        if (named(child, "style")) styles_.push_back(child);
        index(child);
    }
}

}  // namespace brambleden
