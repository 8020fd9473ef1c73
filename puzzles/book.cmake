# The puzzle book: copied beside the program in the build tree, where the
# program finds it as build/puzzles, and installed in share/kadrel/puzzles,
# where the installed lib/kadrel/kadrel finds it. Only the puzzles: the
# book's README is for whoever makes the book. Included from the top-level
# CMakeLists.txt rather than added as a folder, so that build/puzzles holds
# the book and nothing of CMake's own.
include(GNUInstallDirs)

file(GLOB_RECURSE kadrel_book_sources CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*.sdk)
list(SORT kadrel_book_sources)

# A copy rather than a link, so nothing run from the build tree can change
# the book in the sources.
set(kadrel_book_copies "")
foreach(name ${kadrel_book_sources})
  set(copy ${PROJECT_BINARY_DIR}/puzzles/${name})
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/${name} ${copy}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${name}
    VERBATIM)
  list(APPEND kadrel_book_copies ${copy})
endforeach()
add_custom_target(kadrel_puzzle_book ALL DEPENDS ${kadrel_book_copies})

# Owned by root once installed, so the user reads the book and never writes it.
install(DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/kadrel/puzzles
  FILES_MATCHING PATTERN "*.sdk")
