// Builds the stability exercise's profile file from the reference tables:
//   material_make_data <profiles folder> <output data.txt>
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
        std::cerr << "usage: material_make_data <profiles folder> <output data.txt>\n";
        return 2;
    }
    try {
        const std::string dir = argv[1];
        // One after the other, so that the first missing table is the one named.
        const auto channels = read_table(dir + "/channels.csv");
        const auto ibeams = read_table(dir + "/ibeams.csv");
        const auto angles = read_table(dir + "/angles.csv");
        const auto lines = material::make_profile_lines(channels, ibeams, angles);
        for (const auto& note : lines.skipped) {
            std::cerr << "material_make_data: left out " << note << "\n";
        }
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << lines.channels << "\n" << lines.ibeams << "\n" << lines.angles << "\n";
        if (!out) {
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
        }
    } catch (const std::exception& e) {
        std::cerr << "material_make_data: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
