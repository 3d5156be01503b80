/*
 * Starts the program and returns run_program's result as exit code.
 */
#include "program.h"

int main(int argc, char* argv[]) {
    return progib::app::run_program(argc, argv);
}
