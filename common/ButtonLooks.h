#pragma once
// Looks the buttons of every window share: a control that can do nothing
// now reads so, in every window alike.
#include <QLatin1String>
#include <QString>

/// The words of a disabled button, faint: with its picture unchanged (or a
/// grey one) it reads as a control that does nothing now.
constexpr char kDisabledText[] = "QPushButton:disabled {color : rgb(132,132,144);}";

/// The grey face a disabled picture button shows in place of `face` (a file
/// under ":/images/"): a blue face gives way to the grey one of its size, a
/// grey face stays, so a disabled button of any colour looks like a disabled
/// grey one.
inline QString disabledFace(const QString &face)
{
    static const char *const blueToGrey[][2] = {
        {"img_VexilonNow.png", "img_VexilonNowDisabled.png"},
        {"img_ResetFolderActive.png", "img_ResetFolder.png"},
        {"img_Continue.png", "img_ResetFolder.png"},
    };
    for (const auto &pair : blueToGrey)
        if (face == QLatin1String(pair[0]))
            return QLatin1String(pair[1]);
    return face;
}

/// Style sheet of a picture button with white words: `face` while it can
/// act, its disabled face with faint words while it cannot.
inline QString pictureButtonStyle(const QString &face)
{
    return QStringLiteral("QPushButton{border-image: url(:/images/%1)}QPushButton:disabled { border-image: "
                          "url(:/images/%2)}QPushButton {color : #ffffff;}")
               .arg(face, disabledFace(face))
        + QLatin1String(kDisabledText);
}

/// The wide blue button of a window's bottom strip that acts on what is
/// checked ("CleanUp Now", "Uninstall Now", "Remove").
inline QString actionButtonStyle()
{
    return pictureButtonStyle(QStringLiteral("img_VexilonNow.png"));
}
