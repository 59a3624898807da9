# The seconds the longer test runs take in `make test` on two processors
# (as CTest records them in build/Testing/Temporary/CTestCostData.txt), given
# to CTest as their COST: on a tree without times of its own (a clean clone,
# as in CI) the longest runs start first, and the run does not end on one
# long test with the other processor idle. A run not listed costs its number
# of sources (cmake/Zelvo.cmake). Figures to keep roughly right, not exact.
set(ZELVO_DURATE_TEST
  rete_postazioni_tests_server         157
  strada_tests_server                  92
  platform_dao_tests_server            88
  desktop_shell_tests/0                71
  strada_tests                         71
  strada_tests/it_IT                   63
  campi_strada_moduli_tests/3          63
  desktop_shell_tests/2                53
  guasti_tests/1                       52
  monkey_tests/1                       51
  desktop_forms_intp_tests/1           51
  desktop_shell_tests/1                48
  desktop_shell_tests/3                48
  desktop_forms_intp_tests/0           47
  campi_strada_moduli_tests/1          47
  guasti_tests_server                  44
  guasti_tests/2                       43
  campi_strada_moduli_tests/2          41
  campi_strada_moduli_tests/0          37
  import_tests_server                  37
  core_data_tests                      31
  monkey_tests/0                       29
  guasti_tests/0                       26
  desktop_forms_i2_tests/0             21
  desktop_forms_i2_tests/1             19
  import_programma_tests_server        18
  schermo_tests                        14
  desktop_forms_i1_tests/1             13
  platform_dao_tests/it_IT             13
  desktop_forms_s1_tests               13
  desktop_forms_ul_tests               13
  desktop_forms_s2_tests               13
  import_tests                         12
  desktop_forms_s5_tests               11
  components_rete_tests_server         11
  desktop_wizards_tests                11
  desktop_framework_tests              11
  desktop_shell_tests/it_IT            10
  import_ritorno_tests_server          10
  platform_dao_tests                   9
  guasti_finestre_tests_server         9
  campi_tests                          9
  desktop_forms_i1_tests/0             9
  desktop_forms_rp_xx_tests            8
  core_common_tests                    8
)
