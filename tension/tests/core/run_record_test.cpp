// What a run tells the results journal, and the closing text that must be true.
#include "run_record.h"

#include <gtest/gtest.h>

#include "exercise_run.h"
#include "scripted_student.h"

namespace tensiq {
namespace {

using testing::right_answer;

ExerciseRun solved_run() {
    ExerciseRun run;
    run.go_to_test();
    run.enter_surname("КАРАНДАШ");
    for (int n = 1; n <= kQuestionCount; ++n) run.submit_answer(right_answer(n, *run.scheme()));
    return run;
}

TEST(ClosingText, SaysSavedOnlyWhenTheRecordIsSaved) {
    EXPECT_EQ(closing_text({SavingState::saved, ""}),
              "Ваши данные успешно сохранены. Задача решена.");
    EXPECT_EQ(closing_text({SavingState::off, ""}), "Задача решена.");
    EXPECT_EQ(closing_text({SavingState::saving, ""}), "Задача решена.\nРезультаты сохраняются…");
    EXPECT_EQ(closing_text({SavingState::failed, "на диске нет места"}),
              "Задача решена.\nРезультаты сохранить не удалось: на диске нет места. "
              "Попытка будет повторена.");
    EXPECT_EQ(closing_text({SavingState::kept, ""}),
              "Задача решена.\nРезультаты сохранены на этом компьютере и будут отправлены на "
              "сервер, когда он ответит.");
    // A further notice comes on a line of its own, and never with the journal off.
    EXPECT_EQ(closing_text({SavingState::saved, "", "Файл журнала был повреждён."}),
              "Ваши данные успешно сохранены. Задача решена.\nФайл журнала был повреждён.");
    EXPECT_EQ(closing_text({SavingState::off, "", "x"}), "Задача решена.");
}

TEST(ClosingText, FollowsTheSavingWhileItIsShownAndOnlyThen) {
    ExerciseRun run = solved_run();
    run.set_saving({SavingState::failed, "сервер журнала недоступен"});
    EXPECT_EQ(run.exercise_screen().message,
              closing_text({SavingState::failed, "сервер журнала недоступен"}));
    run.set_saving({SavingState::saved, ""});
    EXPECT_EQ(run.exercise_screen().message, kClosingText);
    run.submit_answer("1");  // judged like question 1: wrong, the closing text stays
    run.set_saving({SavingState::failed, "x"});
    EXPECT_EQ(run.exercise_screen().message.rfind("Задача решена.\n", 0), 0u);
    run.submit_answer("0");  // right: question 2's text replaces it for good
    const std::string question_two = run.exercise_screen().message;
    run.set_saving({SavingState::saved, ""});
    EXPECT_EQ(run.exercise_screen().message, question_two);
    EXPECT_EQ(run.outcome().kind, RunEndKind::solved);
}

TEST(ClosingText, ASavingKnownBeforeTheEndIsUsedAtTheEnd) {
    ExerciseRun run;
    run.go_to_test();
    run.enter_surname("КАРАНДАШ");
    run.set_saving({SavingState::saving, ""});
    EXPECT_NE(run.exercise_screen().message, closing_text({SavingState::saving, ""}));
    for (int n = 1; n <= kQuestionCount; ++n) run.submit_answer(right_answer(n, *run.scheme()));
    EXPECT_EQ(run.exercise_screen().message, closing_text({SavingState::saving, ""}));
}

TEST(RunRecord, SubmissionsAndOutcomesAreWhatTheJournalRecords) {
    ExerciseRun run;
    run.go_to_test();
    EXPECT_FALSE(run.last_submission());
    run.enter_surname("КАРАНДАШ");
    run.submit_answer("7");
    ASSERT_TRUE(run.last_submission());
    EXPECT_EQ(run.last_submission()->question, 1);
    EXPECT_EQ(run.last_submission()->typed, "7");
    EXPECT_FALSE(run.last_submission()->right);
    EXPECT_EQ(run.last_submission()->error_count, 1);
    run.submit_answer("0");
    EXPECT_TRUE(run.last_submission()->right);
    EXPECT_EQ(run.last_submission()->error_count, 0);
    // Left at question 2 after one wrong answer there.
    run.submit_answer("-1");
    EXPECT_EQ(run.outcome().kind, RunEndKind::left);
    EXPECT_EQ(run.outcome().question, 2);
    EXPECT_EQ(run.outcome().error_count, 1);
    for (int i = 0; i < 4; ++i) run.submit_answer("-1");
    EXPECT_EQ(run.outcome().kind, RunEndKind::failed);
    EXPECT_EQ(run.outcome().error_count, 5);
    EXPECT_EQ(run.last_submission()->error_count, 5);
}

}  // namespace
}  // namespace tensiq

namespace tensiq {
namespace {

TEST(RunRecord, TextsOfTheRecord) {
    const BarScheme scheme{10, 25, -30, -32, 24, 0, 0.5f, 2.3f, 1.5f};
    EXPECT_EQ(scheme_text(scheme), "P1=10 P2=25 P3=-30 q1=-32 q2=24 q3=0 L1=0.5 L2=2.3 L3=1.5");
    EXPECT_EQ(outcome_detail({RunEndKind::left, 12, 3, 7}),
              "оставлен на вопросе 12, ошибок всего 7 (на этом вопросе 3)");
    EXPECT_EQ(outcome_detail({RunEndKind::failed, 4, 5}), "окончен пятой ошибкой на вопросе 4");
    EXPECT_EQ(outcome_word(RunEndKind::solved), "solved");
    EXPECT_EQ(submission_result({3, "x", false, 2}), "Неправильно. Введите ещё раз (ошибок 2)");
    EXPECT_EQ(submission_subject({3, "x", false, 2}), "Вопрос № 3");
}

}  // namespace
}  // namespace tensiq
