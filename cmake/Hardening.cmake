# The hardening Debian gives its packages (dpkg-buildflags with hardening=+all: stack protector,
# fortified libc calls, format checks, full RELRO with immediate binding, position-independent
# executables), plus the control-flow and stack-clash protection newer distributions build with
# by default. Each flag only where the compiler and target take it. These are flags of ELF
# systems: for Windows, MinGW-w64's linker already marks programs for address randomisation and
# no-execute data, and its compiler fails on stack-clash protection.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported()

# Emscripten links no stack protector and its WebAssembly needs none of these.
if(NOT WIN32 AND NOT EMSCRIPTEN)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  # Fortified calls need optimisation, and the sanitizers check those calls themselves.
  if(NOT SIGHTMERE_SANITIZE AND NOT SIGHTMERE_FUZZ)
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  endif()
  # Control-flow protection has one flag per processor family; clang accepts the other's with a
  # mere warning, so each goes only to its own target.
  set(hardening_flags -fstack-clash-protection)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i.86)$")
    list(APPEND hardening_flags -fcf-protection)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
    list(APPEND hardening_flags -mbranch-protection=standard)
  endif()
  foreach(flag IN LISTS hardening_flags)
    string(MAKE_C_IDENTIFIER "HAVE${flag}" result)
    check_cxx_compiler_flag(${flag} ${result})
    if(${result})
      add_compile_options(${flag})
    endif()
  endforeach()
  check_linker_flag(CXX "LINKER:-z,relro,-z,now" HAVE_IMMEDIATE_RELRO)
  if(HAVE_IMMEDIATE_RELRO)
    add_link_options("LINKER:-z,relro,-z,now")
  endif()
endif()
