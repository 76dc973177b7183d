// SPDX-License-Identifier: GPL-3.0-or-later
// The converter window's steps that go through the catalogue dialogs: the
// search (also with its filter typed, as a later start asks), a conversion
// asked for from outside, the database selection and the "»" buttons. A
// measure chosen that cannot be used yet is offered for switching on first.
#pragma once

#include <string>

#include "query/request.h"

namespace measure {

class CMeasureDlg;

class CatalogueCommands {
 public:
  explicit CatalogueCommands(CMeasureDlg& window);

  // The search, with `filter` typed when it is not empty; the measure
  // chosen is shown in the upper row.
  void Search(const std::string& filter = {});
  // Shows a conversion asked for from outside (--convert, the desktop's
  // search): its quantity and measures, the value typed in the upper row.
  // False when the catalogue has no such conversion or the user declined to
  // switch its measures on.
  bool ShowConversion(const query::ConversionRequest& request);
  // The database selection; it comes back until a quantity is offered.
  void Database();
  // The "»" button of a row (0 upper, 1 lower): the search about its measure.
  void More(int row);

 private:
  CMeasureDlg& window_;
};

}  // namespace measure
