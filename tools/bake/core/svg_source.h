// A hand-written SVG file, from which single drawings are cut as documents of their own.
#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brambleden {

// How one cut differs from the drawing as it is written.
struct Variant {
    std::map<std::string, std::string, std::less<>> swaps;  // "#colour" or "#id", old to new
    std::vector<std::string> shown;                         // ids
    std::vector<std::string> hidden;                        // ids

    // Reads an element's data-swap, data-show and data-hide.
    static Variant of(pugi::xml_node element);
};

// The rectangle of a drawing's coordinates that a cut shows.
struct ViewBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// Every failure is thrown as a std::runtime_error. Once loaded, safe to use from many threads.
class SvgSource {
public:
    // Reads the file and, in place of each xi:include, the file that it names (each only once).
    explicit SvgSource(const std::filesystem::path& file);

    pugi::xml_node root() const { return document_.document_element(); }

    // The first element with that id.
    pugi::xml_node element(std::string_view id) const;

    // A document for renderSvg that holds the drawing and only what it refers to, so its text
    // changes only when its pixels may. The drawing inherits from the root, not from the groups
    // between; a nested svg is moved to the origin.
    std::string cut(pugi::xml_node drawing, const ViewBox& view, const Variant& variant = {}) const;

private:
    void include(pugi::xml_node parent, const std::filesystem::path& folder);
    void index(pugi::xml_node parent);

    std::filesystem::path folder_;
    pugi::xml_document document_;
    std::set<std::filesystem::path> included_;
    std::unordered_map<std::string_view, pugi::xml_node> ids_;
    std::vector<pugi::xml_node> styles_;
};

}  // namespace brambleden
