# A catalogue is complete when it translates every text the sources mark: a copy of it is
# brought up to date with lupdate, and then no message may be unfinished or empty.
# cmake -DLUPDATE=... -DSOURCES_LIST=... -DCATALOGUE=... -DWORK=... -P check_catalogue.cmake
get_filename_component(name ${CATALOGUE} NAME)
set(copy ${WORK}/${name})
file(COPY ${CATALOGUE} DESTINATION ${WORK})
execute_process(COMMAND ${LUPDATE} -silent -tr-function-alias QT_TRANSLATE_NOOP+=HEXAROLL_TR_NOOP
                        -locations none -no-obsolete @${SOURCES_LIST} -ts ${copy}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed on ${name}")
endif()
file(READ ${copy} text)
string(REGEX MATCHALL "<message>[^<]*<source>[^<]*</source>[^<]*<translation type=\"unfinished\"" unfinished "${text}")
string(REGEX MATCHALL "<translation>\\s*</translation>" empty "${text}")
list(LENGTH unfinished count)
list(LENGTH empty empty_count)
if(count GREATER 0 OR empty_count GREATER 0)
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*<translation type=\"unfinished\"" missing "${text}")
  string(REPLACE ";" "\n" missing "${missing}")
  message(FATAL_ERROR "${name}: ${count} texts without a translation, ${empty_count} empty "
                      "(build update_translations and translate them):\n${missing}")
endif()
message(STATUS "${name}: every text translated")
