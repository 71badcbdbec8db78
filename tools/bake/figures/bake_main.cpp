// bake_figures FIGURES RESOURCES: bakes each figure file into its JSON, atlas and pages, and the
// icon sheet into the icons of the shop and the wardrobes.

#include <cstdio>
#include <exception>
#include <mutex>
#include <set>

#include "tools/bake/core/files.h"
#include "tools/bake/core/oven.h"
#include "tools/bake/figures/figure_source.h"
#include "tools/bake/figures/icons.h"

namespace brambleden {
namespace {

// A page that several figures share is made by the first to ask.
bool claim(const std::string& page) {
    static std::mutex mutex;
    static std::set<std::string> claimed;
    const std::scoped_lock lock(mutex);
    return claimed.insert(page).second;
}

std::vector<Job> readFigure(const std::filesystem::path& source) {
    const FigureSource figure(source);
    std::vector<Job> jobs;
    std::string pageNames;
    for (const Page& page : figure.pages()) {
        const std::string name = page.fileName();
        pageNames += name;
        if (!claim(name)) continue;
        jobs.push_back({name, name, [page](const auto& file) { writePng(page.render(), file); }});
    }
    jobs.push_back(
        {figure.name() + ".atlas", pageNames, [pages = figure.pages()](const auto& file) {
             std::string atlas;
             for (const Page& page : pages) atlas += page.atlasLines();
             writeWhole(file, atlas);
         }});
    const std::string json = figure.json();
    jobs.push_back(
        {figure.name() + ".json", json, [json](const auto& file) { writeWhole(file, json); }});
    return jobs;
}

}  // namespace
}  // namespace brambleden

int main(int argc, char** argv) try {
    using namespace brambleden;
    if (argc != 3 || !std::filesystem::is_directory(argv[1])) {
        std::fputs("usage: bake_figures FIGURE_FOLDER RESOURCE_FOLDER\n", stderr);
        return 2;
    }
    Oven oven("figures", argv[2]);
    oven.add(filesIn(argv[1], ".figure"), readFigure);
    oven.add(filesIn(argv[1], ".svg"), readIconSheet);
    return oven.bake() ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bake_figures: %s\n", error.what());
    return 1;
}
