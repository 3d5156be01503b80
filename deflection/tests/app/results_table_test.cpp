// The results table's grid at sizes its columns and rows do not divide evenly:
// no line runs on past the table's outer edge.
#include "results_table.h"

#include <QImage>
#include <QtTest>

#include "exercise_design.h"

using progib::app::ResultsTable;

namespace {

// The grid's grey (Qt's is slightly blue), not the white fill or black text.
bool is_grid(QColor c) {
    return c.red() > 100 && c.red() < 200 && std::abs(c.red() - c.blue()) < 10 &&
           c.red() == c.green();
}

}  // namespace

class ResultsTableTest : public QObject {
    Q_OBJECT
  private slots:
    void gridEndsAtItsOuterLines_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("even") << QSize(3 * 200 + 1, 5 * 30 + 1);
        QTest::newRow("two columns over") << QSize(3 * 257 + 2, 5 * 30 + 1);
        QTest::newRow("four rows over") << QSize(3 * 200 + 1, 5 * 36 + 4);
        QTest::newRow("both") << QSize(773, 184);
    }
    void gridEndsAtItsOuterLines() {
        QFETCH(QSize, size);
        ResultsTable table(nullptr);
        table.resize(size);
        const QImage image = table.grab().toImage();
        const int right = std::min(progib::kResultColumns * (size.width() / progib::kResultColumns),
                                   size.width() - 1);
        const int bottom = std::min(progib::kResultRows * (size.height() / progib::kResultRows),
                                    size.height() - 1);
        QVERIFY(is_grid(image.pixelColor(right, bottom / 2)));
        QVERIFY(is_grid(image.pixelColor(right / 2, bottom)));
        for (int y = 0; y < image.height(); ++y)
            for (int x = right + 1; x < image.width(); ++x)
                QVERIFY2(!is_grid(image.pixelColor(x, y)),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        for (int y = bottom + 1; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(!is_grid(image.pixelColor(x, y)),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
};

QTEST_MAIN(ResultsTableTest)
#include "results_table_test.moc"
