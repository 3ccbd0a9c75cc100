# Writes a libFuzzer dictionary of the word-like string literals in the program's sources: the texts and key
# paths its pages compare and read. fuzz_pages' own mutator takes its words from the same file.
#   cmake -DSOURCES="a.cpp|b.cpp" -DOUTPUT=fuzz_pages.dict -P MakeDictionary.cmake
string(REPLACE "|" ";" sources "${SOURCES}")
set(literal "\"[A-Za-z0-9_.+-]+\"")
set(words "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "${literal}")
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "${literal}" found "${line}")
    list(APPEND words ${found})
  endforeach()
endforeach()
# File names of includes are no words the program compares.
list(FILTER words EXCLUDE REGEX "\\.(h|cpp)\"$")
list(REMOVE_DUPLICATES words)
list(SORT words)
list(JOIN words "\n" text)
file(WRITE "${OUTPUT}" "# Generated from the program's sources by MakeDictionary.cmake.\n${text}\n")
