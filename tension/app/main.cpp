#include "program.h"

int main(int argc, char* argv[]) {
    return tensiq::app::run_program(argc, argv);
}
