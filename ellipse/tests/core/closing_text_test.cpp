// The closing text tells each saving state, with the journal's notice below it.
// Which state a journal's report is told as is the journal's own rule.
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

struct StateCase {
    const char* name;
    Saving told;
    std::string expected;
};

TEST(ClosingText, TellsEachSavingState) {
    const std::string reason = "на диске нет места";
    const StateCase cases[] = {
        {"journal off", {SavingState::off, ""}, "Задача решена."},
        // Nothing is said of a journal that is off, not even its notice.
        {"journal off, a notice", {SavingState::off, "", kNotice}, "Задача решена."},
        {"on its way", {SavingState::saving, ""}, kOnItsWay},
        {"saved", {SavingState::saved, ""}, kSaved},
        {"kept", {SavingState::kept, ""}, kKept},
        {"failed", {SavingState::failed, reason}, kNotSaved},
        {"saved, a damaged journal", {SavingState::saved, "", kNotice}, kSaved + "\n" + kNotice},
        {"kept, a damaged journal", {SavingState::kept, "", kNotice}, kKept + "\n" + kNotice},
        {"on its way, a damaged journal",
         {SavingState::saving, "", kNotice},
         kOnItsWay + "\n" + kNotice},
        {"failed, a damaged journal",
         {SavingState::failed, reason, kNotice},
         kNotSaved + "\n" + kNotice},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(closing_text(c.told), c.expected);
    }
}

}  // namespace
}  // namespace ellipsa
