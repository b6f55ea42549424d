# Precompiled headers for the targets with many sources: the standard library headers that the
# game core's headers bring into nearly every file, gtest for the test binaries and the common Qt
# Widgets classes for the front end. Only standard and third-party headers go in, never one of the
# project's own, so touching a project header rebuilds no precompiled header.
#
# A build from scratch (CI, a plain scripts/test) spends less CPU with them. They are on by default
# only with clang (the sanitizer build) and only when no compiler launcher such as ccache is set
# (CMAKE_CXX_COMPILER_LAUNCHER, from the cache or the environment), which hits poorly on them, so a
# developer's ccache build keeps reusing its objects. g++ 12 gives false -Warray-bounds errors on
# std::string code inlined from a precompiled header that it does not give without one, which
# would fail the warnings-as-errors build there only; so g++ builds go without unless asked. The
# option overrides the default either way.
#
# Every file still includes what it uses: a build without them (any ccache build, any g++ build)
# shows an include that is missing.
if(CMAKE_CXX_COMPILER_LAUNCHER OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(kav_pch_default OFF)
else()
  set(kav_pch_default ON)
endif()
option(KAV_PRECOMPILED_HEADERS
       "Precompile the standard, gtest and Qt headers (default: on with clang and no compiler launcher)"
       ${kav_pch_default})

# What the core's headers include nearly everywhere (ports/game.h alone brings most of it).
set(KAV_PCH_STANDARD
  <algorithm> <array> <cstddef> <cstdint> <deque> <filesystem> <fstream> <functional> <map>
  <memory> <optional> <random> <set> <span> <sstream> <string> <string_view> <variant> <vector>)
set(KAV_PCH_GTEST <gtest/gtest.h>)
# The Qt classes most of the front end's files include; the multimedia and network classes are
# used in a few files only and stay out.
set(KAV_PCH_QT
  <QApplication> <QComboBox> <QDir> <QEvent> <QFile> <QImage> <QKeyEvent> <QLabel> <QLineEdit>
  <QListWidget> <QMouseEvent> <QPainter> <QPalette> <QPixmap> <QPointer> <QPushButton> <QScreen>
  <QString> <QTimer> <QWidget>)
set(KAV_PCH_QTEST <QTest>)

# The test binaries follow the same rule. With g++ their precompiled headers cost more than they
# save even though their files are compiled without optimisation: a g++ precompiled header is a
# memory image of 130 MB (gtest and the standard headers) to 275 MB (with Qt), which every file of
# the binary maps and reads, so each file's system time grows by 2 to 6 CPU-s while its user time
# shrinks by no more, and each binary first spends 12 to 28 CPU-s writing its image. Clang's are
# a fifth of that size and loaded as needed: each file saves about 4 CPU-s, system time included.

# kav_precompile(<target> <header list variable>...): the standard headers and the named lists.
function(kav_precompile target)
  if(NOT KAV_PRECOMPILED_HEADERS)
    return()
  endif()
  set(headers ${KAV_PCH_STANDARD})
  foreach(list IN LISTS ARGN)
    list(APPEND headers ${${list}})
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
