# tuvo_biblioteca(<name> PASTAS folders... [DEPENDE libs...])
# One static library per subsystem folder; sources are every .cpp/.h below the folders.
function(tuvo_biblioteca nome)
  cmake_parse_arguments(ARG "" "" "PASTAS;DEPENDE" ${ARGN})
  set(fontes)
  foreach(pasta ${ARG_PASTAS})
    file(GLOB_RECURSE f CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${pasta}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${pasta}/*.h)
    list(APPEND fontes ${f})
  endforeach()
  list(FILTER fontes INCLUDE REGEX "\\.(cpp|h)$")
  set(cpps ${fontes})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(NOT cpps)
    # A folder that holds no code yet still gives a target the others can name.
    add_library(tuvo_${nome} INTERFACE)
    target_include_directories(tuvo_${nome} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tuvo_${nome} INTERFACE ${ARG_DEPENDE})
    return()
  endif()
  add_library(tuvo_${nome} STATIC ${fontes})
  target_include_directories(tuvo_${nome} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tuvo_${nome} PUBLIC ${ARG_DEPENDE})
  target_precompile_headers(tuvo_${nome} PRIVATE <QtCore> <QtGui> <QtWidgets>)
endfunction()

# tuvo_teste(<subsystem> DEPENDE libs...)
# One GoogleTest binary per subsystem folder under tests/, registered with ctest.
function(tuvo_teste nome)
  cmake_parse_arguments(ARG "" "" "DEPENDE" ${ARGN})
  file(GLOB_RECURSE fontes CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${nome}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${nome}/*.h)
  if(NOT fontes)
    return()
  endif()
  add_executable(teste_${nome} ${fontes})
  target_link_libraries(teste_${nome} PRIVATE tuvo_testkit ${ARG_DEPENDE})
  target_precompile_headers(teste_${nome} PRIVATE <QtCore> <QtGui> <QtWidgets> <gtest/gtest.h>)
  add_test(NAME ${nome} COMMAND teste_${nome})
  set_tests_properties(${nome} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1;TUVO_PROGRAMA_MODELO=${TUVO_PASTA_PROGRAMA};TUVO_FONTE=${PROJECT_SOURCE_DIR}"
    TIMEOUT 900)
  add_dependencies(teste_${nome} modelos)
endfunction()
