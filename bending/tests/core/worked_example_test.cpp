// The worked example page of the topic and the program must tell the same numbers.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "beam.h"
#include "exercise_run.h"
#include "questions.h"
#include "solution.h"
#include "variant_table.h"

namespace epyura {
namespace {

// A, F and q of the page: l = 4 м, q = 10 кН/м down over the span, F = 20 кН down at 1 м.
Beam page_beam() {
    Beam beam;
    beam.supports = Supports::two_supports;
    beam.nodes = {0, 1, 4};
    beam.support_b = 4;
    beam.forces = {{1, -20}};
    beam.distributed = {{0, 4, -10}};
    return beam;
}

std::string page_text() {
    std::ifstream file(EPYURA_EXAMPLE_PAGE);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The numbers of one row of the page's table ("−" read as a minus).
std::vector<double> table_row(const std::string& page, const std::string& caption) {
    const std::size_t row = page.find("<tr><td>" + caption);
    EXPECT_NE(row, std::string::npos) << caption;
    if (row == std::string::npos) return {};
    const std::string line = page.substr(row, page.find("</tr>", row) - row);
    std::vector<double> values;
    static const std::regex cell("<td>((?:−)?)([0-9.]+)[^<]*</td>");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), cell);
         it != std::sregex_iterator(); ++it) {
        const double v = std::stod((*it)[2].str());
        values.push_back((*it)[1].length() ? -v : v);
    }
    return values;
}

TEST(WorkedExample, PageTableIsTheCoresDiagram) {
    const Beam beam = page_beam();
    const Reactions r = reactions(beam);
    EXPECT_DOUBLE_EQ(r.a, 35);
    EXPECT_DOUBLE_EQ(r.b, 25);

    const std::string page = page_text();
    ASSERT_FALSE(page.empty()) << EPYURA_EXAMPLE_PAGE;
    const std::vector<double> z = table_row(page, "<i>z</i>, м");
    const std::vector<double> shear = table_row(page, "<i>Q</i><sub>y</sub>, кН");
    const std::vector<double> moment = table_row(page, "<i>M</i><sub>z</sub>, кН·м");
    // 0, 1 (слева), 1 (справа), 1.5, 2, 3, 4: the column "1 (справа)" is the right side.
    ASSERT_EQ(z.size(), 7u);
    ASSERT_EQ(shear.size(), 7u);
    ASSERT_EQ(moment.size(), 7u);
    for (std::size_t i = 0; i < z.size(); ++i) {
        const Side side = i == 1 ? Side::left : Side::right;
        const InternalForces f = internal_forces(beam, r, z[i], i == 6 ? Side::left : side);
        EXPECT_NEAR(f.shear, shear[i], 1e-9) << "z = " << z[i];
        EXPECT_NEAR(f.moment, moment[i], 1e-9) << "z = " << z[i];
    }
}

TEST(WorkedExample, ExtremumAndProfileAgreeWithThePage) {
    const Solution s = solve(page_beam());
    ASSERT_EQ(s.sections.size(), 2u);
    EXPECT_FALSE(s.sections[0].zero_shear);
    ASSERT_TRUE(s.sections[1].zero_shear);
    EXPECT_DOUBLE_EQ(*s.sections[1].zero_shear, 1.5);
    EXPECT_DOUBLE_EQ(s.sections[1].moment_at_zero_shear, 31.25);
    EXPECT_DOUBLE_EQ(s.largest_moment, 31.25);
    EXPECT_NEAR(s.required_modulus, 195.3, 0.05);
    // №20 (184 см³) is too weak; №20а (203 см³) passes and is lighter than №22.
    EXPECT_EQ(ibeam_number(s), "20а");

    const std::string page = page_text();
    EXPECT_NE(page.find("= 195.3 см<sup>3</sup>"), std::string::npos);
    EXPECT_NE(page.find("Двутавр № 20 не подходит"), std::string::npos);
    EXPECT_NE(page.find("Берём двутавр № " + ibeam_number(s) + ":"), std::string::npos);
    EXPECT_NE(page.find("= 203 см<sup>3</sup>"), std::string::npos);
}

TEST(WorkedExample, FirstLayoutRowIsThePageBeam) {
    // Rows 1 1 7 1 5 5 1 1 1: a = 1, b = 3, F = 20, q = 10, both down.
    const std::optional<Variant> v = variant_for_surname("ААШАРРААА");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->search_steps, 0);
    const Beam page = page_beam();
    EXPECT_EQ(v->beam.nodes, page.nodes);
    EXPECT_EQ(v->beam.support_b, page.support_b);
    ASSERT_EQ(v->beam.forces.size(), 1u);
    EXPECT_EQ(v->beam.forces[0].z, 1);
    EXPECT_EQ(v->beam.forces[0].value, -20);
    ASSERT_EQ(v->beam.distributed.size(), 1u);
    EXPECT_EQ(v->beam.distributed[0].intensity, -10);
    EXPECT_TRUE(v->beam.couples.empty());
    EXPECT_EQ(equilibrium_text(v->beam, reactions(v->beam)), "ΣY = 35 + 25 − 10·4 − 20 = 0");
}

TEST(WorkedExample, QuestionsFollowThePageOrder) {
    const Variant v = *variant_for_surname("ААШАРРААА");
    const std::vector<Question> qs = question_sequence(v, solve(v.beam));
    // RA, RB; I: Q(0), Q(1), M(0), M(1); II: Q(1), Q(4), M(4) (M(1) is continuous);
    // z0, M(z0), |M|max, the profile.
    const std::vector<std::pair<Asks, double>> expected = {
        {Asks::reaction_a, 35},
        {Asks::reaction_b, 25},
        {Asks::shear_start, 35},
        {Asks::shear_end, 25},
        {Asks::moment_start, 0},
        {Asks::moment_end, 30},
        {Asks::shear_start, 5},
        {Asks::shear_end, -25},
        {Asks::moment_end, 0},
        {Asks::zero_shear, 1.5},
        {Asks::moment_at_zero_shear, 31.25},
        {Asks::largest_moment, 31.25},
        {Asks::ibeam, 195.3125},
    };
    ASSERT_EQ(qs.size(), expected.size());
    for (std::size_t i = 0; i < qs.size(); ++i) {
        EXPECT_EQ(qs[i].asks, expected[i].first) << i;
        EXPECT_NEAR(qs[i].expected, expected[i].second, 1e-9) << i;
    }
    EXPECT_EQ(qs.back().expected_text, "20а");
}

}  // namespace
}  // namespace epyura
