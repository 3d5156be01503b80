/*
 * Hands the command line to run_program and returns its exit code.
 */
#include "program.h"

int main(int argc, char* argv[]) {
    return ellipsa::app::run_program(argc, argv);
}
