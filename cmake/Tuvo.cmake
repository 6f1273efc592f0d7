# Precompiled Qt headers. The core and every library above it are built with identical flags,
# so in a fast build they share one precompiled header (the core's) instead of one each.
function(tuvo_cabecalhos_precompilados alvo)
  get_property(base GLOBAL PROPERTY TUVO_PCH_BASE)
  if(TUVO_UNITY AND base)
    target_precompile_headers(${alvo} REUSE_FROM ${base})
  else()
    target_precompile_headers(${alvo} PRIVATE <QtCore> <QtGui> <QtWidgets>)
    if(alvo STREQUAL "tuvo_core")
      set_property(GLOBAL PROPERTY TUVO_PCH_BASE ${alvo})
    endif()
  endif()
endfunction()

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
  tuvo_cabecalhos_precompilados(tuvo_${nome})
  set_target_properties(tuvo_${nome} PROPERTIES UNITY_BUILD ${TUVO_UNITY} UNITY_BUILD_BATCH_SIZE 8)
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
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Fixtures live in anonymous namespaces and the tests that derive from them outside; in a
    # batched build GCC takes that for a linkage problem. It is not one.
    target_compile_options(teste_${nome} PRIVATE -Wno-subobject-linkage)
  endif()
  if(TUVO_UNITY)
    # Every test binary has the test kit's flags, so they share its precompiled header.
    target_precompile_headers(teste_${nome} REUSE_FROM tuvo_testkit)
  else()
    target_precompile_headers(teste_${nome} PRIVATE <QtCore> <QtGui> <QtWidgets> <gtest/gtest.h>)
  endif()
  set_target_properties(teste_${nome} PROPERTIES UNITY_BUILD ${TUVO_UNITY} UNITY_BUILD_BATCH_SIZE 8)
  add_test(NAME ${nome} COMMAND teste_${nome})
  set_tests_properties(${nome} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1;TUVO_PROGRAMA_MODELO=${TUVO_PASTA_PROGRAMA};TUVO_FONTE=${PROJECT_SOURCE_DIR}"
    TIMEOUT 900)
  add_dependencies(teste_${nome} modelos)
endfunction()
