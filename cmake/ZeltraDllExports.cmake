# The DLLs whose exports a .def file names: ZeltraGen.dll and the two stand-ins.
# Their .def files carry the 32-bit __stdcall names with the size of the
# arguments (RegistroA2@16), the form callers compile to.

# Sets out_var to the .def file of def for this build's linkers: def itself on
# 32-bit; on 64-bit, where names carry no decoration, a copy without the @N.
function(zeltra_link_def def out_var)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    get_filename_component(stem ${def} NAME_WLE)
    set(stripped ${CMAKE_CURRENT_BINARY_DIR}/${stem}64.def)
    file(READ ${def} def_text)
    string(REGEX REPLACE "@[0-9]+" "" def_text "${def_text}")
    set(written "")
    if(EXISTS ${stripped})
      file(READ ${stripped} written)
    endif()
    if(NOT written STREQUAL def_text)  # rewritten only when it changes, so nothing relinks for nothing
      file(WRITE ${stripped} "${def_text}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def})
    set(${out_var} ${stripped} PARENT_SCOPE)
  else()
    set(${out_var} ${def} PARENT_SCOPE)
  endif()
endfunction()

# Makes the shared library target the Windows DLL dll_name (ZeltraGen.dll,
# IMPFISCAL.DLL) exporting what def names, undecorated. On 32-bit --kill-at
# strips the @N from the export table, and dlltool makes the import library
# (lib<stem>.dll.a) that maps the decorated names callers reference
# (_Inicia_ZELTRA@8) to the undecorated exports.
function(zeltra_dll_exports target def dll_name)
  zeltra_link_def(${def} link_def)
  if(NOT CMAKE_SIZEOF_VOID_P EQUAL 8)
    target_link_options(${target} PRIVATE -Wl,--kill-at)
    add_custom_command(TARGET ${target} POST_BUILD
                       COMMAND ${ZELTRA_MINGW_TRIPLE}-dlltool --kill-at --def ${def} --dllname ${dll_name}
                               --output-lib $<TARGET_LINKER_FILE:${target}>
                       COMMENT "Import library for the stdcall exports of ${dll_name}")
  endif()
  target_sources(${target} PRIVATE ${link_def})
  get_filename_component(extension ${dll_name} LAST_EXT)
  get_filename_component(stem ${dll_name} NAME_WLE)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${stem} PREFIX "" SUFFIX ${extension} IMPORT_PREFIX "lib"
                                             IMPORT_SUFFIX ".dll.a")
endfunction()
