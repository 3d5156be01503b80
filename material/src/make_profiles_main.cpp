// Compiles the I-beam and channel tables into a C++ source for course_profiles:
//   material_make_profiles <profiles folder> <output .cpp>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "profile_data.h"

namespace {

material::CsvTable read_table(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return material::parse_csv(text.str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: material_make_profiles <profiles folder> <output .cpp>\n";
        return 2;
    }
    try {
        const std::string dir = argv[1];
        const auto channels = read_table(dir + "/channels.csv");
        const auto ibeams = read_table(dir + "/ibeams.csv");
        const std::string source = material::make_profile_source(channels, ibeams);
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << source;
        if (!out) {
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
        }
    } catch (const std::exception& e) {
        std::cerr << "material_make_profiles: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
