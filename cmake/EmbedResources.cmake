# Compiles every file under a folder into a generated source, so nothing is read from disk at
# run time. Each file gets a manifest name: the assembly name, then its relative path with dots.
function(tb_embed_resources target dir assembly)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*)
    set(out ${CMAKE_BINARY_DIR}/generated/${target}.cpp)
    add_custom_command(
        OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -DDIR=${dir} -DOUT=${out} -DASSEMBLY=${assembly}
                -P ${CMAKE_SOURCE_DIR}/cmake/GenerateResources.cmake
        DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/GenerateResources.cmake
        COMMENT "Embedding resources of ${assembly}")
    add_library(${target} STATIC ${out})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()
