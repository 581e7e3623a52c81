// The Qt headers nearly every test reads, compiled once for all of them
// (tests/CMakeLists.txt): most of a test's compile time went to parsing them.
// Not QtTest: its headers use the test's own folder names, which differ
// from one test folder to the next and would void the compiled header.
#pragma once

#include <QtCore>
#include <QtGui>
#include <QtNetwork>
#include <QtWidgets>
