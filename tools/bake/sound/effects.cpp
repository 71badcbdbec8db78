/*
 * Reads recipes from a table and turns each into a job that mixes its layers into one MP3. An
 * unindented line starts a recipe, and the indented lines after it are its layers. Nothing is
 * synthesised until a job runs cook.
 */
#include "tools/bake/core/files.h"
#include "tools/bake/sound/sounds.h"
#include "tools/bake/sound/studio.h"
#include "tools/bake/sound/table.h"

namespace brambleden {
namespace {

struct Recipe {
    Row heading;              // name | loudness | seconds, if it loops
    std::vector<Row> layers;  // starting times | peak | what sox synthesises | how sox shapes it
};

void cook(const Recipe& recipe, const std::filesystem::path& to) {
    const Studio studio;
    Track effect;
    for (const auto& row : recipe.layers) {
        // The synthesiser plays at full scale, which leaves the filters no room.
        Track layer = studio.sox({"-r", std::to_string(Track::kRate), "-n"},
                                 "synth " + row.text(2) + " gain -18 " + row.text(3));
        // Brings the layer's peak to the written one: from -20 to -6 is a gain of 14.
        layer.amplify(row.number(1) - layer.peak());
        // One synthesised layer can sound several times: "0 0.5" mixes it in twice.
        for (const double start : row.numbers(0)) effect.mix(layer, start);
    }
    if (recipe.heading.size() > 2) {
        effect.loop(recipe.heading.number(2));
    } else {
        effect.trim();
    }
    // Comes last, since looping and trimming both change the loudness that is measured.
    effect.setLoudness(recipe.heading.number(1));
    studio.writeMp3(effect, to);
}

}  // namespace

std::vector<Job> readEffects(const std::filesystem::path& file) {
    std::vector<Recipe> recipes;
    for (const auto& line : linesOf(readWhole(file))) {
        const Row row(line);
        if (!line.starts_with(' ')) {
            recipes.push_back({row});
        } else if (recipes.empty()) {
            row.refuse("a layer before the first effect");
        } else {
            recipes.back().layers.push_back(row);
        }
    }

    std::vector<Job> jobs;
    for (const auto& recipe : recipes) {
        // The text of all rows goes into the job, so a change to any layer changes it.
        std::string ingredients = recipe.heading.line();
        for (const auto& layer : recipe.layers) ingredients += layer.line();
        jobs.push_back(
            {recipe.heading.text(0), ingredients, [recipe](const auto& to) { cook(recipe, to); }});
    }
    return jobs;
}

}  // namespace brambleden
