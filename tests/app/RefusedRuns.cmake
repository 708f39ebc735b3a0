# Runs that cannot work are refused at once with a message: each case starts the real game
# and expects its exit code and a word of what it prints (never an abort, never hours of frames).
#   cmake -DZANDREL=<exe> -DWORK=<scratch dir> -DASSETS=<shipped assets> -P RefusedRuns.cmake
cmake_minimum_required(VERSION 3.19)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data ${WORK}/folder)

# A copy of the content with one value of the wrong type.
foreach(part Content ScriptableObjects Config)
  file(COPY ${ASSETS}/${part} DESTINATION ${WORK}/damaged)
endforeach()
file(COPY ${ASSETS}/Data/IAP_Details.txt DESTINATION ${WORK}/damaged/Data)
file(READ ${WORK}/damaged/Content/GameLinks.json links)
string(REGEX REPLACE "\"iosStoreLink\": \"[^\"]*\"" "\"iosStoreLink\": 5" links "${links}")
file(WRITE ${WORK}/damaged/Content/GameLinks.json "${links}")

set(common --headless --data-dir ${WORK}/data)
function(expect name status word)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT got STREQUAL "${status}")
    message(SEND_ERROR "${name}: exit ${got}, expected ${status}\n${err}")
  elseif(NOT "${out}${err}" MATCHES "${word}")
    message(SEND_ERROR "${name}: no '${word}' in what it printed:\n${out}${err}")
  endif()
endfunction()

expect("huge window" 2 "--window" ${ZANDREL} ${common} --window 100000x100000)
expect("endless screenshot time" 2 "--at" ${ZANDREL} ${common} --screenshot ${WORK}/x.png --at inf)
expect("endless bot run" 2 "--levels" ${ZANDREL} ${common} --autoplay --levels 99999999)
expect("script is a folder" 2 "--script" ${ZANDREL} ${common} --script ${WORK}/folder)
expect("missing assets" 2 "--assets" ${ZANDREL} ${common} --assets ${WORK}/no-such-folder)
expect("full event log" 2 "event log" ${ZANDREL} ${common} --frames 30 --events /dev/full)
expect("damaged content" 1 "content Content/GameLinks: iosStoreLink" ${ZANDREL} ${common} --assets ${WORK}/damaged)
# Another copy holds the data folder (flock(1) stands in for it).
expect("second copy" 1 "another copy" flock ${WORK}/data/zandrel.lock ${ZANDREL} ${common} --frames 5)
expect("the folder free again" 0 "" ${ZANDREL} ${common} --frames 5)
