/*
 * Reads a group's statistics from the Store into one ClassReport, then lays that report out as a
 * PDF. read_class_report gathers the numbers first, so the drawing code needs no store and works
 * on a finished snapshot. write_class_report_pdf opens the file and passes one ReportPages to the
 * add_ functions in turn; the order of those calls is the order of the sections on paper. The only
 * state they share is the page position inside ReportPages. hardest_questions filters and ranks
 * without either store or pages.
 */
#include "class_report.h"

#include <QDateTime>
#include <QFile>
#include <QPdfWriter>
#include <algorithm>

#include "class_text.h"
#include "exercise_rules.h"
#include "reading.h"
#include "report_pages.h"
#include "run_text.h"
#include "verification.h"

namespace journal {

namespace {

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// Dates are cut to their first ten characters, so a longer timestamp prints as "2026-12-01". An
// empty bound drops its half of the phrase, and two empty bounds mean the whole journal. The end
// is last_day and not query.until, which would print one day too many.
std::string period_text(const ClassQuery& query, const std::string& last_day) {
    const std::string from = query.from.substr(0, 10);
    if (from.empty() && last_day.empty()) return "весь журнал";
    if (last_day.empty()) return "с " + from;
    if (from.empty()) return "по " + last_day;
    return from + " — " + last_day;
}

void add_title(ReportPages& pages, const ClassReport& report) {
    pages.heading(QStringLiteral("Отчёт по группе %1").arg(text(report.query.group)), 18);
    pages.paragraph(QStringLiteral("Период: %1").arg(text(report.period)));
    // An empty program in the query means no filter, so the line says so instead of asking for a
    // title.
    pages.paragraph(QStringLiteral("Упражнения: %1")
                        .arg(report.query.program.empty()
                                 ? QStringLiteral("все")
                                 : text(exercise_title(report.query.program))));
    int waiting = 0;
    for (const StudentProgress& student : report.progress.students) {
        // The negated bool adds 1 for a student who has not passed everything: of three students
        // with one finished, waiting is 2.
        waiting += !student.passed_all();
    }
    pages.paragraph(QStringLiteral("Студентов: %1, ещё без успеха: %2")
                        .arg(report.progress.students.size())
                        .arg(waiting));
    pages.paragraph(QStringLiteral("Составлен: %1 UTC").arg(text(report.made_at)));
}

// One column per program and one row per student. Cells meet their headers by position alone, so
// student.exercises must keep the order and length of progress.programs; a row may not have more
// cells than the table has widths.
void add_progress(ReportPages& pages, const ClassReport& report) {
    pages.heading(QStringLiteral("Кто сдал"), 13);
    pages.paragraph(QStringLiteral(
        "Лучший результат каждого студента, число попыток и дата первого успеха; "
        "полужирным — упражнения, в которых успеха ещё нет. Сначала студенты без успеха."));
    ReportTable table;
    table.headers << QStringLiteral("Студент");
    for (const std::string& program : report.progress.programs) {
        table.headers << text(exercise_title(program));
    }
    table.widths.push_back(0.28);
    // The name has 0.28 of the width and the programs share the other 0.72 evenly: three programs
    // get 0.24 each. Without programs the loop does not run, so there is no division by zero.
    for (std::size_t i = 0; i < report.progress.programs.size(); ++i) {
        table.widths.push_back(0.72 / double(report.progress.programs.size()));
    }
    for (const StudentProgress& student : report.progress.students) {
        ReportRow row;
        QString name = text(student.student.surname);
        if (!student.student.given_name.empty()) name += ' ' + text(student.student.given_name);
        row.cells << name;
        // The name needs a flag too: without it the exercises' flags would apply one column too
        // far left.
        row.bold.push_back(false);
        for (const ExerciseProgress& exercise : student.exercises) {
            row.cells << text(progress_cell(exercise));
            row.bold.push_back(!exercise.passed);
        }
        table.rows.push_back(std::move(row));
    }
    pages.table(table);
}

void add_charts(ReportPages& pages, const ClassReport& report) {
    pages.heading(QStringLiteral("Графики"), 13);
    // A row on the page holds two charts, hence the step of two: four charts make two rows. An odd
    // last chart gets a null neighbour, and its right half stays blank.
    for (std::size_t i = 0; i < report.charts.size(); i += 2) {
        pages.chart_pair(report.charts[i],
                         i + 1 < report.charts.size() ? &report.charts[i + 1] : nullptr);
    }
}

void add_hardest(ReportPages& pages, const ClassReport& report) {
    pages.heading(QStringLiteral("Самые трудные вопросы"), 13);
    const auto hardest = hardest_questions(report.questions, 10, 1);
    if (hardest.empty()) {
        pages.paragraph(QStringLiteral("За период нет ответов на вопросы."));
        return;
    }
    ReportTable table;
    table.headers << QStringLiteral("Упражнение") << QStringLiteral("Вопрос")
                  << QStringLiteral("Попыток") << QStringLiteral("Неверных")
                  << QStringLiteral("Медиана до верного")
                  << QStringLiteral("Частые неверные ответы");
    // Shares of the text width in header order; they add up to 1, so a change to one has to be
    // taken from another. The wrong answers get the most because several are joined in one cell.
    table.widths = {0.11, 0.22, 0.09, 0.11, 0.12, 0.35};
    for (const QuestionStatistics& question : hardest) {
        QStringList answers;
        for (const WrongAnswer& answer : question.frequent_wrong) {
            answers << QStringLiteral("«%1» ×%2").arg(text(answer.text)).arg(answer.count);
        }
        ReportRow row;
        row.cells << text(question.program) << text(question.question)
                  << QString::number(question.attempts)
                  << QStringLiteral("%1 (%2)")
                         .arg(question.wrong)
                         .arg(text(share_text(question.wrong_share())))
                  << text(duration_text(question.median_seconds_to_right))
                  << answers.join(QStringLiteral("; "));
        row.bold.assign(static_cast<std::size_t>(row.cells.size()), false);
        table.rows.push_back(std::move(row));
    }
    pages.table(table);
}

void add_outside(ReportPages& pages, const ClassReport& report) {
    // With no surnames outside the lists the section is left out, heading included.
    if (report.outside.surnames.empty()) return;
    pages.heading(QStringLiteral("Запуски вне списка"), 13);
    pages.paragraph(
        QStringLiteral("Фамилии, которых нет ни в одном списке группы (опечатка "
                       "или студент не из списка):"));
    pages.paragraph(text(outside_text(report.outside)).trimmed());
}

void add_unconfirmed(ReportPages& pages, const ClassReport& report) {
    pages.heading(QStringLiteral("Не подтверждённые запуски"), 13);
    if (report.unconfirmed.empty()) {
        pages.paragraph(QStringLiteral(
            "Шаги каждого запуска группы подтверждают его итог (course-journal verify)."));
        return;
    }
    pages.paragraph(QStringLiteral(
        "Запуски, чьи шаги, проверенные заново правилами упражнения, не подтверждают "
        "записанного (course-journal verify):"));
    ReportTable table;
    table.headers << QStringLiteral("Начало (UTC)") << QStringLiteral("Фамилия")
                  << QStringLiteral("Упражнение") << QStringLiteral("Почему");
    table.widths = {0.2, 0.18, 0.12, 0.5};
    // The first ones are enough for a printed page; verify lists them all.
    constexpr std::size_t kShown = 40;
    for (std::size_t i = 0; i < report.unconfirmed.size() && i < kShown; ++i) {
        const UnconfirmedRun& run = report.unconfirmed[i];
        ReportRow row;
        row.cells << text(short_time(run.started_at)) << text(visible_text(run.surname))
                  << text(run.program) << text(visible_text(run.why));
        row.bold.assign(4, false);
        table.rows.push_back(std::move(row));
    }
    pages.table(table);
    // With 43 unconfirmed runs the table has 40 rows and this line says 3 more. The test also
    // keeps the unsigned subtraction from wrapping round when there are fewer than 40.
    if (report.unconfirmed.size() > kShown) {
        pages.paragraph(QStringLiteral("…и ещё %1; все — course-journal verify --all")
                            .arg(report.unconfirmed.size() - kShown));
    }
}

}  // namespace

// A failed query does not stop the ones after it: the report keeps what could be read, together
// with the first failure. write_class_report_pdf does not look at report.failure, so the caller
// must check it before printing.
ClassReport read_class_report(Store& store, const ClassQuery& query, const std::string& last_day) {
    ClassReport report;
    report.query = query;
    // From here on the queries take report.query and not the argument, so that the title and the
    // statistics are about the same group name.
    report.query.group = group_name(query.group);
    report.period = period_text(query, last_day);
    report.made_at =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
    report.progress = class_progress(store, report.query);
    report.questions = question_statistics(store, report.query);
    const DayCounts days = runs_per_day(store, report.query);
    const FigureCounts percentages = inermo_percentages(store, report.query);
    report.outside = runs_outside_roster(store, report.query);
    // The order of this list decides which failure is kept when several queries fail: progress
    // first, outside last. A failure while the runs are judged below counts only if none of these
    // came before it.
    for (const auto& failure : {report.progress.failure, report.questions.failure, days.failure,
                                percentages.failure, report.outside.failure}) {
        if (failure && !report.failure) report.failure = failure;
    }
    // The order here is also the layout: the first two charts stand side by side, the other two
    // beneath them.
    report.charts = {wrong_share_chart(report.questions), attempts_chart(report.progress),
                     runs_per_day_chart(days), inermo_chart(percentages)};
    // Each run judged again from its steps; a teacher's group has a few hundred runs a term.
    const GroupRuns runs = group_runs(store, report.query);
    if (runs.failure && !report.failure) report.failure = runs.failure;
    for (const std::string& id : runs.run_ids) {
        const RunLookup lookup = find_run(store, id);
        if (lookup.failure) {
            if (!report.failure) report.failure = lookup.failure;
            // A failed lookup ends the judging; the unconfirmed runs found before it stay in the
            // report.
            break;
        }
        // An id that yields no run is passed over, and so is a verdict other than not_confirmed.
        if (!lookup.run) continue;
        const Verification verification = verify_run(*lookup.run);
        if (verification.status != VerificationStatus::not_confirmed) continue;
        const RunStart& start = lookup.run->summary.start;
        report.unconfirmed.push_back(
            {start.started_at, start.surname, start.program, verification_text(verification)});
    }
    return report;
}

// Works on copies, so the report keeps its own order. Questions without a wrong answer are dropped
// even when fewer than `count` remain, so the result may be short or empty.
std::vector<QuestionStatistics> hardest_questions(const QuestionReport& report, std::size_t count,
                                                  int least_attempts) {
    std::vector<QuestionStatistics> hardest;
    for (const QuestionStatistics& question : report.questions) {
        if (question.attempts >= least_attempts && question.wrong > 0) hardest.push_back(question);
    }
    // The higher share goes first; on equal shares, 6 wrong answers go before 3. When both are
    // equal the stable sort keeps the report's order, so the same data gives the same list.
    std::stable_sort(hardest.begin(), hardest.end(),
                     [](const QuestionStatistics& a, const QuestionStatistics& b) {
                         if (a.wrong_share() != b.wrong_share()) {
                             return a.wrong_share() > b.wrong_share();
                         }
                         return a.wrong > b.wrong;
                     });
    // Only a longer list is cut: resize on a shorter one would add blank questions.
    if (hardest.size() > count) hardest.resize(count);
    return hardest;
}

bool write_class_report_pdf(const ClassReport& report, const std::string& file,
                            std::string& error) {
    const QString path = QString::fromStdString(file);
    {
        // QPdfWriter says nothing of a file it cannot open: try it first.
        QFile probe(path);
        // Creates the file, or empties one already there. The enclosing braces close the probe
        // before QPdfWriter opens the same path.
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            error = file + ": не удалось записать (" + probe.errorString().toStdString() + ")";
            return false;
        }
    }
    QPdfWriter writer(path);
    writer.setTitle(QStringLiteral("Отчёт по группе %1").arg(text(report.query.group)));
    writer.setCreator(QStringLiteral("course-journal"));
    // pages paints on writer through a reference, so writer must be declared first: locals are
    // destroyed in reverse order, and the painter has to go before its device.
    ReportPages pages(writer);
    if (!pages.ready()) {
        error = file + ": не удалось начать PDF";
        return false;
    }
    add_title(pages, report);
    add_progress(pages, report);
    add_hardest(pages, report);
    add_outside(pages, report);
    add_unconfirmed(pages, report);
    add_charts(pages, report);
    // Numbers the last page and ends the painting, so no section may be added after it.
    pages.finish();
    return true;
}

}  // namespace journal
