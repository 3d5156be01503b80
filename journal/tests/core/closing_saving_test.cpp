// What a closing text tells of the recorder's report: saved or kept only once the
// run's end is stored, a failure at once, the notice always, off as off.
#include "closing_saving.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace journal {
namespace {

const std::string kReason = "на диске нет места";
const std::string kNotice = "Файл журнала был повреждён и отложен, начат новый журнал.";

struct Case {
    const char* name;
    SavingState journal;  // the recorder's own state
    bool end_stored;
    ClosingState told;
};

TEST(ClosingSaving, ToldFromTheRecordersReport) {
    const Case cases[] = {
        {"off", SavingState::off, false, ClosingState::off},
        {"off, whatever was stored", SavingState::off, true, ClosingState::off},
        {"on its way", SavingState::saving, false, ClosingState::saving},
        // The steps so far are stored, the end is not yet: the record is not whole.
        {"saved without the end", SavingState::saved, false, ClosingState::saving},
        {"kept without the end", SavingState::kept, false, ClosingState::saving},
        {"saved with the end", SavingState::saved, true, ClosingState::saved},
        {"kept with the end", SavingState::kept, true, ClosingState::kept},
        // A step after the stored end is on its way: the end stays told as saved.
        {"a step after the stored end", SavingState::saving, true, ClosingState::saved},
        // A failure is told whether or not the end is stored: something waits.
        {"failed before the end", SavingState::failed, false, ClosingState::failed},
        {"failed after the end", SavingState::failed, true, ClosingState::failed},
    };
    for (const Case& c : cases) {
        for (const std::string& notice : {std::string(), kNotice}) {
            SCOPED_TRACE(std::string(c.name) + (notice.empty() ? "" : ", a notice"));
            Saving saving;
            saving.state = c.journal;
            saving.end_stored = c.end_stored;
            saving.reason = c.journal == SavingState::failed ? kReason : "";
            saving.detail = "disk full: database or disk is full";
            saving.notice = notice;
            saving.unsaved = 2;
            const ClosingSaving told = told_saving(saving);
            EXPECT_EQ(told.state, c.told);
            // The reason goes only with a failure, the notice always (a text tells
            // none for a journal that is off).
            EXPECT_EQ(told.reason, c.told == ClosingState::failed ? kReason : "");
            EXPECT_EQ(told.notice, notice);
        }
    }
}

// A reason left over in the report is not told once the record is stored.
TEST(ClosingSaving, ReasonOnlyWithAFailure) {
    Saving saving;
    saving.state = SavingState::saved;
    saving.end_stored = true;
    saving.reason = kReason;
    EXPECT_EQ(told_saving(saving), (ClosingSaving{ClosingState::saved, "", ""}));
}

// A program core's own type, as the exercises keep it.
enum class ShownState { off, saving, saved, kept, failed };
struct Shown {
    ShownState state = ShownState::off;
    std::string reason;
    std::string notice = {};
};

TEST(ClosingSaving, ToldInAProgramsOwnType) {
    const std::pair<ClosingState, ShownState> states[] = {
        {ClosingState::off, ShownState::off},       {ClosingState::saving, ShownState::saving},
        {ClosingState::saved, ShownState::saved},   {ClosingState::kept, ShownState::kept},
        {ClosingState::failed, ShownState::failed},
    };
    for (const auto& [told, shown] : states) {
        SCOPED_TRACE(static_cast<int>(told));
        const Shown s = told_as<Shown>(ClosingSaving{told, kReason, kNotice});
        EXPECT_EQ(s.state, shown);
        EXPECT_EQ(s.reason, kReason);
        EXPECT_EQ(s.notice, kNotice);
    }
}

}  // namespace
}  // namespace journal
