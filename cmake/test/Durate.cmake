# The seconds the longer test runs take in `make test` on two processors
# (as CTest records them in build/Testing/Temporary/CTestCostData.txt), given
# to CTest as their COST: on a tree without times of its own (a clean clone,
# as in CI) the longest runs start first, and the run does not end on one
# long test with the other processor idle. A run not listed costs its number
# of sources (cmake/Zelvo.cmake). Figures to keep roughly right, not exact.
set(ZELVO_DURATE_TEST
  rete_postazioni_tests_server         147
  platform_dao_tests_server            96
  strada_tests_server                  84
  desktop_shell_tests/0                56
  desktop_shell_tests/1                51
  desktop_shell_tests/2                49
  strada_tests                         48
  strada_tests/it_IT                   47
  guasti_tests_server                  46
  guasti_tests/1                       38
  desktop_shell_tests/3                36
  campi_strada_moduli_tests/1          35
  desktop_forms_intp_tests/0           32
  desktop_forms_intp_tests/1           31
  import_tests_server                  31
  guasti_tests/2                       30
  campi_strada_moduli_tests/3          29
  monkey_tests/1                       26
  campi_strada_moduli_tests/2          24
  campi_strada_moduli_tests/0          23
  monkey_tests/0                       23
  core_data_tests                      22
  desktop_forms_i2_tests/1             20
  guasti_tests/0                       19
  desktop_forms_i2_tests/0             15
  desktop_forms_s1_tests               13
  desktop_forms_s5_tests               12
  import_programma_tests_server        12
  schermo_tests                        11
  desktop_framework_tests              10
  desktop_forms_s2_tests               10
  desktop_forms_i1_tests/0             10
  desktop_forms_ul_tests               9
  platform_dao_tests                   9
  import_tests                         9
  desktop_shell_tests/it_IT            9
  desktop_wizards_tests                9
  components_rete_tests_server         8
  platform_dao_tests/it_IT             8
  desktop_forms_i1_tests/1             8
)
