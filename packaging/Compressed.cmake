# SPDX-License-Identifier: MIT
# brenloc_gzip(FILE): a rule that makes FILE.gz beside FILE, as Debian wants
# manual pages and change logs: best compression, and no name or time stamp
# inside, so that two builds give the same bytes.
function(brenloc_gzip file)
  add_custom_command(
    OUTPUT ${file}.gz
    COMMAND gzip -9 -n -f -k ${file}
    DEPENDS ${file}
    VERBATIM)
endfunction()
