# changegear_include_root(TARGET PREFIX [HEADERS FILE...])
# Makes the current source folder includable as "PREFIX/..." for TARGET and everything that links
# it, and nothing else: the include root is a folder of the build tree holding one link, named
# PREFIX, to the source folder. A library thus exports its own headers only, not its neighbours'.
# With HEADERS the root of TARGET holds links to just those headers of the folder, for a target
# that stands for part of a folder, such as the interface of a module.
function(changegear_include_root target prefix)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" HEADERS)
    if(arg_HEADERS)
        set(root ${CMAKE_CURRENT_BINARY_DIR}/${target}_include_root)
        foreach(header IN LISTS arg_HEADERS)
            changegear_link(${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${prefix}/${header})
        endforeach()
    else()
        set(root ${CMAKE_CURRENT_BINARY_DIR}/include_root)
        changegear_link(${CMAKE_CURRENT_SOURCE_DIR} ${root}/${prefix})
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

# A symbolic link LINK to SOURCE, with the folders above it.
function(changegear_link source link)
    get_filename_component(link_parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${link_parent})
    if(NOT IS_SYMLINK ${link})
        file(CREATE_LINK ${source} ${link} SYMBOLIC)
    endif()
endfunction()
