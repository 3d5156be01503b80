// buckra: the column-stability exercise. The course data lies beside the
// program; it is read once, before the window is shown.
#include "program.h"

int main(int argc, char* argv[]) {
    return buckra::app::run_program(argc, argv);
}
