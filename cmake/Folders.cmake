# yi_add_folders(): adds every folder beside the calling CMakeLists.txt that has a CMakeLists.txt
# of its own, but those named in SKIP.
function(yi_add_folders)
    cmake_parse_arguments(F "" "" "SKIP" ${ARGN})
    file(GLOB dirs LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(dir IN LISTS dirs)
        if(NOT dir IN_LIST F_SKIP AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()
