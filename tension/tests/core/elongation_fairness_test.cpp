// The fairness table of the elongation questions 25-27: over many schemes, every
// right form is accepted and no throwaway form is, also where the segment does
// not stretch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "answer_key.h"
#include "elongation_forms.h"
#include "forces.h"
#include "number_text.h"
#include "questions.h"

namespace tensiq {
namespace {

using testing::elongation_form;
using testing::FormOptions;
using testing::segment_loaded;
using testing::ZeroLoads;

int segment_of(int question) {
    return 28 - question;  // 25: segment 3, 26: 2, 27: 1
}

// 300 surnames drawn from the capital letters (a fixed seed), and every one whose
// first segment does not stretch, with the schemes named in the other tests.
std::vector<std::string> table_surnames() {
    const std::u32string letters = U"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    std::mt19937 engine(20261230);
    std::vector<std::string> surnames = {"ЦАШЕЭБЧАЗ", "ЫААЖААААА", "АААПЖАЖЫА", "АГААААТАА",
                                         "КАРАНДАШ",  "ИВАНОВ",    "АААХТАПМА"};
    const auto utf8 = [](char32_t c) {
        std::string out;
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
        return out;
    };
    for (int i = 0; i < 300; ++i) {
        std::string surname;
        for (int k = 0; k < 9; ++k) surname += utf8(letters[engine() % letters.size()]);
        surnames.push_back(surname);
    }
    // Rows 1..10 are the letters А, Г, Ж, Й, М, П, Т, Х, Ш, Ы.
    const std::u32string row_letters = U"АГЖЙМПТХШЫ";
    for (char32_t p1 : row_letters) {
        for (char32_t q1 : row_letters) {
            for (char32_t l1 : row_letters) {
                const std::string surname = utf8(p1) + "ББ" + utf8(q1) + "ББ" + utf8(l1) + "ББ";
                const BarScheme s = *choose_scheme(surname).scheme;
                if (std::fabs(segment_elongation(s, 1, checked_section(s, 1).compliance)) < 1e-9)
                    surnames.push_back(surname);
            }
        }
    }
    return surnames;
}

struct Tally {
    int right_forms = 0;
    int throwaway_forms = 0;
    int zero_elongations = 0;  // questions whose expected elongation is 0
    std::vector<std::string> right_refused;
    std::vector<std::string> throwaway_accepted;
};

Verdict judge(int question, const std::string& typed, const BarScheme& s) {
    ResultsTable results = answer_key_results(s);
    return judge_answer(question, typed, s, results);
}

TEST(ElongationFairnessTest, RightFormsAcceptedThrowawayFormsRefused) {
    Tally tally;
    for (const std::string& surname : table_surnames()) {
        const BarScheme s = *choose_scheme(surname).scheme;
        for (int question = 25; question <= 27; ++question) {
            const int segment = segment_of(question);
            const std::string z = "Z" + std::to_string(segment);
            const double expected = expected_value(question, s, answer_key_results(s));
            if (std::fabs(expected) < 1e-9) ++tally.zero_elongations;
            const std::string plain = elongation_form(s, segment, {});

            std::set<std::string> right = {
                plain,
                elongation_form(s, segment, {ZeroLoads::minus, false, false}),
                elongation_form(s, segment, {ZeroLoads::left_out, false, false}),
                elongation_form(s, segment, {ZeroLoads::plus, true, false}),
                elongation_form(s, segment, {ZeroLoads::left_out, true, false}),
            };
            // Where no load acts on the segment, the sign of every term is free, but
            // leaving every term out leaves no elongation.
            const std::string reversed =
                elongation_form(s, segment, {ZeroLoads::plus, false, true});
            if (!segment_loaded(s, segment)) {
                right.insert(reversed);
                right.erase(elongation_form(s, segment, {ZeroLoads::left_out, false, false}));
                right.erase(elongation_form(s, segment, {ZeroLoads::left_out, true, false}));
            }
            // A form beyond the 23 names the evaluator reads is no form.
            std::erase_if(right, [](const std::string& f) { return f.size() > 68; });

            std::set<std::string> throwaway = {
                z,
                z + "-" + z,
                z + "*0+0.0001",
                z + "*0+" + double_text(expected),
                plain + (plain.front() == '-' ? "" : "+") + plain,
            };
            if (segment_loaded(s, segment)) throwaway.insert(reversed);
            for (const std::string& form : throwaway) right.erase(form);

            for (const std::string& form : right) {
                ++tally.right_forms;
                if (judge(question, form, s) != Verdict::right)
                    tally.right_refused.push_back(surname + " " + std::to_string(question) + " " +
                                                  form);
            }
            for (const std::string& form : throwaway) {
                ++tally.throwaway_forms;
                if (judge(question, form, s) == Verdict::right)
                    tally.throwaway_accepted.push_back(surname + " " + std::to_string(question) +
                                                       " " + form);
            }
        }
    }
    EXPECT_EQ(tally.right_refused.size(), 0u)
        << "first: " << (tally.right_refused.empty() ? "" : tally.right_refused.front());
    EXPECT_EQ(tally.throwaway_accepted.size(), 0u)
        << "first: " << (tally.throwaway_accepted.empty() ? "" : tally.throwaway_accepted.front());
    // The table holds what it is about: segments that do not stretch among them.
    EXPECT_GT(tally.zero_elongations, 10);
    EXPECT_GT(tally.right_forms, 3000);
    EXPECT_GT(tally.throwaway_forms, 5000);
    std::cout << "fairness table: " << tally.right_forms << " right forms, "
              << tally.right_refused.size() << " refused; " << tally.throwaway_forms
              << " throwaway forms, " << tally.throwaway_accepted.size() << " accepted; "
              << tally.zero_elongations << " elongations of 0\n";
}

}  // namespace
}  // namespace tensiq
