#include "answer_key.h"

#include "forces.h"

namespace tensiq {
namespace {

bool is_force(Asks asks) {
    return asks == Asks::equation || asks == Asks::near_force || asks == Asks::far_force ||
           asks == Asks::largest_force;
}

}  // namespace

ResultsTable answer_key_results(const BarScheme& scheme) {
    ResultsTable results;
    for (int segment = 1; segment <= 3; ++segment) {
        const auto k = static_cast<std::size_t>(segment - 1);
        results.near_value[k] = force_text(near_end_force(scheme, segment));
        results.far_value[k] = force_text(far_end_force(scheme, segment));
    }
    for (int n = 1; n <= kQuestionCount; ++n) {
        const Question& q = question(n);
        if (q.writes == Writes::largest_force) {
            results.largest_force[static_cast<std::size_t>(q.segment - 1)] =
                force_text(expected_value(q, scheme, results));
        }
    }
    return results;
}

std::vector<AnswerKeyLine> answer_key(const BarScheme& scheme) {
    const ResultsTable results = answer_key_results(scheme);
    std::vector<AnswerKeyLine> lines;
    for (int n = 1; n <= kQuestionCount; ++n) {
        const Question& q = question(n);
        AnswerKeyLine line;
        line.number = n;
        line.kind = q.kind;
        line.tolerance = q.tolerance;
        line.rule = check_rule(q);
        if (q.kind == AnswerKind::text) {
            for (std::string_view text : q.accepted_texts) line.accepted.emplace_back(text);
        } else {
            line.expected = expected_value(q, scheme, results);
            line.single_precision = q.kind != AnswerKind::elongation;
            if (is_force(q.asks)) line.expected = shown_force(line.expected);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace tensiq
