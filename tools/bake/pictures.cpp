/*
 * Finds the marked pictures of a sheet and makes a job for each, plus one for each of its
 * variants. The SVG is cut out while the sheet is read, but rendering waits until the job runs.
 */
#include "tools/bake/pictures.h"

#include <stdexcept>

#include "tools/bake/core/image.h"
#include "tools/bake/core/svg_source.h"

namespace brambleden {
namespace {

// The name and the variant are read from `naming`: the picture itself or one of its metadata.
Job pictureJob(const SvgSource& sheet, pugi::xml_node picture, pugi::xml_node naming) {
    const std::string name =
        naming.attribute(naming == picture ? "data-picture" : "data-variant").value();
    const int width = picture.attribute("width").as_int();
    const int height = picture.attribute("height").as_int();
    try {
        const auto svg = sheet.cut(picture, {0, 0, 1.0 * width, 1.0 * height}, Variant::of(naming));
        // Everything is captured by value, because the sheet is gone by the time the job runs.
        return {name, svg,
                [=](const auto& file) { writePng(renderSvg(svg, width, height), file); }};
    } catch (const std::runtime_error& error) {
        // A sheet can hold many pictures, so the error is given the name of the one that failed.
        throw std::runtime_error(name + ": " + error.what());
    }
}

}  // namespace

std::vector<Job> readPictureSheet(const std::filesystem::path& file) {
    const SvgSource sheet(file);
    std::vector<Job> jobs;
    for (const auto& found : sheet.root().select_nodes(".//svg[@data-picture]")) {
        const auto picture = found.node();
        jobs.push_back(pictureJob(sheet, picture, picture));
        for (const auto variant : picture.children("metadata")) {
            // Other metadata is skipped, and only direct children of the picture count.
            if (variant.attribute("data-variant"))
                jobs.push_back(pictureJob(sheet, picture, variant));
        }
    }
    return jobs;
}

}  // namespace brambleden
