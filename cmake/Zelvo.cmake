# Build helpers shared by every folder.
#
#   zelvo_library(<name> [SHARED|STATIC] SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [PCH_QT])
#       One library per folder, named after it (platform_dao, desktop_shell, ...).
#       Shared libraries land in the program folder beside newZelvo.
#   zelvo_test(<name> SOURCES ... LIBS ...)
#       A GoogleTest executable registered with CTest; window tests run offscreen.
#   zelvo_fuzzer(<name> SOURCES ... [LIBS ...] CORPUS <dir> [SECONDS n])
#       A libFuzzer target. In the normal build it is a regression runner over its
#       seed corpus; with ZELVO_FUZZ=ON (clang) it is a real fuzzer run for a
#       short fixed time by CTest.
#   zelvo_qt_pch(<target>)
#       Precompiled Qt headers for Qt-heavy targets.

set(ZELVO_QT_PCH_HEADERS
  <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QDir> <QFile>
  <QFileInfo> <QHash> <QMap> <QList> <QVector> <QObject> <memory> <vector>
  <functional> <optional> <string>)
set(ZELVO_WIDGETS_PCH_HEADERS
  ${ZELVO_QT_PCH_HEADERS} <QWidget> <QApplication> <QLineEdit> <QComboBox>
  <QLabel> <QPushButton> <QCheckBox> <QRadioButton> <QGroupBox> <QTabWidget>
  <QTableWidget> <QTreeWidget> <QLayout> <QMainWindow> <QDialog> <QMessageBox>)

function(zelvo_qt_pch target)
  if(ZELVO_FUZZ)
    return()
  endif()
  get_target_property(_libs ${target} LINK_LIBRARIES)
  if(_libs AND "Qt6::Widgets" IN_LIST _libs)
    target_precompile_headers(${target} PRIVATE ${ZELVO_WIDGETS_PCH_HEADERS})
  else()
    target_precompile_headers(${target} PRIVATE ${ZELVO_QT_PCH_HEADERS})
  endif()
endfunction()

function(zelvo_library name)
  cmake_parse_arguments(ARG "SHARED;STATIC;PCH_QT" "OUTPUT_NAME" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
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
  if(ARG_PCH_QT)
    zelvo_qt_pch(${name})
  endif()
endfunction()

function(zelvo_test name)
  cmake_parse_arguments(ARG "PCH_QT" "" "SOURCES;LIBS" ${ARGN})
  if(ZELVO_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES BUILD_RPATH "${ZELVO_DIST}")
  if(ARG_PCH_QT)
    zelvo_qt_pch(${name})
  endif()
  # Parameterised cases are named by their index: printed values may hold
  # addresses, blanks, line breaks or ";" that make unstable or broken names.
  gtest_discover_tests(${name}
    NO_PRETTY_VALUES
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZELVO_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZELVO_DIST=${ZELVO_DIST}"
               TIMEOUT 300)
endfunction()

function(zelvo_fuzzer name)
  cmake_parse_arguments(ARG "" "CORPUS;SECONDS" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SECONDS)
    set(ARG_SECONDS 20)
  endif()
  if(ZELVO_FUZZ)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    set(_work ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
    add_test(NAME ${name}
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
              ${CMAKE_COMMAND} -DFUZZER=$<TARGET_FILE:${name}> -DSEED=${ARG_CORPUS}
              -DWORK=${_work} -DSECONDS=${ARG_SECONDS}
              -P ${CMAKE_SOURCE_DIR}/cmake/RunFuzzer.cmake)
    set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600)
    if(NOT TARGET fuzzers)
      add_custom_target(fuzzers)
    endif()
    add_dependencies(fuzzers ${name})
  else()
    # Regression runner: feeds every seed file to the harness once.
    add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/fuzz_replay_main.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    add_test(NAME ${name}_replay COMMAND ${name} ${ARG_CORPUS})
    set_tests_properties(${name}_replay PROPERTIES LABELS fuzz-replay TIMEOUT 300)
  endif()
endfunction()

# A console program of the program folder's LIB folder (converters, renderer).
function(zelvo_lib_program name)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZELVO_DIST}/LIB)
endfunction()

# A benchmark executable of bench/, built by the target benchmarks and run by
# `make bench` (target run_benchmarks).
function(zelvo_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ARGS" ${ARGN})
  # Every benchmark executable, so that they can all be built before any runs.
  if(NOT TARGET benchmarks)
    add_custom_target(benchmarks)
  endif()
  if(ZELVO_FUZZ OR NOT benchmark_FOUND)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES BUILD_RPATH "${ZELVO_DIST}"
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  add_custom_target(run_${name}
    COMMAND $<TARGET_FILE:${name}> ${ARG_ARGS}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bench
    DEPENDS ${name} USES_TERMINAL)
  add_dependencies(run_benchmarks run_${name})
  add_dependencies(benchmarks ${name})
endfunction()
