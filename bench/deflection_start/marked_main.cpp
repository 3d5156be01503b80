// progib as it starts for a user, with its first painted rules screen marked on
// stderr; it ends right after, so that a runner can time whole starts.
#include <memory>

#include "first_paint_mark.h"
#include "progib_app.h"
#include "program.h"

int main(int argc, char* argv[]) {
    std::unique_ptr<bench::FirstPaintMark> mark;
    return progib::app::run_program(argc, argv, [&](progib::app::ProgibApp& app) {
        mark = std::make_unique<bench::FirstPaintMark>(true);
        // Painting starts only once the event loop runs.
        app.rules_screen().installEventFilter(mark.get());
    });
}
