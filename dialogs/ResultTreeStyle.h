#pragma once
// The look of the result trees, shared by the results window's trees and the
// large-file re-check list.
#include <QPalette>
#include <QString>

/// The tree style sheet: colours, header, check boxes, scroll bars, border,
/// branch arrows and selection, in that order.
QString resultTreeStyleSheet();
/// White text and blue highlight on the dark base, grey text when disabled.
QPalette resultTreePalette();
