#pragma once
// Which copy of a duplicate set stays: the clean-up keeps it and replaces
// every other checked copy by a link to it. The one rule about where such
// a link may lead, which the trees and the run both hold to.
#include "common/PathOverlap.h"

#include <QString>

namespace selection {

/// The copy at `copy` may not be replaced by a link to the one at `kept`
/// (either path in its macOS or its host form): the copy lies outside every
/// application and the kept one inside one, which may replace or remove it
/// with its own files whenever it likes, and the user's file with it.
bool leadsIntoApplication(const QString &copy, const QString &kept);
bool leadsIntoApplication(const QString &copy, const QString &kept, const vex::PathKeys &keys);
/// Why the run leaves such a copy, untranslated (context "QScan"), as the
/// notice's line of an item not replaced by a link gives it.
extern const char *const LinkIntoApplicationRefusal;

} // namespace selection
