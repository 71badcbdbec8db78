// A figure file with all that it names: the rig, the sheets' layers and the animations.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/bake/figures/choreography.h"
#include "tools/bake/figures/page.h"

namespace brambleden {

// Every failure is thrown as a std::runtime_error.
class FigureSource {
public:
    explicit FigureSource(const std::filesystem::path& file);
    FigureSource(const FigureSource&) = delete;

    const std::string& name() const { return name_; }

    // The layers that show at rest in the slots that fit the patterns, from back to front.
    std::vector<SheetLayer> layersAtRest(const std::vector<std::string>& patterns) const;

    // In the order of the atlas.
    const std::vector<Page>& pages() const { return pages_; }

    const std::string& json() const { return json_; }

private:
    bool readOwn(Words words, const std::filesystem::path& folder);
    void readSheet(Words words, const std::filesystem::path& folder);
    void mirrorShared(const std::vector<std::string>& patterns);
    void setAlpha(const std::vector<std::string>& patterns, double alpha);
    void fillPages();
    std::string compile() const;

    std::string name_;
    std::string view_ = "front";
    Vec2 origin_;
    double scale_ = 1;
    double density_ = 1;
    ViewBox canvas_{-300, -900, 600, 1100};
    Variant variant_;
    Rig rig_;
    Choreography choreography_{rig_};
    std::vector<SkeletonSlot> slots_;
    std::vector<SheetLayer> layers_;
    std::vector<Page> pages_;
    std::string json_;
};

}  // namespace brambleden
