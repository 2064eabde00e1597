# changegear_include_root(TARGET PREFIX [HEADERS FILE...] [INTERNAL FILE... INTERNAL_TARGET NAME])
# Makes the current source folder includable as "PREFIX/..." for TARGET and everything that links
# it, and nothing else: the include root is a folder of the build tree holding one link, named
# PREFIX, to the source folder. A library thus exports its own headers only, not its neighbours'.
# With HEADERS the root of TARGET holds links to just those headers of the folder, for a target
# that stands for part of a folder, such as the interface of a module.
# With INTERNAL the root holds links to every header of the folder but those, which only what
# links the interface library INTERNAL_TARGET can include: the library's own sources and tests,
# never a library on top of it, so that what those headers bring in (a third-party header) stays
# out of every other library's sources. TARGET's property CHANGEGEAR_EXPORTED_HEADERS then lists
# the headers it exports.
function(changegear_include_root target prefix)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "INTERNAL_TARGET" "HEADERS;INTERNAL")
    if(arg_INTERNAL)
        file(GLOB arg_HEADERS CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
            ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
        list(REMOVE_ITEM arg_HEADERS ${arg_INTERNAL})
        set_property(TARGET ${target} PROPERTY CHANGEGEAR_EXPORTED_HEADERS ${arg_HEADERS})
        set(internal_root ${CMAKE_CURRENT_BINARY_DIR}/${arg_INTERNAL_TARGET}_include_root)
        changegear_link(${CMAKE_CURRENT_SOURCE_DIR} ${internal_root}/${prefix})
        add_library(${arg_INTERNAL_TARGET} INTERFACE)
        target_include_directories(${arg_INTERNAL_TARGET} INTERFACE ${internal_root})
    endif()
    if(arg_HEADERS)
        set(root ${CMAKE_CURRENT_BINARY_DIR}/${target}_include_root)
        # A header made internal since the last run loses its link.
        foreach(header IN LISTS arg_INTERNAL)
            file(REMOVE ${root}/${prefix}/${header})
        endforeach()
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
