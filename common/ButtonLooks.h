#pragma once
// Looks the buttons of every window share: a control that can do nothing
// now reads so, in every window alike.
#include <QLatin1String>
#include <QString>

/// The words of a disabled button, faint: with its picture unchanged (or a
/// grey one) it reads as a control that does nothing now.
constexpr char kDisabledText[] = "QPushButton:disabled {color : rgb(132,132,144);}";

/// The wide blue button of a window's bottom strip that acts on what is
/// checked ("CleanUp Now", "Uninstall Now", "Remove"): its picture while it
/// can act, a grey one with faint words while it cannot.
inline QString actionButtonStyle()
{
    return QStringLiteral("QPushButton{border-image: url(:/images/img_VexilonNow.png)}QPushButton:hover { "
                          "border-image: url(:/images/img_VexilonNow.png)}QPushButton:disabled { border-image: "
                          "url(:/images/img_VexilonNowDisabled.png)}QPushButton:pressed { border-image: "
                          "url(:/images/img_VexilonNow.png)}QPushButton {color : #ffffff;}")
        + QLatin1String(kDisabledText);
}
