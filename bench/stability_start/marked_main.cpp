// buckra as it starts for a user, with its first painted screen (the surname prompt)
// marked on stderr; it ends right after, so that a runner can time whole starts. The
// course data is the build's own.
#include <memory>

#include "first_paint_mark.h"
#include "form1.h"
#include "program.h"

#ifndef BUCKRA_DATA_FOLDER
#error "the build gives the folder of the course data"
#endif

int main(int argc, char* argv[]) {
    bench::FirstPaintMark mark(true);
    return buckra::app::run_program(argc, argv, BUCKRA_DATA_FOLDER, [&](buckra::app::Form1& form) {
        // Painting starts only once the event loop runs.
        form.installEventFilter(&mark);
    });
}
