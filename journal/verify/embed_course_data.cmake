# Writes OUTPUT, a C++ source holding the bytes of buckra's built course data
# (PROFILES: data.txt, VARIANTS: zadania_buckra/n.txt), so that re-judging needs
# no installed exercise. Run with cmake -P at build time.
function(bytes_of file out_var)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  set(${out_var} "${bytes}" PARENT_SCOPE)
endfunction()
bytes_of(${PROFILES} profiles)
bytes_of(${VARIANTS} variants)
file(WRITE ${OUTPUT} "// Generated from the built data.txt and zadania_buckra/n.txt.
#include \"buckra_course_data.h\"

namespace journal {
namespace {
const unsigned char kProfiles[] = {${profiles} 0};
const unsigned char kVariants[] = {${variants} 0};
std::string_view bytes(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size - 1};
}
}  // namespace

std::string_view buckra_profile_tables_bytes() { return bytes(kProfiles, sizeof kProfiles); }
std::string_view buckra_variant_groups_bytes() { return bytes(kVariants, sizeof kVariants); }

}  // namespace journal
")
