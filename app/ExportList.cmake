# cmake -DNM=... -DMODULE=... -DOUT=... -P ExportList.cmake
# Writes a linker dynamic list of every name in MODULE's dynamic symbol table,
# the names it binds to or may share with the program that loads it.
execute_process(COMMAND "${NM}" -D --format=posix "${MODULE}"
  OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot list the symbols of ${MODULE}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
set(list "{\n")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "[@ ].*" "" name "${line}")
  string(APPEND list "  ${name};\n")
endforeach()
string(APPEND list "};\n")
# Rewritten only when changed, so the program is not linked again for nothing.
file(WRITE "${OUT}.new" "${list}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
