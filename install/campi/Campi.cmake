# The forms' field tables (install/campi/<guide name>.campi, format in the
# README) and what the build makes of each: the SQL of its rule rows,
# coordinate map, legal-form overrides, panel controls and mandatory marks,
# run after install/db/*.sql into the program's database, and its panel-view
# guide files MOD_<guide name>.KEY and .FRM in the program folder's
# LIB/FORM50. The generated files also stay in ${ZELVO_CAMPI_GENERATI} for
# the tests.
#   sets ZELVO_CAMPI_SQL: the generated scripts, in the order of their names.

add_library(campi_tabella STATIC
  ${CMAKE_CURRENT_LIST_DIR}/genera/TabellaCampi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/genera/Genera.cpp)
target_include_directories(campi_tabella PUBLIC ${CMAKE_CURRENT_LIST_DIR}/genera)
add_executable(genera-campi ${CMAKE_CURRENT_LIST_DIR}/genera/main.cpp)
target_link_libraries(genera-campi PRIVATE campi_tabella)

set(ZELVO_CAMPI_GENERATI ${CMAKE_BINARY_DIR}/generati/install)
file(GLOB _campi_tabelle CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.campi)
list(SORT _campi_tabelle)
set(ZELVO_CAMPI_SQL)
set(_campi_uscite)
foreach(_tabella ${_campi_tabelle})
  get_filename_component(_guida ${_tabella} NAME_WE)
  set(_sql ${ZELVO_CAMPI_GENERATI}/db/90_campi_${_guida}.sql)
  set(_key ${ZELVO_CAMPI_GENERATI}/LIB/FORM50/MOD_${_guida}.KEY)
  set(_frm ${ZELVO_CAMPI_GENERATI}/LIB/FORM50/MOD_${_guida}.FRM)
  add_custom_command(OUTPUT ${_sql} ${_key} ${_frm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZELVO_CAMPI_GENERATI}/db ${ZELVO_CAMPI_GENERATI}/LIB/FORM50
    COMMAND genera-campi ${_tabella} ${_sql} ${_key} ${_frm}
    DEPENDS genera-campi ${_tabella}
    COMMENT "Generating the rules, coordinate map and guide files of ${_guida}"
    VERBATIM)
  foreach(_guidafile ${_key} ${_frm})
    get_filename_component(_nome ${_guidafile} NAME)
    add_custom_command(OUTPUT ${ZELVO_DIST}/LIB/FORM50/${_nome}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ZELVO_DIST}/LIB/FORM50
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_guidafile} ${ZELVO_DIST}/LIB/FORM50/${_nome}
      DEPENDS ${_guidafile}
      VERBATIM)
    list(APPEND _campi_uscite ${ZELVO_DIST}/LIB/FORM50/${_nome})
  endforeach()
  list(APPEND ZELVO_CAMPI_SQL ${_sql})
endforeach()
add_custom_target(campi_generati ALL DEPENDS ${ZELVO_CAMPI_SQL} ${_campi_uscite})

add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/tests ${CMAKE_CURRENT_BINARY_DIR}/campi_tests)
