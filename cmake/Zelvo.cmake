# Build helpers shared by every folder.
#
#   zelvo_library(<name> [SHARED|STATIC] SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [PCH_QT] [NO_UNITY])
#       One library per folder, named after it (platform_dao, desktop_shell, ...).
#       Shared libraries land in the program folder beside newZelvo.
#   zelvo_test(<name> SOURCES ... LIBS ... [PCH_QT] [NO_UNITY] [SHARDS n]
#              [ITALIAN [ITALIAN_FILTER <gtest filter>]])
#       A GoogleTest executable registered with CTest; window tests run offscreen.
#       Every run has the locale LANG=C.UTF-8 with no LC_* variable, and the
#       process takes it before its first test. ITALIAN: the executable (or the
#       cases of ITALIAN_FILTER) runs once more as <name>/it_IT, under an
#       Italian desktop's locale (LANG=it_IT.UTF-8, which scripts/install-deps
#       generates); the tests of numbers, dates and formats ask for it.
#       CTest runs the executable once (or once per shard, n processes that each
#       run a share of the cases); GoogleTest names every failing case in the
#       output. -DZELVO_TEST_PER_CASE=ON registers one CTest test per case
#       instead (slow: a process per case), for `ctest -R` on single cases.
#   zelvo_test_cost(<test> <default>)
#       The test's CTest COST: its seconds in cmake/test/Durate.cmake, else
#       the default (zelvo_test and zelvo_server_test give every run theirs).
#   zelvo_test_library(<name> SOURCES ... LIBS ...)
#       The fixtures several test executables share, compiled once as their
#       own sources are, into a static library they list among their LIBS.
#   zelvo_test_sources(<target> [NO_UNITY])
#       Test code made with a target of its own (a fixture library with links
#       and definitions of its own, a child program the tests start) compiled
#       as the tests' own sources are. NO_UNITY: a static library file by
#       file, so that an executable takes from it only the files it uses.
#   zelvo_fuzzer(<name> SOURCES ... [LIBS ...] CORPUS <dir> [SECONDS n] [RUNS n]
#                [EXPECT_FAILURE <regex>])
#       A libFuzzer target. In the normal build it is a regression runner over its
#       seed corpus; with ZELVO_FUZZ=ON (clang) it is a real fuzzer that CTest runs
#       for SECONDS (default 8) or RUNS inputs, whichever ends first, on a copy of
#       its corpus. The run fails on a crash, a time-out, a leak or any sanitizer
#       report (undefined behaviour included), and when it ran no input beyond its
#       seeds. `make fuzz FUZZ_SECONDS=n` runs every fuzzer for n seconds instead.
#       EXPECT_FAILURE: the run must fail with a report matching the expression
#       (the fuzz tree's check of its own settings).
#   zelvo_qt_pch(<target>)
#       The one precompiled header of the Qt and standard headers that the
#       libraries with PCH_QT share (-DZELVO_PCH=OFF: none).
#       A test executable with PCH_QT takes instead the one precompiled header
#       that all of them share (Qt, the standard library, GoogleTest), unless
#       -DZELVO_TEST_PCH=OFF.
#
# Unity build: the sources of every library and test executable are compiled
# in batches of ZELVO_UNITY_BATCH_SIZE files (8; 16 in the fuzz tree), one
# translation unit per batch (-DZELVO_UNITY=OFF builds file by file). File-local names (static functions,
# anonymous namespaces) must therefore be unique within their library. A file
# that cannot share a batch is compiled alone with
#   set_source_files_properties(File.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# before the zelvo_library/zelvo_test call of its folder; NO_UNITY compiles a
# whole target file by file.

option(ZELVO_UNITY "Compile each library and test executable in batches of sources (unity build)" ON)
# The fuzz tree builds libraries only, whose file-local names are unique
# within each (the tests' sources are not held to that), and each of its
# batches parses the headers and compiles their inline functions again,
# instrumented: larger batches, about a tenth less of its build.
if(ZELVO_FUZZ)
  set(_batch 16)
else()
  set(_batch 8)
endif()
set(ZELVO_UNITY_BATCH_SIZE ${_batch} CACHE STRING "Sources per translation unit in the unity build")
option(ZELVO_TEST_PER_CASE "Register one CTest test per GoogleTest case (a process per case)" OFF)

# The test executables' own sources need no optimisation, which is most of
# their compile time; the libraries they test keep the build type's.
set(ZELVO_TEST_COMPILE_OPTIONS "$<$<CONFIG:Dev>:-O0>" CACHE STRING "Compile options of the test executables' own sources")

# The test executables' own sources (and their shared precompiled header) are
# compiled by clang where the build's compiler is GCC: unoptimised test code,
# its GoogleTest macros above all, compiles in about three fifths of the time.
# They link with the libraries GCC made (one ABI, one C++ library). Empty: the
# build's compiler for everything.
find_program(ZELVO_CLANGXX clang++)
if(ZELVO_CLANGXX AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT ZELVO_FUZZ)
  set(_test_cxx ${ZELVO_CLANGXX})
else()
  set(_test_cxx "")
endif()
set(ZELVO_TEST_CXX "${_test_cxx}" CACHE STRING "Compiler of the test executables' own sources (empty: the build's)")

function(zelvo_test_compiler target)
  if(ZELVO_TEST_CXX)
    set_target_properties(${target} PROPERTIES
      CXX_COMPILER_LAUNCHER "sh;${CMAKE_SOURCE_DIR}/cmake/test/compilatore.sh;${ZELVO_TEST_CXX}")
  endif()
endfunction()

# The Qt and standard headers are about 2.5 s of each batch of a Qt library:
# one precompiled header, made once and taken by every library that asks for
# it (PCH_QT), saves most of that (a header per library would cost as much
# as it saves, as most libraries are one or two batches).
option(ZELVO_PCH "Precompile the Qt headers once for the libraries that ask for it (PCH_QT)" ON)

# A faster linker where the system has one (lld; `scripts/install-deps` installs it).
set(ZELVO_LINKER "lld" CACHE STRING "Linker passed as -fuse-ld (empty: the compiler's default)")
if(ZELVO_LINKER)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=${ZELVO_LINKER}" ZELVO_LINKER_${ZELVO_LINKER}_WORKS)
  if(ZELVO_LINKER_${ZELVO_LINKER}_WORKS)
    add_link_options(-fuse-ld=${ZELVO_LINKER})
  endif()
endif()

function(zelvo_unity target)
  if(ZELVO_UNITY)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE ${ZELVO_UNITY_BATCH_SIZE})
  endif()
endfunction()

set(ZELVO_QT_PCH_HEADERS
  <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QDir> <QFile>
  <QFileInfo> <QHash> <QMap> <QList> <QVector> <QObject> <memory> <vector>
  <functional> <optional> <string>)
set(ZELVO_WIDGETS_PCH_HEADERS
  ${ZELVO_QT_PCH_HEADERS} <QWidget> <QApplication> <QLineEdit> <QComboBox>
  <QLabel> <QPushButton> <QCheckBox> <QRadioButton> <QGroupBox> <QTabWidget>
  <QTableWidget> <QTreeWidget> <QLayout> <QMainWindow> <QDialog> <QMessageBox>)

# The object library that makes a shared precompiled header of headers,
# with the include folders of libs and none of their macros: the compiler
# takes the header only where the macros it was made with are defined
# alike, and the Qt modules' QT_*_LIB differ among the targets while none of
# these headers reads them.
function(zelvo_pch_maker name headers libs)
  set(_src ${CMAKE_BINARY_DIR}/${name}.cpp)
  if(NOT EXISTS ${_src})
    file(WRITE ${_src} "")
  endif()
  add_library(${name} OBJECT ${_src})
  foreach(_lib ${libs})
    target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:${_lib},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_compile_definitions(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

function(zelvo_qt_pch target)
  if(NOT ZELVO_PCH)
    return()
  endif()
  # Made with the libraries' options (position-independent, the build
  # type's optimisation), which the compiler checks before taking it.
  if(NOT TARGET zelvo_lib_pch)
    zelvo_pch_maker(zelvo_lib_pch "${ZELVO_WIDGETS_PCH_HEADERS}" "Qt6::Core;Qt6::Gui;Qt6::Widgets")
    set_target_properties(zelvo_lib_pch PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  target_precompile_headers(${target} REUSE_FROM zelvo_lib_pch)
  target_include_directories(${target} SYSTEM PRIVATE $<TARGET_PROPERTY:zelvo_lib_pch,INCLUDE_DIRECTORIES>)
endfunction()

# One precompiled header for the test executables that ask for Qt's (PCH_QT):
# the Qt, standard and GoogleTest headers are most of a test batch's compile
# time, and most test executables are one or two batches, so a header of
# their own would cost more than it saves; built once and reused by all of
# them, it saves about a fifth of each batch. Its include folders are given
# to each of them, so that one that does not link Qt's widgets finds them.
# Qt's test library is in it as a widgets test includes it (<QTest> with its
# widgets' part, which the Qt module macros the header leaves out would
# otherwise choose).
option(ZELVO_TEST_PCH "Compile the PCH_QT test executables with one shared precompiled header" ON)

function(zelvo_test_pch target)
  if(NOT ZELVO_TEST_PCH)
    return()
  endif()
  if(NOT TARGET zelvo_test_pch)
    zelvo_pch_maker(zelvo_test_pch
                    "${ZELVO_WIDGETS_PCH_HEADERS};<gtest/gtest.h>;<gmock/gmock.h>;<QTest>;<QtTest/qtest_widgets.h>"
                    "Qt6::Core;Qt6::Gui;Qt6::Widgets;Qt6::Test;GTest::gtest;GTest::gmock")
    target_compile_options(zelvo_test_pch PRIVATE ${ZELVO_TEST_COMPILE_OPTIONS}
      $<TARGET_PROPERTY:GTest::gtest,INTERFACE_COMPILE_OPTIONS>)
    zelvo_test_compiler(zelvo_test_pch)
    # Made by clang where CMake knows the build's GCC: the templates its
    # headers use are instantiated once, in the header, as CMake has clang
    # do for its own precompiled headers (about a tenth of each test batch).
    if(ZELVO_TEST_CXX)
      target_compile_options(zelvo_test_pch PRIVATE -fpch-instantiate-templates)
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM zelvo_test_pch)
  target_include_directories(${target} SYSTEM PRIVATE
    $<TARGET_PROPERTY:zelvo_test_pch,INCLUDE_DIRECTORIES>)
endfunction()

function(zelvo_library name)
  cmake_parse_arguments(ARG "SHARED;STATIC;PCH_QT;NO_UNITY" "OUTPUT_NAME" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  set(_kind SHARED)
  if(ARG_STATIC)
    set(_kind STATIC)
  endif()
  add_library(${name} ${_kind} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  if(ARG_OUTPUT_NAME)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME})
  endif()
  set_target_properties(${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${ZELVO_DIST}
    BUILD_RPATH "${ZELVO_DIST}"
    INSTALL_RPATH "$ORIGIN")
  if(NOT ARG_NO_UNITY)
    zelvo_unity(${name})
  endif()
  if(ARG_PCH_QT)
    zelvo_qt_pch(${name})
  endif()
endfunction()

# The locale of the test runs: the session's locale is one variable, LANG, as
# on a desktop; whatever LC_* the caller's environment holds is left out.
set(ZELVO_TEST_LOCALE_UNSET
  "LC_ALL=unset:;LC_CTYPE=unset:;LC_NUMERIC=unset:;LC_TIME=unset:;LC_COLLATE=unset:;LC_MONETARY=unset:;LC_MESSAGES=unset:;LANGUAGE=unset:")

# The user's documents folder of the test runs (where file dialogs and
# printing start when the program names no folder): one of the build tree's,
# through the desktop's folder settings, so that no test writes into the
# home folder of whoever runs them.
set(ZELVO_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
file(MAKE_DIRECTORY ${ZELVO_TEST_HOME}/config ${ZELVO_TEST_HOME}/Documenti ${ZELVO_TEST_HOME}/tmp ${ZELVO_TEST_HOME}/run)
file(CHMOD ${ZELVO_TEST_HOME}/run PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE ${ZELVO_TEST_HOME}/config/user-dirs.dirs "XDG_DOCUMENTS_DIR=\"${ZELVO_TEST_HOME}/Documenti\"\n")
# The temporary folder of the test runs (scratch program folders, fresh
# databases) and their runtime folder (where the program keeps the lock of
# each program folder it runs on) are the build tree's too: the thousands of
# scratch folders a run starts leave no lock behind in the machine's /tmp, and
# no run pays for whatever else the machine's /tmp holds (a file looked up
# without regard to case reads its whole folder).
set(ZELVO_TEST_FOLDERS
  "XDG_CONFIG_HOME=${ZELVO_TEST_HOME}/config;TMPDIR=${ZELVO_TEST_HOME}/tmp;XDG_RUNTIME_DIR=${ZELVO_TEST_HOME}/run")

include(${CMAKE_CURRENT_LIST_DIR}/test/Durate.cmake)
function(zelvo_test_cost test default)
  list(FIND ZELVO_DURATE_TEST ${test} _i)
  if(_i GREATER -1)
    math(EXPR _i "${_i} + 1")
    list(GET ZELVO_DURATE_TEST ${_i} default)
  endif()
  set_tests_properties(${test} PROPERTIES COST ${default})
endfunction()

function(zelvo_test name)
  # ENV: further environment entries of the test's runs (a later entry wins).
  cmake_parse_arguments(ARG "PCH_QT;NO_UNITY;ITALIAN" "SHARDS;ITALIAN_FILTER" "SOURCES;LIBS;ENV" ${ARGN})
  if(ZELVO_FUZZ)
    return()
  endif()
  if(NOT TARGET zelvo_test_locale)
    add_library(zelvo_test_locale OBJECT ${CMAKE_SOURCE_DIR}/cmake/test/LocaleSessione.cpp)
  endif()
  add_executable(${name} ${ARG_SOURCES} $<TARGET_OBJECTS:zelvo_test_locale>)
  # With the allocator the program's executables run with: a test of a
  # window or an import makes as many small blocks as the program does.
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main zelvo_allocatore)
  target_compile_options(${name} PRIVATE ${ZELVO_TEST_COMPILE_OPTIONS})
  zelvo_test_compiler(${name})
  set_target_properties(${name} PROPERTIES BUILD_RPATH "${ZELVO_DIST}")
  if(NOT ARG_NO_UNITY)
    zelvo_unity(${name})
  endif()
  if(ARG_PCH_QT AND ZELVO_TEST_PCH)
    zelvo_test_pch(${name})
  endif()
  set(_env "QT_QPA_PLATFORM=offscreen;ZELVO_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZELVO_DIST=${ZELVO_DIST};LANG=C.UTF-8;${ZELVO_TEST_FOLDERS}")
  list(APPEND _env ${ARG_ENV})
  if(ZELVO_TEST_PER_CASE)
    # Parameterised cases are named by their index: printed values may hold
    # addresses, blanks, line breaks or ";" that make unstable or broken names.
    gtest_discover_tests(${name}
      NO_PRETTY_VALUES
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "${_env}" ENVIRONMENT_MODIFICATION "${ZELVO_TEST_LOCALE_UNSET}" TIMEOUT 300)
    return()
  endif()
  # One process per shard runs its share of the cases; the XML report of each
  # keeps every case's result and time (build/test-results).
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  # When CTest has no times of its own yet, the longer runs start first: the
  # seconds listed for the run, else the executable's number of sources.
  set(_cost 0)
  foreach(_s ${ARG_SOURCES})
    if(_s MATCHES "\\.cpp$")
      math(EXPR _cost "${_cost} + 1")
    endif()
  endforeach()
  math(EXPR _last "${ARG_SHARDS} - 1")
  foreach(_i RANGE ${_last})
    if(ARG_SHARDS EQUAL 1)
      set(_test ${name})
      set(_shard_env "")
    else()
      set(_test ${name}/${_i})
      set(_shard_env "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${_i}")
    endif()
    string(REPLACE "/" "-" _report ${_test})
    add_test(NAME ${_test}
      COMMAND ${name} --gtest_output=xml:${CMAKE_BINARY_DIR}/test-results/${_report}.xml)
    set_tests_properties(${_test} PROPERTIES
      ENVIRONMENT "${_env};${_shard_env}"
      ENVIRONMENT_MODIFICATION "${ZELVO_TEST_LOCALE_UNSET}"
      LABELS unit
      TIMEOUT 1500)
    zelvo_test_cost(${_test} ${_cost})
  endforeach()
  # The cost of the executable's other runs (the Italian one, the one on
  # the throwaway server): without it they would start last and run alone.
  set_property(GLOBAL PROPERTY ZELVO_TEST_COST_${name} ${_cost})
  if(ARG_ITALIAN)
    # A run of every case is shared out like the first; a filtered one is short.
    set(_filter "")
    set(_it_shards ${ARG_SHARDS})
    if(ARG_ITALIAN_FILTER)
      set(_filter "--gtest_filter=${ARG_ITALIAN_FILTER}")
      set(_it_shards 1)
    endif()
    math(EXPR _last "${_it_shards} - 1")
    foreach(_i RANGE ${_last})
      if(_it_shards EQUAL 1)
        set(_test ${name}/it_IT)
        set(_shard_env "")
      else()
        set(_test ${name}/it_IT/${_i})
        set(_shard_env "GTEST_TOTAL_SHARDS=${_it_shards};GTEST_SHARD_INDEX=${_i}")
      endif()
      string(REPLACE "/" "-" _report ${_test})
      add_test(NAME ${_test}
        COMMAND ${name} ${_filter} --gtest_output=xml:${CMAKE_BINARY_DIR}/test-results/${_report}.xml)
      set_tests_properties(${_test} PROPERTIES
        ENVIRONMENT "${_env};LANG=it_IT.UTF-8;${_shard_env}"
        ENVIRONMENT_MODIFICATION "${ZELVO_TEST_LOCALE_UNSET}"
        LABELS "unit;it_IT"
        TIMEOUT 1500)
      zelvo_test_cost(${_test} ${_cost})
    endforeach()
  endif()
endfunction()

function(zelvo_test_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(ZELVO_FUZZ)
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} GTest::gtest GTest::gmock)
  zelvo_test_sources(${name})
endfunction()

function(zelvo_test_sources target)
  cmake_parse_arguments(ARG "NO_UNITY" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE ${ZELVO_TEST_COMPILE_OPTIONS})
  zelvo_test_compiler(${target})
  if(NOT ARG_NO_UNITY)
    zelvo_unity(${target})
  endif()
  if(ZELVO_TEST_PCH)
    zelvo_test_pch(${target})
  endif()
endfunction()

# The throwaway PostgreSQL server of the tests (scripts/server-prova): started
# by the CTest fixture server_prova before the tests that need it and stopped
# by its process id after them, once per run.
#   zelvo_server_test(<name>)
#       Registers a second run of the test executable <name> (made by
#       zelvo_test) as "<name>_server", on that server: the fixtures'
#       databases are made there (tests/support/FreshDatabase.h).
#   zelvo_server_test(<name> ITALIAN <gtest filter>)
#       And a run of the tests the filter names as "<name>_server_it", on a
#       second throwaway server whose messages are Italian (lc_messages), as
#       an Italian office's server has them (fixture server_prova_it).
set(ZELVO_SERVER_PROVA ${CMAKE_BINARY_DIR}/server-prova CACHE INTERNAL "")
set(ZELVO_SERVER_PROVA_IT ${CMAKE_BINARY_DIR}/server-prova-it CACHE INTERNAL "")
# The fixture <fixture> (server_prova, server_prova_it): its server started
# in folder with the environment given (VAR=value ..., none for the plain one)
# and stopped after the tests that need it, once for the whole tree (a test
# name seen by if(TEST) is per folder).
function(zelvo_server_fixture fixture folder)
  get_property(_made GLOBAL PROPERTY ZELVO_FIXTURE_${fixture})
  if(ZELVO_FUZZ OR _made)
    return()
  endif()
  set_property(GLOBAL PROPERTY ZELVO_FIXTURE_${fixture} ON)
  add_test(NAME ${fixture}_avvio
    COMMAND ${CMAKE_COMMAND} -E env ${ARGN} bash ${CMAKE_SOURCE_DIR}/scripts/server-prova start ${folder})
  add_test(NAME ${fixture}_arresto
    COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/server-prova stop ${folder})
  set_tests_properties(${fixture}_avvio PROPERTIES FIXTURES_SETUP ${fixture} LABELS unit TIMEOUT 120)
  # Stopping it removes the run's data, a gigabyte of small files on a busy disk.
  set_tests_properties(${fixture}_arresto PROPERTIES FIXTURES_CLEANUP ${fixture} LABELS unit TIMEOUT 300)
endfunction()

function(zelvo_server_test name)
  cmake_parse_arguments(ARG "" "ITALIAN" "" ${ARGN})
  if(ZELVO_FUZZ OR NOT TARGET ${name})
    return()
  endif()
  zelvo_server_fixture(server_prova ${ZELVO_SERVER_PROVA})
  get_property(_cost GLOBAL PROPERTY ZELVO_TEST_COST_${name})
  if(NOT _cost)
    set(_cost 0)
  endif()
  # The folders of the executable's other runs, and the locale of an office's
  # workstation (the server is shared by Italian desktops); the caller's LANG
  # and LC_* are left out.
  set(_env "QT_QPA_PLATFORM=offscreen;ZELVO_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZELVO_DIST=${ZELVO_DIST};LANG=it_IT.UTF-8;${ZELVO_TEST_FOLDERS}")
  list(APPEND _env "ZELVO_TEST_SERVER=${ZELVO_SERVER_PROVA}/server.ini")
  add_test(NAME ${name}_server
    COMMAND ${name} --gtest_output=xml:${CMAKE_BINARY_DIR}/test-results/${name}_server.xml)
  set_tests_properties(${name}_server PROPERTIES
    ENVIRONMENT "${_env}"
    ENVIRONMENT_MODIFICATION "${ZELVO_TEST_LOCALE_UNSET}"
    FIXTURES_REQUIRED server_prova
    LABELS unit
    TIMEOUT 1500)
  zelvo_test_cost(${name}_server ${_cost})
  if(ARG_ITALIAN)
    zelvo_server_fixture(server_prova_it ${ZELVO_SERVER_PROVA_IT} ZELVO_PG_LINGUA=it_IT.UTF-8)
    list(REMOVE_ITEM _env "ZELVO_TEST_SERVER=${ZELVO_SERVER_PROVA}/server.ini")
    list(APPEND _env "ZELVO_TEST_SERVER=${ZELVO_SERVER_PROVA_IT}/server.ini")
    add_test(NAME ${name}_server_it
      COMMAND ${name} --gtest_filter=${ARG_ITALIAN} --gtest_output=xml:${CMAKE_BINARY_DIR}/test-results/${name}_server_it.xml)
    set_tests_properties(${name}_server_it PROPERTIES
      ENVIRONMENT "${_env}"
      ENVIRONMENT_MODIFICATION "${ZELVO_TEST_LOCALE_UNSET}"
      FIXTURES_REQUIRED server_prova_it
      LABELS unit
      TIMEOUT 600)
  endif()
endfunction()

function(zelvo_fuzzer name)
  # FLAGS: further libFuzzer options of the target's runs.
  cmake_parse_arguments(ARG "" "CORPUS;RUNS;SECONDS;EXPECT_FAILURE" "SOURCES;LIBS;FLAGS" ${ARGN})
  if(NOT ARG_SECONDS)
    set(ARG_SECONDS 8)
  endif()
  if(NOT ARG_RUNS)
    set(ARG_RUNS -1)
  endif()
  if(ZELVO_FUZZ)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    add_test(NAME ${name}
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
              ${CMAKE_COMMAND} -DFUZZER=$<TARGET_FILE:${name}> -DSEED=${ARG_CORPUS}
              -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${name}_run -DRUNS=${ARG_RUNS} -DSECONDS=${ARG_SECONDS}
              "-DEXPECT_FAILURE=${ARG_EXPECT_FAILURE}" "-DFLAGS=${ARG_FLAGS}"
              -P ${CMAKE_SOURCE_DIR}/cmake/fuzz/RunFuzzer.cmake)
    # The longer runs first: the two processors end together.
    set_tests_properties(${name} PROPERTIES LABELS fuzz COST ${ARG_SECONDS})
    if(NOT TARGET fuzzers)
      add_custom_target(fuzzers)
    endif()
    add_dependencies(fuzzers ${name})
  elseif(NOT ARG_EXPECT_FAILURE)
    # Regression runner: feeds every seed file to the harness once (its
    # main compiled once for all of them).
    if(NOT TARGET zelvo_fuzz_replay)
      add_library(zelvo_fuzz_replay STATIC ${CMAKE_SOURCE_DIR}/cmake/fuzz/ReplayMain.cpp)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} zelvo_fuzz_replay)
    add_test(NAME ${name}_replay COMMAND ${name} ${ARG_CORPUS})
    set_tests_properties(${name}_replay PROPERTIES LABELS fuzz-replay TIMEOUT 300)
  endif()
endfunction()

# A console program of the program folder's LIB folder (converters, renderer).
function(zelvo_lib_program name)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZELVO_DIST}/LIB)
  target_link_libraries(${name} PRIVATE zelvo_allocatore)
endfunction()

# A benchmark executable of bench/, built by the target benchmarks and run by
# `make bench` (target run_benchmarks) through bench/esegui.sh, which keeps
# its ratios for the closing table and lets the run go on past a missed goal.
function(zelvo_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ARGS" ${ARGN})
  # Every benchmark executable, so that they can all be built before any runs.
  if(NOT TARGET benchmarks)
    add_custom_target(benchmarks)
  endif()
  if(ZELVO_FUZZ OR NOT benchmark_FOUND)
    return()
  endif()
  # Built by `make bench` (the target benchmarks), not by the default build
  # that `make test` runs.
  add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
  # Measured with the allocator the program's executables run with.
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark zelvo_allocatore)
  set_target_properties(${name} PROPERTIES BUILD_RPATH "${ZELVO_DIST}"
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  add_custom_target(run_${name}
    COMMAND sh ${CMAKE_SOURCE_DIR}/bench/esegui.sh ${ZELVO_RAPPORTI_BENCH} ${name} $<TARGET_FILE:${name}> ${ARG_ARGS}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bench
    DEPENDS ${name} USES_TERMINAL)
  add_dependencies(run_${name} bench_rapporti_azzera)
  add_dependencies(run_benchmarks run_${name})
  add_dependencies(benchmarks ${name})
endfunction()
