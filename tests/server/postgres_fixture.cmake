# The throw-away PostgreSQL server of the leaderboard tests, as a ctest fixture: started before the first
# test whose name holds "Postgres", stopped after the last (also when tests fail). Those tests find it
# through BLOCKPUZZLE_TEST_POSTGRES, and fail rather than skip when it did not start.
set(BP_POSTGRES_STATE ${CMAKE_BINARY_DIR}/leaderboard_postgres)
set(BP_TEST_POSTGRES "host=${BP_POSTGRES_STATE}/socket port=5432 user=leaderboard dbname=postgres")
set(BP_POSTGRES_FIXTURE ${CMAKE_SOURCE_DIR}/tests/server/postgres_fixture.sh)
add_test(NAME leaderboard.postgres.start COMMAND ${BP_POSTGRES_FIXTURE} start ${BP_POSTGRES_STATE})
add_test(NAME leaderboard.postgres.stop COMMAND ${BP_POSTGRES_FIXTURE} stop ${BP_POSTGRES_STATE})
set_tests_properties(leaderboard.postgres.start PROPERTIES FIXTURES_SETUP leaderboard_postgres TIMEOUT 120)
set_tests_properties(leaderboard.postgres.stop PROPERTIES FIXTURES_CLEANUP leaderboard_postgres TIMEOUT 60)
# The listed tests exist only once ctest has listed them, so their properties come from a file it reads then.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/leaderboard_postgres_tests.cmake
  "foreach(test IN LISTS blockpuzzle_tests_TESTS)\n"
  "  if(test MATCHES \"Postgres\")\n"
  "    list(APPEND postgres_tests \"\${test}\")\n"
  "  endif()\n"
  "endforeach()\n"
  "if(postgres_tests)\n"
  "  set_tests_properties(\${postgres_tests} PROPERTIES FIXTURES_REQUIRED leaderboard_postgres\n"
  "    ENVIRONMENT \"${BP_TEST_ENVIRONMENT};BLOCKPUZZLE_TEST_POSTGRES=${BP_TEST_POSTGRES}\")\n"
  "endif()\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/leaderboard_postgres_tests.cmake)
