#include "questions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "judging.h"
#include "number_text.h"

namespace progib::testing {
namespace {

// The example page's beam with its added force: l = 4 м, q = 10 кН/м down over
// the span, F = 20 кН down at z = 1, I-beam № 20 (EJ = 3680): RA = 35, RB = 25.
Task page_task() {
    Task task;
    task.beam.kind = BeamKind::simple;
    task.beam.length = 4;
    task.beam.span = 4;
    task.beam.load = DistributedLoad{0, 4, -10};
    task.beam.force = PointForce{1, -20};
    task.section = "20";
    task.jz_cm4 = 1840;
    task.beam.rigidity = rigidity(1840);
    return task;
}

// A cantilever of 2 м with F = 10 кН down at z = 0.5 and q = 6 кН/м down on 1…2:
// MA = 0.5·(−10) + 1.5·(−6) = −14, with levers from the free end −15 − 3 = −18.
Task cantilever_task() {
    Task task;
    task.beam.kind = BeamKind::cantilever;
    task.beam.length = 2;
    task.beam.force = PointForce{0.5, -10};
    task.beam.load = DistributedLoad{1, 2, -6};
    task.section = "20";
    task.jz_cm4 = 1840;
    task.beam.rigidity = rigidity(1840);
    return task;
}

const PosedQuestion& find(const std::vector<PosedQuestion>& list, Asks asks, double z = -1) {
    for (const PosedQuestion& q : list) {
        if (q.asks == asks && (z < 0 || std::fabs(q.z - z) < 1e-9)) return q;
    }
    throw std::runtime_error("no such question");
}

struct SlipCase {
    const char* name;
    Task (*task)();
    Asks asks;
    double z;
    // The wrong value as the slip makes it, worked out by hand from the right one.
    double (*typed)(const PosedQuestion& q);
    const char* named;  // what the message must say
};

const SlipCase kSlipCases[] = {
    {"reaction sign", page_task, Asks::support_a, -1, [](const PosedQuestion&) { return -35.0; },
     "Знак не тот"},
    {"reaction of the other support", page_task, Asks::support_a, -1,
     [](const PosedQuestion&) { return 25.0; }, "реакция другой опоры"},
    {"reaction without F", page_task, Asks::support_a, -1,
     [](const PosedQuestion&) { return 20.0; }, "не учтена нагрузка F"},
    {"reaction without q", page_task, Asks::support_b, -1, [](const PosedQuestion&) { return 5.0; },
     "не учтена нагрузка q"},
    {"Jz in cm4", page_task, Asks::rigidity, -1, [](const PosedQuestion&) { return 3680e8; },
     "Jz переведите в м⁴"},
    {"EJ a power of ten off", page_task, Asks::rigidity, -1,
     [](const PosedQuestion&) { return 368.0; }, "в 10 раз меньше"},
    {"θ0 in radians", page_task, Asks::initial_rotation, -1,
     [](const PosedQuestion& q) { return q.expected / 1000; }, "в единицах 10⁻³ рад"},
    {"θ0 in degrees", page_task, Asks::initial_rotation, -1,
     [](const PosedQuestion& q) { return q.expected * 180 / std::numbers::pi; }, "градусы"},
    {"EJ·θ0", page_task, Asks::initial_rotation, -1,
     [](const PosedQuestion& q) { return q.expected * 3.680; }, "произведение на EJz"},
    // EJ·θ0 = −(35·4³/6 − 10·4⁴/24 − 20·3³/6)/4; without F's term −(373.33 − 106.67)/4.
    {"θ0 without F", page_task, Asks::initial_rotation, -1,
     [](const PosedQuestion&) { return -66.6667 / 3.680; }, "пропущено слагаемое от F"},
    {"deflection sign", page_task, Asks::deflection, 2,
     [](const PosedQuestion& q) { return -q.expected; }, "Знак не тот"},
    {"deflection in metres", page_task, Asks::deflection, 2,
     [](const PosedQuestion& q) { return q.expected / 1000; }, "в 1000 раз меньше"},
    {"EJ·v", page_task, Asks::deflection, 2,
     [](const PosedQuestion& q) { return q.expected / 1000 * 3680; }, "произведение на EJz"},
    // F's term at z = 2: −20·1³/6 кН·м³.
    {"deflection without F", page_task, Asks::deflection, 2,
     [](const PosedQuestion& q) { return q.expected + 20.0 / 6 / 3680 * 1000; },
     "пропущено слагаемое от F"},
    {"rotation in degrees", page_task, Asks::rotation, -1,
     [](const PosedQuestion& q) { return q.expected * 180 / std::numbers::pi; }, "градусы"},
    {"clamp force sign", cantilever_task, Asks::clamp_force, -1,
     [](const PosedQuestion&) { return -16.0; }, "Знак не тот"},
    {"clamp couple levers from the free end", cantilever_task, Asks::clamp_couple, -1,
     [](const PosedQuestion&) { return -18.0; }, "от свободного конца"},
    {"clamp couple without q", cantilever_task, Asks::clamp_couple, -1,
     [](const PosedQuestion&) { return -5.0; }, "не учтена нагрузка q"},
    // q stops at the free end, so no opposite load follows it; F's term leaves
    // v(1.5) by −10·1³/6.
    {"cantilever deflection without F", cantilever_task, Asks::deflection, 1.5,
     [](const PosedQuestion& q) { return q.expected + 10.0 / 6 / 3680 * 1000; },
     "пропущено слагаемое от F"},
    {"greatest deflection sign", page_task, Asks::greatest_deflection, -1,
     [](const PosedQuestion& q) { return -q.expected; }, "Знак не тот"},
    {"place from the right end", page_task, Asks::greatest_place, -1,
     [](const PosedQuestion& q) { return 4 - q.expected; }, "от левого конца"},
};

class Slips : public ::testing::TestWithParam<SlipCase> {};

TEST_P(Slips, AWrongValueOfAKnownSlipIsNamed) {
    const SlipCase& c = GetParam();
    const std::vector<PosedQuestion> list = pose_questions(c.task());
    const PosedQuestion& q = find(list, c.asks, c.z);
    const double typed = c.typed(q);
    const Judgement judgement = judge(q, number_text(typed, 12));
    EXPECT_EQ(judgement.verdict, Verdict::wrong);
    EXPECT_NE(judgement.message.find(c.named), std::string::npos) << judgement.message;
    EXPECT_EQ(judgement.message.rfind(kVerdictWrong, 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, Slips, ::testing::ValuesIn(kSlipCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
});

// A load that stops inside the beam: its opposite from the end on is the slip.
TEST(Slips, OpenEndedLoadNamesTheAddedOppositeLoad) {
    Task task = page_task();
    task.beam.force.reset();
    task.beam.load = DistributedLoad{0, 2, -10};
    const std::vector<PosedQuestion> list = pose_questions(task);
    const PosedQuestion& q = find(list, Asks::deflection, 3);
    // The opposite load +10 from z = 2 adds 10·1⁴/24 to EJ·v(3).
    const double typed = q.expected - 10.0 / 24 / 3680 * 1000;
    const Judgement judgement = judge(q, number_text(typed, 12));
    EXPECT_NE(judgement.message.find("обратного знака"), std::string::npos) << judgement.message;
}

TEST(Judging, TolerancesAndFloors) {
    const std::vector<PosedQuestion> list = pose_questions(page_task());
    const PosedQuestion& ej = find(list, Asks::rigidity);
    EXPECT_EQ(judge(ej, "3680").verdict, Verdict::right);
    EXPECT_EQ(judge(ej, "3716").verdict, Verdict::right);  // within 1 %
    EXPECT_EQ(judge(ej, "3720").verdict, Verdict::wrong);  // beyond
    EXPECT_EQ(judge(ej, "2*10^8*1840*10^-8").verdict, Verdict::right);
    const PosedQuestion& ra = find(list, Asks::support_a);
    EXPECT_EQ(judge(ra, "35.17").verdict, Verdict::right);  // within 0.5 %
    EXPECT_EQ(judge(ra, "35.2").verdict, Verdict::wrong);
    const PosedQuestion& place = find(list, Asks::greatest_place);
    EXPECT_DOUBLE_EQ(place.tolerance, 0.04);  // 0.01·l
    // A plain wrong value names no slip.
    EXPECT_EQ(judge(ra, "12").message, kVerdictWrong);
}

TEST(Judging, CommaAndUnreadableTextAreHintsNotErrors) {
    const std::vector<PosedQuestion> list = pose_questions(page_task());
    const PosedQuestion& ra = find(list, Asks::support_a);
    for (const char* typed : {"35,0", "", "abc", "1/0", "(35"}) {
        const Judgement judgement = judge(ra, typed);
        EXPECT_EQ(judgement.verdict, Verdict::hint) << typed;
        EXPECT_FALSE(judgement.message.empty()) << typed;
    }
}

TEST(Judging, StiffnessChoiceIsExact) {
    const std::vector<PosedQuestion> list = pose_questions(page_task());
    const PosedQuestion& check = list.back();
    ASSERT_TRUE(check.is_choice());
    // |v|max ≈ 11.1 мм with F added, [v] = 4/200 = 20 мм: met.
    EXPECT_EQ(judge(check, kCheckMet).verdict, Verdict::right);
    EXPECT_EQ(judge(check, kCheckNotMet).verdict, Verdict::wrong);
    EXPECT_EQ(judge(check, "да").verdict, Verdict::hint);
}

TEST(Questions, SequenceByKindOfBeam) {
    auto asks_of = [](const Task& task) {
        std::vector<Asks> list;
        for (const PosedQuestion& q : pose_questions(task)) list.push_back(q.asks);
        return list;
    };
    using A = Asks;
    // Named points of the simple beam: l/4, l/2, 3l/4 (F at z = 1 is one of them).
    EXPECT_EQ(asks_of(page_task()),
              (std::vector<Asks>{A::rigidity, A::support_a, A::support_b, A::initial_rotation,
                                 A::deflection, A::deflection, A::deflection, A::rotation,
                                 A::greatest_deflection, A::greatest_place, A::stiffness}));
    // The clamp gives v0 = θ0 = 0: no initial parameter is asked.
    EXPECT_EQ(asks_of(cantilever_task()),
              (std::vector<Asks>{A::rigidity, A::clamp_force, A::clamp_couple, A::deflection,
                                 A::deflection, A::deflection, A::rotation, A::greatest_deflection,
                                 A::greatest_place, A::stiffness}));
    const std::vector<PosedQuestion> list = pose_questions(page_task());
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].number, int(i) + 1);
}

TEST(Questions, NamedPoints) {
    Beam overhang;
    overhang.kind = BeamKind::overhang;
    overhang.span = 4;
    overhang.length = 5;
    EXPECT_EQ(named_points(overhang), (std::vector<double>{1, 2, 3, 5}));
    Beam simple = page_task().beam;
    simple.force = PointForce{4.0 / 3, -10};
    EXPECT_EQ(named_points(simple).size(), 4u);  // F's point joins the quarter points
}

}  // namespace
}  // namespace progib::testing
