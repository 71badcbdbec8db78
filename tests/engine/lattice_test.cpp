#include "engine/skeleton/lattice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace brambleden {
namespace {

using testing::Contains;
using testing::Not;

// Each point as where it is, and how much of each bone it follows.
std::vector<std::tuple<double, double, std::map<int, double>>> pointsOf(const BoundMesh& mesh) {
    std::vector<std::tuple<double, double, std::map<int, double>>> points;
    for (const BoundPoint& point : mesh.points) {
        std::map<int, double> shares;
        for (const Influence& influence : point.influences) {
            if (influence.weight > 0) shares[influence.bone] += influence.weight;
        }
        points.emplace_back(point.place.x, point.place.y, shares);
    }
    return points;
}

std::vector<double> columnsOf(const BoundMesh& mesh) {
    std::vector<double> columns;
    for (const BoundPoint& point : mesh.points) columns.push_back(point.place.x);
    return columns;
}

TEST(LatticeTest, LinesAcrossWhichNoBoneChangesCutNothingAndTheRestBendAsBefore) {
    // An arm: each row hangs on one bone across all five columns.
    const Lattice arm{
        {52, 61, 71, 81, 90}, {-490, -489, -488}, {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3}};
    const Lattice plain{{52, 90}, {-490, -489, -488}, {1, 1, 2, 2, 3, 3}};
    const BoundMesh mesh = arm.mesh({40, -600}, {100, -400});
    EXPECT_EQ(pointsOf(mesh), pointsOf(plain.mesh({40, -600}, {100, -400})));
    EXPECT_EQ(mesh.triangles, plain.mesh({40, -600}, {100, -400}).triangles);
    for (const double line : {61, 71, 81}) EXPECT_THAT(columnsOf(mesh), Not(Contains(line)));

    // The middle column of a torso turns with the chest while its sides turn with the shoulders.
    const Lattice torso{{-50, 0, 50}, {0, 100}, {1, 1, 1, 2, 3, 4}};
    EXPECT_THAT(columnsOf(torso.mesh({-60, -10}, {60, 110})), Contains(0));
}

TEST(LatticeTest, OnlyAGapThatBendsIsCutInside) {
    const auto rowsOf = [](const Lattice& lattice) {
        std::set<double> rows;
        for (const BoundPoint& point : lattice.mesh({-10, -10}, {10, 210}).points)
            rows.insert(point.place.y);
        return rows.size();
    };
    EXPECT_EQ(rowsOf({{0}, {0, 200}, {1, 1}}), 4U) << "edges and lines; one bone moves it whole";
    EXPECT_EQ(rowsOf({{0}, {0, 200}, {1, 2}}), 8U) << "and a cut every 40 between two bones";
}

}  // namespace
}  // namespace brambleden
