#include "program.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <variant>

#include "course_data.h"
#include "focus_mark.h"
#include "font_warm_up.h"
#include "form1.h"
#include "full_screen.h"
#include "screen_scale.h"
#include "session_bus_warm_up.h"

namespace buckra::app {

int run_program(int argc, char** argv, const std::filesystem::path& data_folder,
                const std::function<void(Form1&)>& before_start) {
    // Before the application: the fonts load while it connects to the display.
    const host::FontWarmUp fonts;
    QApplication app(argc, argv);
    // While the form is built: its controls tell their names to the screen reader.
    const host::SessionBusWarmUp session_bus;
    // While the data is read and the form is built.
    const host::FontDatabaseWarmUp font_database;
    host::scale_design_to_screen(QSize(800, 600));
    host::mark_focus_clearly(app);
    const std::filesystem::path folder =
        data_folder.empty()
            ? std::filesystem::path(QCoreApplication::applicationDirPath().toStdString())
            : data_folder;

    auto loaded = buckra::load_course_data(folder);
    if (const auto* error = std::get_if<buckra::DataError>(&loaded)) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"),
                        QString::fromStdString(error->message()), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);  // the message quotes the file's path
        box.exec();
        return 1;
    }
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    Form1 form(std::get<buckra::CourseData>(std::move(loaded)),
               buckra::seeded_uniform_source(buckra::seconds_since_midnight()), screen);
    // The window's own close decides the exit code.
    app.setQuitOnLastWindowClosed(false);
    QObject::connect(
        &form, &Form1::closed, &app, [](int code) { QCoreApplication::exit(code); },
        Qt::QueuedConnection);
    if (before_start) before_start(form);
    host::show_full_screen(&form);
    return app.exec();
}

}  // namespace buckra::app
