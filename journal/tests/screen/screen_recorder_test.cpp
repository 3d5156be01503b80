// The recorder opened for a screen: its saving reports reach the screen's thread.
#include "screen_recorder.h"

#include <QTest>
#include <QThread>
#include <vector>

#include "config.h"
#include "temp_folder.h"

namespace journal {

class ScreenRecorderTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this before every test slot. The environment is set here because the recorder
    // is opened from it: the empty /dev/null stands in for a configuration file, no server is
    // named, and both databases lie in a new folder.
    void init() {
        folder_ = std::make_unique<testing::TempFolder>();
        qputenv(kConfEnv, "/dev/null");
        qunsetenv(kServerEnv);
        qputenv(kDatabaseEnv, QByteArray::fromStdString(folder_->file("journal.sqlite")));
        qputenv(kFallbackEnv, QByteArray::fromStdString(folder_->file("fallback.sqlite")));
        taken_.clear();
        foreign_thread_ = false;
    }
    void cleanup() { folder_.reset(); }

    void reportsReachTheScreensThread() {
        qunsetenv(kEnabledEnv);
        // Declared before the recorder, so the screen is still alive when the recorder is
        // destroyed.
        QObject screen;
        auto recorder = open_screen_recorder(screen, take());
        // The state before any record is handed before the recorder is returned.
        QCOMPARE(taken_.size(), std::size_t{1});
        QCOMPARE(taken_.front().end_stored, false);
        recorder->start({"progib", "Иванов", "вариант 7", ""});
        recorder->end(kOutcomeSolved, "решены все 9 вопросов");
        // Polls while running the event loop, so reports posted to this thread can be delivered; a
        // plain sleep would not let them in.
        QTRY_VERIFY_WITH_TIMEOUT(!taken_.empty() && taken_.back().end_stored, 10000);
        QCOMPARE(taken_.back().state, SavingState::saved);
        QVERIFY(!foreign_thread_);
    }

    void offIsToldOnceAndStaysOff() {
        qputenv(kEnabledEnv, "off");
        QObject screen;
        auto recorder = open_screen_recorder(screen, take());
        recorder->start({"progib", "Иванов", "вариант 7", ""});
        recorder->end(kOutcomeSolved, "решены все 9 вопросов");
        // Gives any report posted to this thread its chance to arrive before the count is checked.
        QCoreApplication::processEvents();
        QCOMPARE(taken_.size(), std::size_t{1});
        QCOMPARE(taken_.front().state, SavingState::off);
    }

  private:
    // A call from another thread is noted in a flag and judged later by the test slot. taken_ has
    // no lock, so it relies on the reports arriving on the thread that reads it.
    Recorder::Listener take() {
        return [this](const Saving& saving) {
            if (QThread::currentThread() != thread()) foreign_thread_ = true;
            taken_.push_back(saving);
        };
    }

    std::unique_ptr<testing::TempFolder> folder_;
    std::vector<Saving> taken_;
    bool foreign_thread_ = false;
};

}  // namespace journal

QTEST_GUILESS_MAIN(journal::ScreenRecorderTest)
#include "screen_recorder_test.moc"
