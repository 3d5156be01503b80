// Class list files: any bytes are read without a crash, every student read has
// a surname and a group, and the surname key is stable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "roster.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const journal::RosterFile file = journal::read_roster_csv(bytes, size % 2 ? "ТМ-21" : "");
    for (const journal::RosterStudent& student : file.students) {
        if (student.surname.empty() || student.group.empty()) std::abort();
        const std::string key = journal::surname_key(student.surname);
        if (journal::surname_key(key) != key) std::abort();
    }
    return 0;
}
