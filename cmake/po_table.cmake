# Turns gettext catalogues into a C++ table, so that the program holds its
# translations inside itself and reads no file for them.
# Usage: cmake -P po_table.cmake <output.cpp> <xx.po>...
# Each file's name is its language's code. An entry without a translation,
# a fuzzy one, an obsolete one and the header are left out, as msgfmt does.
# The quoted pieces of a PO string are C string literals already, so they
# go into the table as they stand. Plural forms and contexts are refused.
cmake_minimum_required(VERSION 3.25)

math(EXPR last "${CMAKE_ARGC} - 1")
set(output "${CMAKE_ARGV3}")
if(last LESS 4)
  message(FATAL_ERROR "usage: cmake -P po_table.cmake <output.cpp> <xx.po>...")
endif()

# Fails with the file and line at fault.
function(refuse file number text)
  message(FATAL_ERROR "${file}:${number}: ${text}")
endfunction()

set(tables "")
set(catalogues "")
foreach(argument RANGE 4 ${last})
  set(po "${CMAKE_ARGV${argument}}")
  get_filename_component(language "${po}" NAME_WE)
  if(NOT language MATCHES "^[a-z][a-z][a-z]?(_[A-Z][A-Z])?$")
    message(FATAL_ERROR "${po}: the file's name is no language code")
  endif()
  string(MAKE_C_IDENTIFIER "kTranslations_${language}" table)
  file(READ "${po}" content)
  string(APPEND content "\n\n")  # the last entry ends like every other

  set(entries "")
  set(source "")       # the entry's msgid pieces, as literals
  set(translation "")  # its msgstr pieces
  set(part "")         # which of the two a continuation line goes on
  set(fuzzy FALSE)
  set(number 0)
  string(LENGTH "${content}" remaining)
  while(remaining GREATER 0)
    string(FIND "${content}" "\n" end)
    string(SUBSTRING "${content}" 0 ${end} line)
    math(EXPR next "${end} + 1")
    string(SUBSTRING "${content}" ${next} -1 content)
    string(LENGTH "${content}" remaining)
    math(EXPR number "${number} + 1")
    string(STRIP "${line}" line)

    if(line STREQUAL "")
      # An entry ends: keep it if it is translated.
      if(part STREQUAL "translation" AND NOT source STREQUAL "\"\"" AND NOT fuzzy
         AND NOT translation MATCHES "^\"\"( \"\")*$")
        string(APPEND entries "    {${source},\n     ${translation}},\n")
      endif()
      set(source "")
      set(translation "")
      set(part "")
      set(fuzzy FALSE)
    elseif(line MATCHES "^#,.*fuzzy")
      set(fuzzy TRUE)
    elseif(line MATCHES "^#~")
      set(part "obsolete")
    elseif(line MATCHES "^#")
      # A comment for translators, or a reference.
    elseif(line MATCHES "^msgid (\".*\")$")
      set(source "${CMAKE_MATCH_1}")
      set(part "source")
    elseif(line MATCHES "^msgstr (\".*\")$")
      if(NOT part STREQUAL "source")
        refuse("${po}" ${number} "msgstr without its msgid")
      endif()
      set(translation "${CMAKE_MATCH_1}")
      set(part "translation")
    elseif(line MATCHES "^\".*\"$")
      if(part STREQUAL "source")
        string(APPEND source " ${line}")
      elseif(part STREQUAL "translation")
        string(APPEND translation " ${line}")
      else()
        refuse("${po}" ${number} "a string that belongs to no msgid or msgstr")
      endif()
    else()
      refuse("${po}" ${number} "not understood (plural forms and contexts are not used): ${line}")
    endif()
  endwhile()

  string(APPEND tables "constexpr Translation ${table}[] = {\n${entries}};\n\n")
  string(APPEND catalogues "    {\"${language}\", ${table}},\n")
endforeach()

set(code "// Made by cmake/po_table.cmake from the catalogues in po/; do not edit.\n")
string(APPEND code "#include \"platform/lang/catalogue.h\"\n\nnamespace {\n\n${tables}")
string(APPEND code "constexpr Catalogue kCatalogues[] = {\n${catalogues}};\n\n}  // namespace\n\n")
string(APPEND code "std::span<const Catalogue> Catalogues() { return kCatalogues; }\n")
file(WRITE "${output}.new" "${code}")
file(COPY_FILE "${output}.new" "${output}" ONLY_IF_DIFFERENT)
file(REMOVE "${output}.new")
