// The closing text tells what the journal reports, and says "saved" only once
// the run's end is stored.
#include <gtest/gtest.h>

#include <string>

#include "run_record.h"

namespace ellipsa {
namespace {

const std::string kSaved = "Ваши данные успешно сохранены. Задача решена.";
const std::string kOnItsWay = "Задача решена.\nРезультаты сохраняются…";
const std::string kKept =
    "Задача решена.\nРезультаты сохранены на этом компьютере и будут отправлены на сервер, "
    "когда он ответит.";
const std::string kNotSaved =
    "Задача решена.\nРезультаты сохранить не удалось: на диске нет места. "
    "Попытка будет повторена.";
const std::string kNotice =
    "Файл журнала был повреждён и отложен (/home/a/journal.sqlite.damaged-20261230T150000Z), "
    "начат новый журнал.";

struct ReportCase {
    const char* name;
    SavingState journal;  // the journal's own state
    bool end_stored;
    std::string notice;
    std::string expected;
};

TEST(ClosingText, FollowsTheJournalsReport) {
    const ReportCase cases[] = {
        {"journal off", SavingState::off, false, "", "Задача решена."},
        // Nothing is said of a journal that is off, not even its notice.
        {"journal off, a notice", SavingState::off, true, kNotice, "Задача решена."},
        {"on its way", SavingState::saving, false, "", kOnItsWay},
        // The steps so far are stored, the end is not yet: the record is not whole.
        {"saved without the end", SavingState::saved, false, "", kOnItsWay},
        {"saved with the end", SavingState::saved, true, "", kSaved},
        {"kept without the end", SavingState::kept, false, "", kOnItsWay},
        {"kept with the end", SavingState::kept, true, "", kKept},
        // A failure is told whether or not the end is stored: something waits.
        {"failed before the end", SavingState::failed, false, "", kNotSaved},
        {"failed after the end", SavingState::failed, true, "", kNotSaved},
        {"saved, a damaged journal", SavingState::saved, true, kNotice, kSaved + "\n" + kNotice},
        {"kept, a damaged journal", SavingState::kept, true, kNotice, kKept + "\n" + kNotice},
        {"on its way, a damaged journal", SavingState::saving, false, kNotice,
         kOnItsWay + "\n" + kNotice},
        {"failed, a damaged journal", SavingState::failed, false, kNotice,
         kNotSaved + "\n" + kNotice},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Saving told = told_saving(c.journal, c.end_stored, "на диске нет места", c.notice);
        EXPECT_EQ(closing_text(told), c.expected);
        // The reason goes only with a failure, the notice always.
        EXPECT_EQ(told.reason.empty(), told.state != SavingState::failed);
        EXPECT_EQ(told.notice, c.notice);
    }
}

}  // namespace
}  // namespace ellipsa
