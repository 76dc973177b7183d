// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests run in one QApplication on the offscreen platform, with
// private HOME and XDG folders (tests/common/qt_test_env.h).
#include "qt_test_env.h"
