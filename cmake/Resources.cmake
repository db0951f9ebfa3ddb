# Pictures, fonts and impulse responses are made at build time and compiled into the modules.

set(ZEVRIN_PREBUILT_RESOURCES "" CACHE PATH "The resource-files folder of another build, used in place of generating")

# The first python3 on the path is not always the one that the system's NumPy belongs to.
function(zevrin_has_numpy result python)
    execute_process(COMMAND "${python}" -c "import numpy" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(failed)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

find_program(ZEVRIN_NUMPY_PYTHON python3 VALIDATOR zevrin_has_numpy NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# Likewise for fontTools, which makes the notation face.
function(zevrin_has_fonttools result python)
    execute_process(COMMAND "${python}" -c "import fontTools.fontBuilder" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(failed)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

find_program(ZEVRIN_FONTTOOLS_PYTHON python3 VALIDATOR zevrin_has_fonttools NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# zevrin_add_resource_set(<Set> [LOOKUP] COMMAND <generator> <arguments>... DEPENDS <files or targets>...)
#
# Runs the generator with an output folder as its last argument and embeds the files that it leaves there. The library
# zevrin_resources_<Set> offers them in "resources/<Set>.h" as Resources::<file name>_<extension>. With LOOKUP it also
# offers getNamedResource() over this set.
function(zevrin_add_resource_set set)
    cmake_parse_arguments(PARSE_ARGV 1 arg LOOKUP "" "COMMAND;DEPENDS")

    if(ZEVRIN_PREBUILT_RESOURCES)
        set(folder "${ZEVRIN_PREBUILT_RESOURCES}/${set}")
    else()
        set(folder "${PROJECT_BINARY_DIR}/resource-files/${set}")
        add_custom_command(OUTPUT "${folder}.stamp"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
            COMMAND ${arg_COMMAND} "${folder}"
            COMMAND ${CMAKE_COMMAND} -E touch "${folder}.stamp"
            DEPENDS ${arg_DEPENDS}
            COMMENT "Generating ${set}"
            VERBATIM)
    endif()

    set(stem "${PROJECT_BINARY_DIR}/generated/resources/${set}")
    set(script "${PROJECT_SOURCE_DIR}/cmake/EmbedResources.cmake")
    add_custom_command(OUTPUT "${stem}.S"
        BYPRODUCTS "${stem}.h" "${stem}.cpp"
        COMMAND ${CMAKE_COMMAND} "-Dfolder=${folder}" "-Dstem=${stem}" -Dlookup=${arg_LOOKUP} -P "${script}"
        DEPENDS "${folder}.stamp" "${script}"
        COMMENT "Embedding ${set}"
        VERBATIM)

    add_library(zevrin_resources_${set} STATIC "${stem}.S" "${stem}.cpp" "${stem}.h")
    target_include_directories(zevrin_resources_${set}
        PUBLIC "${PROJECT_BINARY_DIR}/generated" "${PROJECT_SOURCE_DIR}/src")
endfunction()
