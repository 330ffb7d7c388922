# velmora.exe under Wine on the samples, named as a Windows user names them:
# a drive letter, backslashes and a folder named with "é" and "ω", which is
# in no 8-bit Windows code page of Western Europe. Its pages equal
# the Linux pages byte for byte; its refusals and exit statuses are those of
# velmora.
# -DVELMORA=program -DEMULATOR=program -DSAMPLES=folder -DEXPECTED=folder -DTABLE_FILE=file -DWORK=folder
set(folder "${WORK}/dossier-é-ω")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${folder}")
foreach(sample hello.c notes.txt utf8-notes.txt letter.txt)
  file(COPY "${SAMPLES}/${sample}" DESTINATION "${folder}")
endforeach()

function(windows_name path result)
  string(REPLACE "/" "\\" name "Z:${path}")
  set(${result} "${name}" PARENT_SCOPE)
endfunction()
windows_name("${folder}" windows_folder)

# Runs velmora.exe with the arguments after the expected exit status; its
# standard output and error land in out and err. Options INPUT_FILE and
# OUTPUT_FILE redirect the standard streams.
function(velmora expected_status)
  cmake_parse_arguments(PARSE_ARGV 1 run "" "INPUT_FILE;OUTPUT_FILE" "")
  set(redirections)
  if(run_INPUT_FILE)
    list(APPEND redirections INPUT_FILE "${run_INPUT_FILE}")
  endif()
  if(run_OUTPUT_FILE)
    list(APPEND redirections OUTPUT_FILE "${run_OUTPUT_FILE}")
  else()
    list(APPEND redirections OUTPUT_VARIABLE out)
  endif()
  execute_process(COMMAND ${EMULATOR} "${VELMORA}" ${run_UNPARSED_ARGUMENTS} ${redirections}
                  ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL expected_status)
    message(SEND_ERROR "velmora ${run_UNPARSED_ARGUMENTS}: exit status ${status}, expected ${expected_status}\n"
                       "out: ${out}\nerr: ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_text text where)
  string(FIND "${${where}}" "${text}" found)
  if(found EQUAL -1)
    message(SEND_ERROR "\"${text}\" not in standard ${where}: ${${where}}")
  endif()
endfunction()

function(expect_same_file expected actual)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${expected}" "${actual}" RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    message(SEND_ERROR "${actual} differs from ${expected}")
  endif()
endfunction()

# The same page but for its title, which names the files; read as hex, so
# that every CR stays. A page written in text mode would have CR CR LF.
function(expect_same_page_but_title expected actual)
  foreach(page expected actual)
    file(READ "${${page}}" hex HEX)
    string(REGEX REPLACE "3c7469746c653e.*3c2f7469746c653e" "title" ${page}_hex "${hex}")
  endforeach()
  if(NOT expected_hex STREQUAL actual_hex)
    message(SEND_ERROR "${actual} differs from ${expected} beyond its title")
  endif()
endfunction()

# The samples, several inputs in one run: velmora.exe expands the wildcard
# that Windows's command interpreters leave to it.
velmora(0 text "${windows_folder}\\*notes.txt")
expect_text("utf8-notes.htm: Conversion successful." out)
velmora(0 code "${windows_folder}\\hello.c")
foreach(page notes.htm utf8-notes.htm hello.htm)
  expect_same_file("${EXPECTED}/${page}" "${folder}/${page}")
endforeach()

# The manifest makes UTF-8 the ANSI code page (GetACP() is 65001): the
# title arrives whole, and a page made from no file follows that code page.
velmora(0 template --title "Café" "${windows_folder}\\template.htm")
expect_same_file("${EXPECTED}/template.htm" "${folder}/template.htm")

# An output that is an input, by another spelling: wrong usage, nothing written.
velmora(2 text "${windows_folder}\\notes.txt" -o "${windows_folder}\\NOTES.TXT" -f)
expect_text("The output file is one of the files read" err)
expect_same_file("${SAMPLES}/notes.txt" "${folder}/notes.txt")

# A missing input.
velmora(1 text "${windows_folder}\\missing.txt")
expect_text("Could not open input file. (No such file or directory)" err)

# An existing output is kept without --force, replaced with it.
file(WRITE "${folder}/letter.htm" "old bytes")
velmora(1 text "${windows_folder}\\letter.txt" --text-color "#000080" --background-color "#FFFFF0")
expect_text("Output file exists; skipped (use --force to replace it)." err)
file(READ "${folder}/letter.htm" kept)
if(NOT kept STREQUAL "old bytes")
  message(SEND_ERROR "letter.htm was changed without --force")
endif()
velmora(0 text "${windows_folder}\\letter.txt" --text-color "#000080" --background-color "#FFFFF0" --force)
expect_same_file("${EXPECTED}/letter.htm" "${folder}/letter.htm")

# Standard input and output, in binary mode.
velmora(0 code "${windows_folder}\\hello.c" -o - OUTPUT_FILE "${WORK}/stdout.htm")
expect_same_page_but_title("${EXPECTED}/hello.htm" "${WORK}/stdout.htm")
velmora(0 code -o "${windows_folder}\\stdin.htm" INPUT_FILE "${SAMPLES}/hello.c")
expect_same_page_but_title("${EXPECTED}/hello.htm" "${folder}/stdin.htm")

# A folder left by a killed run (its lock file no longer held open, with
# velmora's line in it) goes with the next run into its folder; every run
# removed its own. A folder of that shape whose lock file holds other words
# is someone else's and stays.
file(WRITE "${folder}/.velmora-abc123/.lock" "velmora temporary folder, layout 1\n")
file(WRITE "${folder}/.velmora-abc123/notes.htm" "a page half written")
file(WRITE "${folder}/.velmora-mine01/.lock" "my own lock")
file(WRITE "${folder}/.velmora-mine01/notes.txt" "my notes")
velmora(0 text "${windows_folder}\\notes.txt" -f)
file(GLOB left LIST_DIRECTORIES true "${folder}/.velmora-*")
if(NOT left STREQUAL "${folder}/.velmora-mine01")
  message(SEND_ERROR "temporary folders left: ${left}")
endif()
file(REMOVE_RECURSE "${folder}/.velmora-mine01")

# A table design is read and its page written in the folder named with "é"
# and "ω", as the other commands' files are.
file(COPY "${TABLE_FILE}" DESTINATION "${folder}")
get_filename_component(design "${TABLE_FILE}" NAME_WE)
velmora(0 tbl "${windows_folder}\\${design}.tbl")
if(NOT EXISTS "${folder}/${design}.htm")
  message(SEND_ERROR "tbl wrote no ${design}.htm: ${err}")
endif()

# A device is refused as a device; a missing --out-dir is named once.
velmora(1 text "${windows_folder}\\notes.txt" -o con)
expect_text("velmora: " err)
expect_text("It is a device, not a regular file." err)
velmora(1 text "${windows_folder}\\notes.txt" "${windows_folder}\\missing.txt" --out-dir "${windows_folder}\\nowhere")
expect_text("velmora: Output folder does not exist: ${windows_folder}\\nowhere" err)
