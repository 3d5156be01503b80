// tensiq as it starts for a user, with its first painted rules screen marked on
// stderr; it ends right after, so that a runner can time whole starts.
#include <memory>

#include "first_paint_mark.h"
#include "program.h"
#include "tensiq_app.h"

int main(int argc, char* argv[]) {
    std::unique_ptr<bench::FirstPaintMark> mark;
    return tensiq::app::run_program(argc, argv, [&](tensiq::app::TensiqApp& app) {
        mark = std::make_unique<bench::FirstPaintMark>(true);
        // Painting starts only once the event loop runs.
        app.rules_screen().installEventFilter(mark.get());
    });
}
