# One libFuzzer target per reader of outside input (tests/fuzz/<name>_fuzz.cpp), its seed corpus in
# tests/fuzz/corpus/<name>/. A fuzzing build (BP_FUZZ, with clang) makes fuzz_<name> programs for
# `./dev fuzz`; a test build makes fuzz_<name>_replay instead and runs the corpus (which keeps every input
# that once crashed a reader) as the test fuzz.<name>.corpus.
set(BP_FUZZ_TARGETS
  "saved_game:bp_game"
  "saved_game_play:bp_scenes"
  "templates:bp_scenes"
  "language_file:bp_scenes"
  "settings:bp_game"
  "leaderboard_answer:bp_game"
  "driver_command:bp_scenes"
  "service_request:bp_server"
  "service_form:bp_server"
  "theme_file:bp_game"
  "game_record:bp_rules")

foreach(entry IN LISTS BP_FUZZ_TARGETS)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 library)
  if(NOT TARGET ${library})
    continue()
  endif()
  set(sources ${CMAKE_SOURCE_DIR}/tests/fuzz/${name}_fuzz.cpp)
  if(library STREQUAL "bp_scenes")
    list(APPEND sources ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_game.cpp)
  endif()
  if(BP_FUZZ)
    add_executable(fuzz_${name} ${sources})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    set(program fuzz_${name})
  elseif(BUILD_TESTING)
    add_executable(fuzz_${name}_replay ${sources} ${CMAKE_SOURCE_DIR}/tests/fuzz/replay_main.cpp)
    set(program fuzz_${name}_replay)
    add_test(NAME fuzz.${name}.corpus COMMAND ${program} ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})
    set_tests_properties(fuzz.${name}.corpus PROPERTIES ENVIRONMENT "${BP_TEST_ENVIRONMENT}" TIMEOUT 300)
  else()
    continue()
  endif()
  target_link_libraries(${program} PRIVATE ${library})
  target_compile_definitions(${program} PRIVATE ${BP_SOURCE_DATA_DEFINITION})
endforeach()
