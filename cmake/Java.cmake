# Java interop. With a JDK (Debian's headless one, from scripts/setup) the engine's JNI layer is
# built and its Java classes are compiled here; without one the layer is built without Java and
# says so at run time.
find_package(Java 11 COMPONENTS Development QUIET)
set(PG_JAVA_FOUND OFF)
if(Java_JAVAC_EXECUTABLE)
  # The VM comes from the same JDK as the compiler.
  get_filename_component(_pg_javac "${Java_JAVAC_EXECUTABLE}" REALPATH)
  get_filename_component(_pg_jdk "${_pg_javac}" DIRECTORY)
  get_filename_component(_pg_jdk "${_pg_jdk}" DIRECTORY)
  set(JAVA_HOME "${_pg_jdk}")
  find_package(JNI QUIET COMPONENTS JVM)
  if(JNI_FOUND AND JAVA_JVM_LIBRARY)
    set(PG_JAVA_FOUND ON)
  endif()
endif()
if(PG_JAVA_FOUND)
  message(STATUS "Java interop: JDK at ${JAVA_HOME}")
else()
  message(STATUS "Java interop: no JDK found; built without Java")
endif()

# pg_java_classes(TARGET SRC_DIR OUT_DIR [CLASSPATH dirs...]): compiles every .java under SRC_DIR
# into OUT_DIR as part of the build.
function(pg_java_classes target src_dir out_dir)
  cmake_parse_arguments(J "" "" "CLASSPATH;DEPENDS" ${ARGN})
  if(NOT PG_JAVA_FOUND)
    return()
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${src_dir}/*.java")
  set(cp_args)
  if(J_CLASSPATH)
    string(REPLACE ";" ":" cp "${J_CLASSPATH}")
    set(cp_args -classpath "${cp}")
  endif()
  set(stamp "${out_dir}.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${out_dir}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
    COMMAND ${Java_JAVAC_EXECUTABLE} --release 11 -Xlint:all -Werror ${cp_args} -d "${out_dir}" ${srcs}
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS ${srcs} ${J_DEPENDS}
    COMMENT "Compiling the Java classes of ${target}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${stamp}")
endfunction()

# pg_java_interop(LIB): the JNI layer's build settings for the engine library LIB.
function(pg_java_interop lib)
  if(NOT PG_JAVA_FOUND)
    return()
  endif()
  set(classes "${CMAKE_BINARY_DIR}/java/engine")
  pg_java_classes(engine_java_classes "${CMAKE_SOURCE_DIR}/engine/java/java" "${classes}")
  # The VM library is opened at run time, so a program built here starts without it.
  target_compile_definitions(${lib} PRIVATE PG_HAVE_JNI=1 PG_ENGINE_JAVA_CLASSES="${classes}"
                             PG_JVM_LIBRARY="${JAVA_JVM_LIBRARY}")
  target_include_directories(${lib} SYSTEM PRIVATE ${JNI_INCLUDE_DIRS})
  target_link_libraries(${lib} PUBLIC ${CMAKE_DL_LIBS})
  add_dependencies(${lib} engine_java_classes)
endfunction()
