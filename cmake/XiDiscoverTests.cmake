# Run by ctest before it starts (see xi_library): lists the tests of one
# GoogleTest program and declares each as its own ctest entry, so a crash
# names its test and hides no other result. The entries are declared in an
# order shuffled by XI_TEST_SEED (scripts/test prints it), which is the order
# ctest starts them in when it has no timings from an earlier run.
#
# Expects XI_PROGRAM, XI_OUTPUT, XI_TIMEOUT, XI_LABEL (the test program, so a
# run can choose libraries with ctest -L/-LE) and XI_ENVIRONMENT.

execute_process(COMMAND "${XI_PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE liste RESULT_VARIABLE resultat TIMEOUT 120)
if(NOT resultat EQUAL 0)
  # A program that cannot even list its tests fails as one entry.
  file(WRITE "${XI_OUTPUT}" "add_test([==[${XI_PROGRAM}]==] [==[${XI_PROGRAM}]==] --gtest_list_tests)\n")
  return()
endif()

string(REPLACE ";" "\\;" liste "${liste}")
string(REPLACE "\n" ";" liste "${liste}")
set(noms)
set(suite "")
foreach(ligne IN LISTS liste)
  if(ligne MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
  elseif(ligne MATCHES "^  ([^ ]+)")
    set(test "${CMAKE_MATCH_1}")
    if(NOT test MATCHES "^DISABLED_" AND NOT suite MATCHES "^DISABLED_")
      list(APPEND noms "${suite}.${test}")
    endif()
  endif()
endforeach()

set(graine "$ENV{XI_TEST_SEED}")
if(graine STREQUAL "")
  set(graine 1)
endif()
# A sort key drawn per test from the seed and the name, then the names in key order.
set(cles)
foreach(nom IN LISTS noms)
  string(MD5 cle "${graine}:${nom}")
  list(APPEND cles "${cle}|${nom}")
endforeach()
list(SORT cles)

set(script "")
foreach(entree IN LISTS cles)
  string(REGEX REPLACE "^[^|]*\\|" "" nom "${entree}")
  string(APPEND script
         "add_test([==[${nom}]==] [==[${XI_PROGRAM}]==] [==[--gtest_filter=${nom}]==])\n"
         "set_tests_properties([==[${nom}]==] PROPERTIES TIMEOUT ${XI_TIMEOUT} LABELS [==[${XI_LABEL}]==] ENVIRONMENT [==[${XI_ENVIRONMENT}]==])\n")
endforeach()
file(WRITE "${XI_OUTPUT}" "${script}")
