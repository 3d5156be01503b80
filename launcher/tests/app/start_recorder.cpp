// Stands in for a topic program in the tests: records that it was started, with how
// many arguments and in which folder, in the file beside itself named as itself with
// ".started" appended (tensiq.started), so that several may share a folder; and the
// folder it finds itself in as the launcher finds its own.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "executable_folder.h"

int main(int argc, char**) {
    char self[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return 1;
    std::string record = std::string(self, static_cast<std::size_t>(length));
    record += ".started";
    char cwd[PATH_MAX] = {};
    if (!getcwd(cwd, sizeof cwd)) return 1;
    FILE* out = std::fopen((record + ".part").c_str(), "w");
    if (!out) return 1;
    // The folder the launcher finds itself in, found the same way, as bytes.
    std::fprintf(out, "arguments %d\nfolder %s\nown folder %s\n", argc - 1, cwd,
                 velmora::executable_folder().c_str());
    std::fclose(out);
    // Renamed into place so that a reader never sees half a record.
    return std::rename((record + ".part").c_str(), record.c_str()) == 0 ? 0 : 1;
}
