#pragma once
// The look of a side-bar button (the category and page buttons at the left of
// every window): its picture carries the symbol, the caption follows it at
// one place in every window and language.
#include "common/ButtonLooks.h"

#include <QString>

/// Distance of a side-bar caption from the button's left edge, past the symbol.
constexpr int kSideCaptionLeft = 64;

/// Style sheet of a side-bar button showing `picture` (a file under ":/images/").
inline QString sideButtonSheet(const QString &picture)
{
    return QStringLiteral("QPushButton{border-image: url(:/images/%1)}").arg(picture)
        + QStringLiteral("QPushButton {color : rgb(255,255,255); text-align: left; padding-left: %1px;}")
              .arg(kSideCaptionLeft)
        + disabledText();
}
