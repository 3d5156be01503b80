# Build conventions shared by every folder: warnings, sanitizers, test and
# fuzz target helpers, and the layout of the installed suite tree.

add_compile_options(-Wall -Wextra -Wpedantic)
if(SUITE_WERROR)
  add_compile_options(-Werror)
endif()

# suite_silence_gcc12_false_positives(target): GCC 12 at -O2/-O3 reports
# libstdc++'s own string and variant internals (false positives fixed in GCC 13);
# only the targets whose code trips them take this.
function(suite_silence_gcc12_false_positives target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-maybe-uninitialized)
  endif()
endfunction()

if(SUITE_SANITIZE)
  set(suite_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined
                       -fno-omit-frame-pointer)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Indirect calls through Qt's slot objects trip the function check.
    list(APPEND suite_sanitizers -fno-sanitize=function)
  endif()
  add_compile_options(${suite_sanitizers})
  add_link_options(${suite_sanitizers})
endif()

if(SUITE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SUITE_FUZZ needs clang (libFuzzer)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The installed suite tree (the folder the launcher serves), relative to the
# install prefix: the prefix itself for `cmake --install`, a folder under /usr/lib
# for a package. Its files belong to the install component "suite".
set(SUITE_TREE_DIR "." CACHE STRING "Folder of the installed suite tree, relative to the prefix")
set(SUITE_DIR_TOP "${SUITE_TREE_DIR}")
set(SUITE_DIR_PROG "${SUITE_TREE_DIR}/Prog")
set(SUITE_DIR_TENSION "${SUITE_TREE_DIR}/Prog/tq")
set(SUITE_DIR_PICT "${SUITE_TREE_DIR}/pict")

# Teachers' tools never go into the suite tree: they belong to the component
# "teacher", which a plain `cmake --install` leaves out
# (`cmake --install build --component teacher --prefix DIR` installs them).
set(SUITE_DIR_TEACHER_BIN "bin")
set(SUITE_DIR_TEACHER_MAN "share/man/man1")

# suite_install_teacher_tool(target): the global property SUITE_TEACHER_TOOLS
# lists every such target, so that packaging adds each one's manual page.
function(suite_install_teacher_tool target)
  install(TARGETS ${target} RUNTIME DESTINATION ${SUITE_DIR_TEACHER_BIN}
          COMPONENT teacher EXCLUDE_FROM_ALL)
  set_property(GLOBAL APPEND PROPERTY SUITE_TEACHER_TOOLS ${target})
endfunction()

# suite_add_gtest(NAME name SOURCES ... LIBS ...)
function(suite_add_gtest)
  cmake_parse_arguments(arg "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT SUITE_TESTS)
    return()
  endif()
  add_executable(${arg_NAME} ${arg_SOURCES})
  target_link_libraries(${arg_NAME} PRIVATE ${arg_LIBS} GTest::gtest GTest::gtest_main)
  add_test(NAME ${arg_NAME} COMMAND ${arg_NAME})
endfunction()

# suite_add_qt_test(NAME name SOURCES ... LIBS ...): a Qt Test screen test,
# run on the offscreen platform.
function(suite_add_qt_test)
  cmake_parse_arguments(arg "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT SUITE_TESTS)
    return()
  endif()
  add_executable(${arg_NAME} ${arg_SOURCES})
  target_link_libraries(${arg_NAME} PRIVATE ${arg_LIBS} Qt6::Test Qt6::Widgets)
  add_test(NAME ${arg_NAME} COMMAND ${arg_NAME})
  # Leak checks are off for screen tests: the toolkit's font and platform
  # caches live until exit by design.
  set_tests_properties(${arg_NAME} PROPERTIES ENVIRONMENT
                       "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
endfunction()

# suite_add_fuzzer(NAME name SOURCES ... LIBS ... [SECONDS n] [CORPUS dir]):
# a libFuzzer target, with a short bounded run registered as a test.
function(suite_add_fuzzer)
  cmake_parse_arguments(arg "" "NAME;SECONDS;CORPUS" "SOURCES;LIBS" ${ARGN})
  if(NOT SUITE_FUZZ OR NOT SUITE_TESTS)
    return()
  endif()
  if(NOT arg_SECONDS)
    set(arg_SECONDS 20)
  endif()
  add_executable(${arg_NAME} ${arg_SOURCES})
  target_link_libraries(${arg_NAME} PRIVATE ${arg_LIBS})
  target_link_options(${arg_NAME} PRIVATE -fsanitize=fuzzer)
  set(work_dir ${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME}_corpus)
  file(MAKE_DIRECTORY ${work_dir})
  set(corpus_args ${work_dir})
  if(arg_CORPUS)
    list(APPEND corpus_args ${arg_CORPUS})
  endif()
  add_test(NAME ${arg_NAME}
           COMMAND ${arg_NAME} -max_total_time=${arg_SECONDS} -rss_limit_mb=2048
                   -timeout=10 -print_final_stats=1 ${corpus_args})
endfunction()
